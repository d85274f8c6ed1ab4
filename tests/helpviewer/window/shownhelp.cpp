#include "shownhelp.h"

#include <QFile>
#include <QtTest>

namespace helpwindowtest {

void writeHelpFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QString &topic)
{
    auto window = std::make_unique<helpviewer::HelpWindow>();
    window->openHelp(path, topic);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window did not become active");
    return window;
}

std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QByteArray &bytes,
                                                 const QString &topic)
{
    writeHelpFile(path, bytes);
    return showHelp(path, topic);
}

} // namespace helpwindowtest
