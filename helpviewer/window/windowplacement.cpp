#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace helpviewer {

namespace {

// Before its first showing a window has no frame yet; the desktops' window managers draw
// about this much around it, and a guess a little too large only makes the window smaller.
constexpr QMargins assumedFrame(8, 36, 8, 8);

QMargins frameOf(const QWidget *window)
{
    if (!window->isVisible())
        return assumedFrame;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    // A platform that tells no frame (or before the window manager has drawn it): the guess.
    return margins.isNull() ? assumedFrame : margins;
}

} // namespace

QRect fittedGeometry(const QRect &available, QSize wanted, const QMargins &frame, QSize minimum)
{
    const QSize room = available.marginsRemoved(frame).size();
    const QSize client = wanted.boundedTo(room).expandedTo(minimum);
    QRect outer(QPoint(), client.grownBy(frame));
    outer.moveTo(available.left() + (available.width() - outer.width()) / 2,
                 available.top() + (available.height() - outer.height()) / 2);
    // Too large for the screen: the title bar and the window's start stay on it.
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer.marginsRemoved(frame);
}

void fitToScreen(QWidget *window, QSize wanted)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QRect geometry = fittedGeometry(screen->availableGeometry(), wanted, frame, minimum);
    window->resize(geometry.size());
    // A window's position is that of its frame.
    window->move(geometry.topLeft() - QPoint(frame.left(), frame.top()));
}

} // namespace helpviewer
