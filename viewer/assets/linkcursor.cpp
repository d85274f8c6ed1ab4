#include "viewer/assets/linkcursor.h"

#include <QGuiApplication>
#include <QPixmap>

namespace viewer::assets {

QCursor linkCursor()
{
    // Where the generator draws the tip of the index finger, in the 32 × 32 picture.
    constexpr int hotX = 11;
    constexpr int hotY = 1;
    const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1;
    QPixmap pointer(dense ? QStringLiteral(":/viewer/linkcursor@2x.png")
                          : QStringLiteral(":/viewer/linkcursor.png"));
    pointer.setDevicePixelRatio(dense ? 2 : 1);
    return QCursor(pointer, hotX, hotY);
}

} // namespace viewer::assets
