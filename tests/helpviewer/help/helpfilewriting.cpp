/*
 * Replaces a file's whole content with the given bytes, aborting on a failed open or short write.
 */
#include "helpfilewriting.h"

#include <QFile>
#include <QtGlobal>

namespace helptest {

void writeHelpFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace helptest
