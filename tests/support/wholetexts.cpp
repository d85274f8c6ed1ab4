/*
 * Compares the measured size of label and button texts with the room their controls have, without
 * drawing anything. checkTextsShownWhole() walks the window's children and picks the label or
 * button check, which returns an empty string where the text fits. The verify functions turn the
 * results into test failures; a failed QVERIFY leaves only the function it stands in, so their
 * caller goes on.
 */
#include "wholetexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace {

constexpr qreal smallestReadable = 8.0;

// As many words on a line as fit the width; a word that is too wide alone keeps its own line.
QStringList wrappedAtBlanks(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The joined text is measured, blank included. With 50 px of room, words of 20 px and
        // blanks of 4 px, two words fit (44 px) and a third (68 px) opens a new line.
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= width)
            lines.back() += ' ' + word;
        else
            lines << word;
    }
    return lines;
}

QString labelProblem(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    // A label's margin lies inside its contents rectangle, so it is taken off on all four sides.
    const QRect box = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    const QStringList lines = label->wordWrap()
        ? wrappedAtBlanks(label->text(), metrics, box.width())
        : label->text().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int width = metrics.horizontalAdvance(line);
        if (width > box.width())
            return QStringLiteral("\"%1\" needs %2 px, has %3")
                .arg(line)
                .arg(width)
                .arg(box.width());
    }
    // Down to the lowest ink of the last line: room for descenders it does not have is no text.
    const int belowBaseline = std::max(0, metrics.tightBoundingRect(lines.back()).bottom() + 1);
    // Every line but the last takes a full line spacing. Three lines with a spacing of 15, an
    // ascent of 12 and 3 px of ink below the baseline need 2 * 15 + 12 + 3 = 45 px.
    const int height = static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.ascent()
        + belowBaseline;
    if (height > box.height())
        return QStringLiteral("%1 lines need %2 px, has %3")
            .arg(lines.size())
            .arg(height)
            .arg(box.height());
    return {};
}

// A button's text as drawn: a mnemonic's "&" is not shown, "&&" shows one.
QString shownText(const QString &text)
{
    QString shown = text;
    // The pair is parked as a control character while single ones are removed: "A && &B" becomes
    // "A & B".
    return shown.replace(QLatin1String("&&"), QChar(0x1)).remove(u'&').replace(QChar(0x1), u'&');
}

QString buttonProblem(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Option buttons and check boxes lose room to their indicator, so each has its own contents
    // rectangle; other buttons are measured as push buttons.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    const QRect box = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics metrics(button->font());
    const int width = metrics.size(Qt::TextShowMnemonic, button->text()).width();
    if (width > box.width())
        return QStringLiteral("needs %1 px, has %2").arg(width).arg(box.width());
    // The style centres the text's line in the box: its letters, from the highest to the
    // lowest ink, must lie inside, the line's empty top and bottom need not.
    const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    // The ink rectangle is relative to the baseline. In a box 20 px high from row 0, with a font
    // height of 16 and an ascent of 12, the baseline is at 2 + 12 = 14, so ink from -10 to 2 lands
    // in rows 4 to 16.
    const QRect ink = metrics.tightBoundingRect(shownText(button->text())).translated(0, baseline);
    if (ink.top() < box.top() || ink.bottom() > box.bottom())
        return QStringLiteral("ink in rows %1 to %2, box %3 to %4")
            .arg(ink.top())
            .arg(ink.bottom())
            .arg(box.top())
            .arg(box.bottom());
    return {};
}

} // namespace

TextsSeen checkTextsShownWhole(const QWidget *window)
{
    TextsSeen seen;
    for (const QWidget *control : window->findChildren<const QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(control);
        const auto *button = qobject_cast<const QAbstractButton *>(control);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (text.isEmpty())
            continue;
        // Counted before the checks, so texts that are cut off count too.
        ++seen.controls;
        QString problem = label ? labelProblem(label) : buttonProblem(button);
        // QFontInfo tells the size of the font actually matched, not the one asked for.
        const qreal points = QFontInfo(control->font()).pointSizeF();
        if (points < smallestReadable)
            problem += QStringLiteral(" drawn at %1 pt").arg(points);
        if (!problem.isEmpty())
            seen.notWhole << QStringLiteral("%1/%2: %3 (%4)")
                                 .arg(window->objectName(), control->objectName(), text, problem);
    }
    return seen;
}

void verifyTextsShownWhole(const QWidget *window, int atLeast)
{
    QVERIFY(window);
    const TextsSeen seen = checkTextsShownWhole(window);
    // Without this count a window that has no texts would pass.
    QVERIFY2(seen.controls >= atLeast, qPrintable(QString::number(seen.controls)));
    QVERIFY2(seen.notWhole.isEmpty(), qPrintable(seen.notWhole.join(QStringLiteral("; "))));
}

void verifyDrawnInLayoutFace(const QWidget *control, qreal points)
{
    QVERIFY(control);
    const QFontInfo face(control->font());
    QVERIFY2(face.family().startsWith(QLatin1String("Liberation Sans")), qPrintable(face.family()));
    QCOMPARE(control->font().pointSizeF(), points);
}
