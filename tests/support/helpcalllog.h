#pragma once

#include <QString>
#include <QStringList>

// Reads what the stand-in help viewer beside the test program recorded: one entry per start,
// the arguments joined by tabs.
class HelpCallLog
{
public:
    HelpCallLog();

    QString path() const { return m_path; }
    void clear();

    // Waits until at least count starts are recorded, then a little longer so that surplus
    // starts show up too, and returns all of them.
    QStringList waitForCalls(int count, int timeoutMs = 15000) const;

    // What the stand-in records for topic of a help file beside the test program: the viewer's
    // argument, on Windows its whole command line (the viewer's path, a blank, the argument).
    static QString expectedArgument(const QString &helpFileName, const QString &topic);

private:
    QStringList read() const;

    QString m_path;
};
