/*
 * Makes the window icon from a picture in the resources.
 */
#include "editor/assets/windowicon.h"

#include "common/qt/pictures.h"

namespace editor::assets {

QIcon windowIcon()
{
    return common::pictureIcon(QStringLiteral(":/editor/icon.png"));
}

} // namespace editor::assets
