/*
 * Encodes each line on its own and ends every one, the last included, with CR LF.
 */
#include "ansilines.h"

#include "common/qt/ansicodepage.h"

QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += *common::toAnsi(line).bytes + "\r\n";
    return bytes;
}
