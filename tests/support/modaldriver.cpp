/*
 * Polls with single-shot timers until a matching modal widget is visible. Each poll books the
 * next, so polling goes on inside the event loop of exec(); the flags are held by shared pointers
 * and outlive the driver if need be.
 */
#include "modaldriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace {

void poll(std::function<void(QWidget *)> action, const char *className, QDeadlineTimer deadline,
          std::shared_ptr<bool> failed, std::shared_ptr<bool> handled)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && (!className || modal->inherits(className)) && modal->isVisible()) {
        *handled = true;
        action(modal);
        return;
    }
    if (deadline.hasExpired()) {
        *failed = true;
        closeAllModalWidgets();
        return;
    }
    QTimer::singleShot(10, qApp, [=] { poll(action, className, deadline, failed, handled); });
}

} // namespace

void ModalDriver::whenModalShown(std::function<void(QWidget *)> action, const char *className,
                                 int timeoutMs)
{
    *m_failed = false;
    *m_handled = false;
    QDeadlineTimer deadline(timeoutMs);
    auto failed = m_failed;
    auto handled = m_handled;
    QTimer::singleShot(0, qApp, [=] { poll(action, className, deadline, failed, handled); });
}

void closeAllModalWidgets()
{
    // Closing one dialog can uncover another, hence the loop. A widget that refuses to close is
    // hidden, or the loop would never end.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (!modal->close())
            modal->hide();
    }
}
