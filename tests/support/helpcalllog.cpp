/*
 * Polls a log file beside the test program. Each read opens the file afresh, so entries that
 * arrive in the meantime are seen; older ones count as well unless clear() ran first.
 */
#include "helpcalllog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

HelpCallLog::HelpCallLog()
    : m_path(QCoreApplication::applicationDirPath() + QStringLiteral("/pagelorn-calls.log"))
{
}

void HelpCallLog::clear()
{
    QFile::remove(m_path);
}

QStringList HelpCallLog::read() const
{
    QFile file(m_path);
    // A log that does not exist yet, as after clear(), reads as no calls.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList calls = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A line feed at the end of the log leaves an empty piece, which would count as a start.
    calls.removeAll(QString());
    return calls;
}

QStringList HelpCallLog::waitForCalls(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (read().size() < count && !deadline.hasExpired())
        QTest::qWait(20);
    QTest::qWait(150);
    return read();
}

QString HelpCallLog::expectedArgument(const QString &helpFileName, const QString &topic)
{
    const QString folder
        = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
    const QString argument = folder + helpFileName + QStringLiteral(", ") + topic;
#ifdef Q_OS_WIN
    return folder + QStringLiteral("pagelorn.exe ") + argument;
#else
    return argument;
#endif
}
