/*
 * Both the pixels and the size are read through a reader with the same PNG-only set-up. Pixmaps
 * and icons are built from those pixels, so an unreadable picture comes out as a null pixmap, not
 * as an error.
 */
#include "common/qt/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace common {

namespace {

const QByteArray pictureFormat = QByteArrayLiteral("png");

void readAsPngOnly(QImageReader &reader)
{
    reader.setFormat(pictureFormat);
    // The format alone would not do: with detection on, Qt may still try other handlers.
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    readAsPngOnly(reader);
    return reader.read();
}

QSize pictureSize(const QString &path)
{
    QImageReader reader(path);
    readAsPngOnly(reader);
    return reader.size();
}

QPixmap picturePixmap(const QString &path)
{
    return QPixmap::fromImage(readPicture(path));
}

QIcon pictureIcon(const QString &path)
{
    QIcon icon;
    icon.addPixmap(picturePixmap(path));
    const QString dense = doubleDensityName(path);
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1 && QFile::exists(dense))
        icon.addPixmap(picturePixmap(dense));
    return icon;
}

QString doubleDensityName(const QString &path)
{
    const QString suffix = QStringLiteral(".png");
    const QString stem = path.endsWith(suffix) ? path.chopped(suffix.size()) : path;
    return stem + QStringLiteral("@2x") + suffix;
}

} // namespace common
