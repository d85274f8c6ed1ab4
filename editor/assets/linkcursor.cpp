#include "editor/assets/linkcursor.h"

#include <QGuiApplication>
#include <QPixmap>

namespace editor::assets {

QCursor linkCursor()
{
    // Where the generator draws the tip of the index finger, in the 32 × 32 picture.
    constexpr int hotX = 11;
    constexpr int hotY = 1;
    const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1;
    QPixmap pointer(dense ? QStringLiteral(":/editor/linkcursor@2x.png")
                          : QStringLiteral(":/editor/linkcursor.png"));
    pointer.setDevicePixelRatio(dense ? 2 : 1);
    return QCursor(pointer, hotX, hotY);
}

} // namespace editor::assets
