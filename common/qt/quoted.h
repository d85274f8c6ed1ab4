#pragma once

#include <QDir>
#include <QString>

namespace common {

// A path as the messages name it: in German quotation marks, with the system's separators.
inline QString quoted(const QString &path)
{
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

} // namespace common
