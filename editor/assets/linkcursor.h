#pragma once

#include <QCursor>

namespace editor::assets {

// The pointer shown over links: a pointing hand whose fingertip is the hot spot, sharp also
// on high-density screens.
QCursor linkCursor();

} // namespace editor::assets
