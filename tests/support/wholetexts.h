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
