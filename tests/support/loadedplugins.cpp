/*
 * Filters the process's own memory map by path, so the answer holds for the moment of the call.
 */
#include "loadedplugins.h"

#include <QFile>

QStringList loadedFiles(const QByteArray &pathPart)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains(pathPart))
            files += QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    }
    // A library is mapped in several segments, each with its own line.
    files.removeDuplicates();
    return files;
}

QStringList loadedImagePlugins()
{
    return loadedFiles("/imageformats/");
}
