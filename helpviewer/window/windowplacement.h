#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace helpviewer {

// Where a window goes on a screen: the client area as large as wanted, but no larger than the
// screen's free area leaves room for once the frame (title bar and borders) is added, and never
// smaller than the window's minimum; the frame centred in the free area and, where the window
// cannot fit, its title bar kept on the screen. Returns the client area's geometry.
QRect fittedGeometry(const QRect &available, QSize wanted, const QMargins &frame,
                     QSize minimum = QSize(0, 0));

// Sizes and places the window on its screen (the primary screen before it is first shown) by
// that rule, in the screen's coordinates at its scale.
void fitToScreen(QWidget *window, QSize wanted);

} // namespace helpviewer
