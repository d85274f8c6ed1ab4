/*
 * Supplies the link pointer from the editor's own resource path.
 */
#include "editor/assets/linkcursor.h"

#include "common/qt/linkcursor.h"

namespace editor::assets {

QCursor linkCursor()
{
    return common::linkCursor(QStringLiteral(":/editor/linkcursor"));
}

} // namespace editor::assets
