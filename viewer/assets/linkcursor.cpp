/*
 * Builds the viewer's link cursor from the viewer's own embedded resource.
 */
#include "viewer/assets/linkcursor.h"

#include "common/qt/linkcursor.h"

namespace viewer::assets {

QCursor linkCursor()
{
    return common::linkCursor(QStringLiteral(":/viewer/linkcursor"));
}

} // namespace viewer::assets
