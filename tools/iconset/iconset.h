#pragma once

#include "tools/artwork/catalogue.h"

#include <QByteArray>
#include <QImage>
#include <QList>

namespace iconset {

// The sizes in which desktops look for an application icon.
inline constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A program's icon drawn for one size: drawn at the smallest whole multiple of its own size
// that is at least as large, then reduced smoothly, so that no size is an enlarged bitmap.
QImage programIcon(artwork::Program program, int size);

// A Windows icon file holding every image as a PNG entry, in the given order.
QByteArray icoFile(const QList<QImage> &images);

} // namespace iconset
