#pragma once

#include <QList>

class QLabel;

// The layouts were measured for the narrow default font of the desktop they were drawn on; most
// desktops' default fonts run wider, and a caption would be cut off. This gives labels the
// default font at the largest size, not above the default, at which their texts fit their boxes
// (broken at blanks where a label wraps), and no smaller than a size that stays readable.
//
// All labels get one size, so that they look alike, but not below gemeinsamMindestens points:
// a label that needs less than that gets a size of its own.
void schriftEinpassen(const QList<QLabel *> &labels, qreal gemeinsamMindestens = 0);
