/*
 * Reads a fixture whole from the Qt resources, stopping through qFatal if it cannot be opened.
 */
#include "fixtures.h"

#include <QFile>

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(":/fixtures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    return file.readAll();
}
