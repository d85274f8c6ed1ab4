#pragma once

#include <QStringList>

class QWidget;

// What a user sees of the texts of a fixed-layout window: every label, button, option button
// and check box must show its whole text, down to its lowest ink, inside its box, drawn at 8 pt
// or more. A wrapping label breaks its text at blanks.
struct TextsSeen
{
    int controls = 0; // controls with a text
    QStringList notWhole; // "window/control: text (what is wrong)"
};

TextsSeen checkTextsShownWhole(const QWidget *window);

// Fails the running test unless the window shows at least atLeast texts, every one of them
// whole.
void verifyTextsShownWhole(const QWidget *window, int atLeast);

// Fails the running test unless the control is drawn in the face the layout's fonts map to
// (the metric-compatible one, not the desktop's) at the given size.
void verifyDrawnInLayoutFace(const QWidget *control, qreal points);
