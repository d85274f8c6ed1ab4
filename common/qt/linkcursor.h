#pragma once

#include <QCursor>
#include <QString>

namespace common {

// The pointer shown over links: a pointing hand whose fingertip is the hot spot, sharp also
// on high-density screens. `picture` names the resource without its ending, e.g.
// ":/viewer/linkcursor"; "@2x.png" beside it is taken on high-density screens.
QCursor linkCursor(const QString &picture);

} // namespace common
