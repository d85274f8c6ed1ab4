// Preloaded into a program by the start-up driver (LD_PRELOAD), never linked into one: it
// registers with Qt before main() runs, waits until the top-level widget named in
// KORDEX_STARTUP_PROBE_WINDOW (any, when unset) has been exposed and painted, writes the
// monotonic time to the file descriptor KORDEX_STARTUP_PROBE_FD and ends the process at once.
// So every program is measured the same way, without an option or a line of its own.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void reportAndExit()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t nanoseconds = std::int64_t {now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    const char *fd = std::getenv("KORDEX_STARTUP_PROBE_FD");
    if (fd != nullptr) {
        const auto written = write(std::atoi(fd), &nanoseconds, sizeof nanoseconds);
        static_cast<void>(written);
    }
    _exit(0);
}

QWidget *widgetOf(const QWindow *window)
{
    for (auto *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

class ExposeProbe : public QObject
{
public:
    explicit ExposeProbe(QString windowName, QObject *parent)
        : QObject(parent)
        , m_windowName(std::move(windowName))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        const auto *window = static_cast<QWindow *>(watched);
        const auto *widget = widgetOf(window);
        if (widget == nullptr || (!m_windowName.isEmpty() && widget->objectName() != m_windowName))
            return false;
        // Queued, so the report follows the first paint, which the expose event triggers.
        QMetaObject::invokeMethod(this, &reportAndExit, Qt::QueuedConnection);
        return false;
    }

private:
    QString m_windowName;
};

void installProbe()
{
    auto *app = QCoreApplication::instance();
    const auto windowName = qEnvironmentVariable("KORDEX_STARTUP_PROBE_WINDOW");
    app->installEventFilter(new ExposeProbe(windowName, app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
