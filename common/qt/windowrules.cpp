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
    window->setWindowFlags(flags);
    window->setFixedSize(clientArea);
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QWidget *findOpenWindow(const QString &objectName)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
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
        centreOnScreen(window);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace common
