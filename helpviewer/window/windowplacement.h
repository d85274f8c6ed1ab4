#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace helpviewer {

// Where a window goes on a screen: the client area as large as wanted, but no larger than the
// screen's free area leaves room for once the frame (title bar and borders) is added, and never
// smaller than the window's minimum; the frame centred in the free area and, where the window
// cannot fit, its title bar kept on the screen. Returns the client area's geometry.
QRect fittedGeometry(const QRect &available, QSize wanted, const QMargins &frame,
                     QSize minimum = QSize(0, 0));

// The client area of a window opened with nothing remembered: two thirds of the screen's free
// area, but wide enough for the help's widest window pictures (672 pixels) beside the side pane
// and no larger than a reader takes in at once. fittedGeometry keeps it on a smaller screen.
QSize firstWindowSize(const QRect &available);

// A remembered client area on the screens present now (their free areas): where it was, made
// smaller and moved to fit the free area of the screen that holds its title bar; none where no
// screen holds enough of the title bar to grab it.
std::optional<QRect> rememberedGeometry(const QRect &client, const QList<QRect> &availableAreas,
                                        const QMargins &frame, QSize minimum = QSize(0, 0));

// A window frame moved down and right, a step at a time, until its corner is clear of the
// corners of the other windows (frames too); at the free area's edge it becomes smaller, down
// to minimum (a frame's size too), to make room for the step.
QRect clearOfOthers(QRect outer, const QList<QRect> &others, const QRect &available,
                    QSize minimum = QSize(0, 0));

// Sizes and places the window on its screen (the primary screen before it is first shown) by
// that rule, in the screen's coordinates at its scale.
void fitToScreen(QWidget *window, QSize wanted);
// The same with the first window's size for its screen.
void fitToScreen(QWidget *window);

// The frame the window has, or before its first showing the one it will about have.
QMargins frameOf(const QWidget *window);

} // namespace helpviewer
