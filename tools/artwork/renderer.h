#pragma once

#include "tools/artwork/catalogue.h"

#include <QDir>
#include <QImage>
#include <QString>

namespace artwork {

// The picture drawn at `scale` times its size (1, or 2 for the high-density variant), converted
// to its stored depth.
QImage render(const Artwork &artwork, int scale);

// The path of the stored picture below the repository root, "@2x" added for scale 2.
QString storedPath(const Artwork &artwork, int scale);

// Writes every picture at both scales below the repository root. Returns the paths written, or
// stops at the first failure and names it in *error.
bool writeAll(const QDir &repositoryRoot, QStringList *written, QString *error);

// The pictures whose names contain `filter` (all for an empty one) side by side with their
// names, enlarged without smoothing, for reviewing them by eye.
QImage contactSheet(int scale, const QString &filter);

} // namespace artwork
