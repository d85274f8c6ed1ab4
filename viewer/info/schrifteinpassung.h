#pragma once

#include <QList>

class QLabel;

// The layouts were measured for the narrow default font of the desktop they were drawn on; most
// desktops' default fonts run wider, and a caption would be cut off. These give labels the
// default font at the largest size, not above the default, at which their texts fit their boxes
// (broken at blanks where a label wraps), and no smaller than a size that stays readable.

// Each label for itself.
void schriftEinpassen(const QList<QLabel *> &labels);

// One size for all of them, so that rows of captions look alike.
void gemeinsameSchriftEinpassen(const QList<QLabel *> &labels);
