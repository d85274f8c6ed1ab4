#include "layoutfonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace common {

namespace {

const QString layoutFamily = QStringLiteral("MS Sans Serif");
const QString arialFamily = QStringLiteral("Arial");
// Liberation Sans has Arial's widths, which fit the boxes drawn for "MS Sans Serif".
const QString metricCompatibleFamily = QStringLiteral("Liberation Sans");
constexpr qreal layoutPointSize = 8.0;
constexpr qreal shrinkStep = 0.5;

// The faces that draw the layout's "MS Sans Serif", best first, never a face of that name
// itself: Windows has one only as a raster font in a few pixel sizes, and Wine's own fonts
// bring one whose 8-point size is the raster font's 13-pixel one, a fifth wider than the
// boxes ("Pfad der Hilfedatei:" 114 px in a 97-pixel box).
QStringList layoutFaces()
{
#ifdef Q_OS_WIN
    // Windows' TrueType twin of the raster font; Wine has none, but it offers the fonts of
    // the Linux system it runs on.
    return {QStringLiteral("Microsoft Sans Serif"), metricCompatibleFamily};
#else
    return {metricCompatibleFamily};
#endif
}

// A control whose window names "MS Sans Serif" for it takes the layout's faces at the size
// and style the window gave.
void useLayoutFaces(QWidget *control)
{
    QFont font = control->font();
    if (font.families().value(0).compare(layoutFamily, Qt::CaseInsensitive) != 0)
        return;
    font.setFamilies(layoutFaces());
    control->setFont(font);
}

// A mnemonic's "&" is not drawn; "&&" shows one "&".
QString shownButtonText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

int blockHeight(const QFontMetrics &metrics, qsizetype lines)
{
    return static_cast<int>(lines) * metrics.lineSpacing() - metrics.leading();
}

// From the top of the first line to the lowest ink of the last: a face's descent leaves room
// for letters that the last line may not have, and the layout's boxes were drawn for a system
// font with less of it.
int inkHeight(const QFontMetrics &metrics, const QStringList &lines)
{
    if (lines.isEmpty())
        return 0;
    const int belowBaseline = std::max(0, metrics.tightBoundingRect(lines.back()).bottom() + 1);
    return static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.ascent()
        + belowBaseline;
}

// A button's style centres the line of its text in its box. Where the box is lower than the
// face's line (a 17-pixel button in Windows' own style, which keeps a pixel more around it
// than other styles for the default button's frame), the line's empty top and bottom reach
// past it, but the letters need not.
bool inkInsideCentredLine(const QFontMetrics &metrics, const QString &text, const QRect &box)
{
    const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline);
    return ink.top() >= box.top() && ink.bottom() <= box.bottom();
}

QRect labelTextBox(const QLabel *label)
{
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

// The fixed-layout windows' wrapping labels break their lines at blanks (BlankBreakLabel).
QStringList shownLines(const QLabel *label, const QFontMetrics &metrics, int width)
{
    if (label->wordWrap())
        return linesBrokenAtBlanks(label->text(), metrics, width);
    return label->text().split(QLatin1Char('\n'));
}

bool labelFits(const QLabel *label, const QFont &font)
{
    if (label->text().isEmpty())
        return true;
    const QFontMetrics metrics(font);
    const QRect box = labelTextBox(label);
    const QStringList lines = shownLines(label, metrics, box.width());
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) > box.width())
            return false;
    }
    return inkHeight(metrics, lines) <= box.height();
}

QStyle::SubElement contentsElement(const QAbstractButton *button)
{
    if (qobject_cast<const QRadioButton *>(button))
        return QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        return QStyle::SE_CheckBoxContents;
    return QStyle::SE_PushButtonContents;
}

bool buttonFits(const QAbstractButton *button, const QFont &font)
{
    const QString text = shownButtonText(button->text());
    if (text.isEmpty())
        return true;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.fontMetrics = QFontMetrics(font);
    const QRect box = button->style()->subElementRect(contentsElement(button), &option, button);
    return option.fontMetrics.horizontalAdvance(text) <= box.width()
        && inkInsideCentredLine(option.fontMetrics, text, box);
}

bool showsText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton *>(control) != nullptr;
}

void fitText(QWidget *control)
{
    const QFont own = control->font();
    if (textFits(control, own))
        return;
    QFont font = narrowFace(own);
    if (font.pointSizeF() > 0) {
        while (!textFits(control, font) && font.pointSizeF() - shrinkStep >= smallestPointSize)
            font.setPointSizeF(font.pointSizeF() - shrinkStep);
    }
    control->setFont(font);
}

} // namespace

// A substitute is asked for only where the platform lacks the face named: on Windows, Arial is
// substituted under Wine alone.
void installLayoutFontSubstitutions()
{
    QFont::insertSubstitutions(layoutFamily, layoutFaces());
    QFont::insertSubstitution(arialFamily, metricCompatibleFamily);
}

QFont layoutFont()
{
    QFont font;
    font.setFamilies(layoutFaces());
    font.setPointSizeF(layoutPointSize);
    return font;
}

void useLayoutFont(QWidget *window)
{
    installLayoutFontSubstitutions();
    window->setFont(layoutFont());
}

bool textFits(const QWidget *control, const QFont &font)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelFits(label, font);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return buttonFits(button, font);
    return true;
}

void fitLayoutTexts(QWidget *window)
{
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (showsText(control)) {
            useLayoutFaces(control);
            fitText(control);
        }
    }
}

QFont narrowFace(const QFont &font)
{
    const QString narrowFamily = QFontInfo(font).family() + QStringLiteral(" Narrow");
    if (!QFontDatabase::hasFamily(narrowFamily))
        return font;
    QFont narrow(font);
    narrow.setFamilies({narrowFamily});
    return narrow;
}

QStringList linesBrokenAtBlanks(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (!lines.isEmpty()) {
            const QString longer = lines.back() + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(longer) <= width) {
                lines.back() = longer;
                continue;
            }
        }
        lines << word;
    }
    return lines;
}

BlankBreakLabel::BlankBreakLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
}

void BlankBreakLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect box = labelTextBox(this);
    const QFontMetrics metrics = fontMetrics();
    const QStringList lines = linesBrokenAtBlanks(text(), metrics, box.width());
    const int height = blockHeight(metrics, lines.size());
    int top = box.top();
    if (alignment() & Qt::AlignBottom)
        top = box.bottom() + 1 - height;
    else if (alignment() & Qt::AlignVCenter)
        top = box.top() + (box.height() - height) / 2;
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    for (const QString &line : lines) {
        style()->drawItemText(&painter, QRect(box.left(), top, box.width(), metrics.height()),
                              int(horizontal | Qt::AlignTop), palette(), isEnabled(), line,
                              foregroundRole());
        top += metrics.lineSpacing();
    }
}

} // namespace common
