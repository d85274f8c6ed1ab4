/*
 * Runs pdftotext and returns its output; a failure comes back as text, so a failing comparison
 * shows it.
 */
#include "pdftext.h"

#include <QProcess>
#include <QStringList>

namespace testsupport {

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    // The last "-" sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + pdftotext.readAllStandardError();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace testsupport
