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

// The help's widest window picture with the side pane beside it and a scroll bar, and what a
// reader takes in at once.
constexpr QSize firstSmallest(1000, 700);
constexpr QSize firstLargest(1600, 1100);

// How much of the title bar must lie on a screen for the reader to grab it.
constexpr int graspableWidth = 100;

// Two windows whose corners are this close cover each other; the next place is a step away.
constexpr int coveringDistance = 16;
constexpr int cascadeStep = 32;
constexpr int cascadeSteps = 20;

QRect fittedInto(QRect outer, const QRect &available)
{
    outer.moveLeft(std::min(outer.left(), available.right() - outer.width() + 1));
    outer.moveTop(std::min(outer.top(), available.bottom() - outer.height() + 1));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer;
}

bool coversAnother(const QRect &outer, const QList<QRect> &others)
{
    return std::any_of(others.begin(), others.end(), [&](const QRect &other) {
        return (other.topLeft() - outer.topLeft()).manhattanLength() < coveringDistance;
    });
}

} // namespace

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

QSize firstWindowSize(const QRect &available)
{
    const QSize twoThirds = available.size() * 2 / 3;
    return twoThirds.expandedTo(firstSmallest).boundedTo(firstLargest);
}

std::optional<QRect> rememberedGeometry(const QRect &client, const QList<QRect> &availableAreas,
                                        const QMargins &frame, QSize minimum)
{
    if (!client.isValid())
        return std::nullopt;
    const QRect outer = client.marginsAdded(frame);
    const QRect titleBar(outer.topLeft(), QSize(outer.width(), std::max(frame.top(), 1)));
    for (const QRect &available : availableAreas) {
        const QRect onScreen = titleBar.intersected(available);
        if (onScreen.width() < std::min(graspableWidth, titleBar.width())
            || onScreen.height() < (titleBar.height() + 1) / 2)
            continue;
        const QSize size
            = client.size().boundedTo(available.marginsRemoved(frame).size()).expandedTo(minimum);
        const QRect fitted = fittedInto(QRect(outer.topLeft(), size.grownBy(frame)), available);
        return fitted.marginsRemoved(frame);
    }
    return std::nullopt;
}

QRect clearOfOthers(QRect outer, const QList<QRect> &others, const QRect &available, QSize minimum)
{
    for (int step = 0; step < cascadeSteps && coversAnother(outer, others); ++step) {
        QRect next = outer.translated(cascadeStep, cascadeStep);
        // At the free area's edge the window yields room for the step, as far as it can, or
        // reaches past the edge; the steps begin again at the area's corner before its title
        // bar would leave the area.
        next.setRight(
            std::min(next.right(), std::max(available.right(), next.left() + minimum.width() - 1)));
        next.setBottom(std::min(next.bottom(),
                                std::max(available.bottom(), next.top() + minimum.height() - 1)));
        if (next.left() > available.right() - graspableWidth
            || next.top() > available.bottom() - cascadeStep)
            next.moveTo(available.topLeft());
        outer = next;
    }
    return outer;
}

void fitToScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        fitToScreen(window, firstWindowSize(screen->availableGeometry()));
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
