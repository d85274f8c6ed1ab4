#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

class QWidget;

namespace common {

// The fixed layouts were drawn in twips for the 8-point system font "MS Sans Serif", with
// "Arial" where a window names it. Other desktops' default fonts run a quarter wider and would
// cut texts off, so the fixed-layout windows use these faces, mapped to what the platform has:
// the system's own faces on Windows (Microsoft Sans Serif for "MS Sans Serif"), elsewhere and
// where Windows lacks them (Wine) Liberation Sans, which has Arial's widths.
// Help viewer, message boxes and file dialogs keep the desktop's font.

// Maps the layout's face names to the platform's faces. Any number of calls.
void installLayoutFontSubstitutions();

// "MS Sans Serif" 8 pt, the face every text of a fixed-layout window is drawn in unless the
// window names another, as the platform's faces for it.
QFont layoutFont();

// Gives the window and its controls the layout's font. Call it before the controls are
// measured or placed: menu bars and buttons take their size from it.
void useLayoutFont(QWidget *window);

// Fits every label, button, option button and check box of the window to its box: a control
// given "MS Sans Serif" by name takes the platform's faces for it (layoutFont()), and a text
// that is wider or taller than its box at its own font takes the narrow face of the same family
// at the same size; only if that does not fit either is it made smaller, never below
// smallestPointSize.
constexpr qreal smallestPointSize = 8.0;
void fitLayoutTexts(QWidget *window);

// Whether the control shows its whole text inside its box when drawn in this font.
bool textFits(const QWidget *control, const QFont &font);

// The narrow face of the font's family at the same size and style ("Liberation Sans Narrow" for
// Liberation Sans), or the font itself where the platform has no narrow face of it.
QFont narrowFace(const QFont &font);

// The lines of a text broken only at blanks, as many words on each line as fit the width. A
// word wider than the width stands on a line of its own.
QStringList linesBrokenAtBlanks(const QString &text, const QFontMetrics &metrics, int width);

// A label whose text breaks into lines at blanks only, never after a full stop before a digit
// ("MK." / "4") or at a hyphen, as Unicode's line breaking would.
class BlankBreakLabel : public QLabel
{
public:
    explicit BlankBreakLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace common
