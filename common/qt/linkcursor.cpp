#include "common/qt/linkcursor.h"

#include "common/qt/pictures.h"

#include <QGuiApplication>
#include <QPixmap>

namespace common {

QCursor linkCursor(const QString &picture)
{
    // Where the generator draws the tip of the index finger, in the 32 × 32 picture.
    constexpr int hotX = 11;
    constexpr int hotY = 1;
    const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1;
    const QString plain = picture + QStringLiteral(".png");
    QPixmap pointer = picturePixmap(dense ? doubleDensityName(plain) : plain);
    pointer.setDevicePixelRatio(dense ? 2 : 1);
    return QCursor(pointer, hotX, hotY);
}

} // namespace common
