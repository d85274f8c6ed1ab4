#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace common {

// The programs' own pictures are PNG files among their resources, and they are read as PNG and
// nothing else. Left to find out a picture's format itself, Qt loads every image-format plug-in
// installed (and the libraries those need) to ask each whether it knows the file, which costs a
// program's start more than all its pictures.

// The picture; a null image when the file is missing or no PNG.
QImage readPicture(const QString &path);
// Its size in pixels, read from its header alone.
QSize pictureSize(const QString &path);
QPixmap picturePixmap(const QString &path);
// The picture as an icon. Where the program's screen has more than one pixel per point, the
// icon also holds the picture's double-density version "<name>@2x.png" if there is one.
QIcon pictureIcon(const QString &path);

// "<name>@2x.png" beside "<name>.png".
QString doubleDensityName(const QString &path);

} // namespace common
