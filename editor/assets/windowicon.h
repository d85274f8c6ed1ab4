#pragma once

#include <QIcon>

namespace editor::assets {

// The icon of every window of the editor.
QIcon windowIcon();

} // namespace editor::assets
