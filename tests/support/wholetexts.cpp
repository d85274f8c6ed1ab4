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
    const int height = static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.ascent()
        + belowBaseline;
    if (height > box.height())
        return QStringLiteral("%1 lines need %2 px, has %3")
            .arg(lines.size())
            .arg(height)
            .arg(box.height());
    return {};
}

QString buttonProblem(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    const QRect box = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics metrics(button->font());
    const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
    if (needed.width() > box.width() || needed.height() > box.height())
        return QStringLiteral("needs %1 × %2 px, has %3 × %4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(box.width())
            .arg(box.height());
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
        ++seen.controls;
        QString problem = label ? labelProblem(label) : buttonProblem(button);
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
    QVERIFY2(seen.controls >= atLeast, qPrintable(QString::number(seen.controls)));
    QCOMPARE(seen.notWhole, QStringList());
}

void verifyDrawnInLayoutFace(const QWidget *control, qreal points)
{
    QVERIFY(control);
    const QFontInfo face(control->font());
    QVERIFY2(face.family().startsWith(QLatin1String("Liberation Sans")), qPrintable(face.family()));
    QCOMPARE(control->font().pointSizeF(), points);
}
