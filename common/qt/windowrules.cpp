/*
 * Gives windows their frame and position and keeps one open window per object name. No list is
 * kept: the names on Qt's top-level widgets are the record, which showSingleWindow() searches
 * before it creates a window.
 */
#include "windowrules.h"

#include <QApplication>
#include <QScreen>

namespace common {

void makeFixedTopLevel(QWidget *window, QSize clientArea, bool withMinimizeButton)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (withMinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    // Changing the flags hides a window already on the screen, so this belongs before show().
    window->setWindowFlags(flags);
    window->setFixedSize(clientArea);
}

namespace {

// The title bar and border around a window's client area. A window that has not been shown yet
// has no frame of its own; it will get one like that of the windows already on the screen.
QMargins frameMargins(const QWidget *window)
{
    const QWidget *measured = window;
    if (!window->isVisible()) {
        const auto windows = QApplication::topLevelWidgets();
        for (const QWidget *other : windows) {
            // Only plain windows serve as a model; dialogs, whose frame may differ, are passed
            // over.
            if (other != window && other->isVisible() && other->isWindow()
                && other->windowType() == Qt::Window) {
                measured = other;
                break;
            }
        }
    }
    // A client area starting at x = 108 in a frame starting at 100 gives a left margin of 8. With
    // no other window to measure, one never shown yields margins of 0.
    const QRect frame = measured->frameGeometry();
    const QRect client = measured->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // move() places the frame's corner, so the frame is centred, not the client area: 400 × 300
    // with margins 8, 31, 8 and 8 becomes 416 × 339.
    QRect frame = QRect(QPoint(), window->size()).marginsAdded(frameMargins(window));
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QWidget *findOpenWindow(const QString &objectName)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // A hidden window does not count, nor does a closed one still awaiting its deletion.
        if (window->objectName() == objectName && window->isVisible())
            return window;
    }
    return nullptr;
}

QWidget *showSingleWindow(const QString &objectName, const std::function<QWidget *()> &create)
{
    QWidget *window = findOpenWindow(objectName);
    if (!window) {
        window = create();
        window->setObjectName(objectName);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Centred before it is shown, so that it does not jump.
        centreOnScreen(window);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace common
