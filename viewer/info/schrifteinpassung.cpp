/*
 * Shrinks label fonts until the texts fit, in two passes: the first measures the size each label
 * needs, the second sets the sizes, so that the smallest one can count for all.
 */
#include "schrifteinpassung.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {

constexpr qreal kleinstePunktgroesse = 6.0;
constexpr qreal schritt = 0.5;

bool passt(const QLabel *label, const QFont &schrift)
{
    const QFontMetrics metrik(schrift);
    if (!label->wordWrap())
        return metrik.horizontalAdvance(label->text()) <= label->width()
            && metrik.height() <= label->height();
    // The frame is far taller than a label so that wrapped text shows its full height. The width
    // is tested too, as a long single word cannot wrap.
    const QRect rahmen(0, 0, label->width(), 10000);
    const QRect text
        = metrik.boundingRect(rahmen, Qt::TextWordWrap | label->alignment(), label->text());
    return text.width() <= label->width() && text.height() <= label->height();
}

// The largest size from the label's own font downwards at which its text fits.
qreal passendeGroesse(const QLabel *label)
{
    QFont schrift = label->font();
    // A font set in pixels reports -1 points and cannot be stepped down.
    if (schrift.pointSizeF() <= 0)
        return schrift.pointSizeF();
    while (schrift.pointSizeF() - schritt >= kleinstePunktgroesse && !passt(label, schrift))
        schrift.setPointSizeF(schrift.pointSizeF() - schritt);
    return schrift.pointSizeF();
}

void groesseSetzen(QLabel *label, qreal punktgroesse)
{
    if (punktgroesse <= 0 || punktgroesse == label->font().pointSizeF())
        return;
    QFont schrift = label->font();
    schrift.setPointSizeF(punktgroesse);
    label->setFont(schrift);
}

} // namespace

void schriftEinpassen(const QList<QLabel *> &labels, qreal gemeinsamMindestens)
{
    if (labels.isEmpty())
        return;
    QList<qreal> groessen;
    qreal gemeinsam = passendeGroesse(labels.front());
    for (const QLabel *label : labels) {
        groessen << passendeGroesse(label);
        gemeinsam = std::min(gemeinsam, groessen.back());
    }
    // With needed sizes 9, 8 and 6 and a minimum of 7, the labels get 7, 7 and 6.
    gemeinsam = std::max(gemeinsam, gemeinsamMindestens);
    for (qsizetype i = 0; i < labels.size(); ++i)
        groesseSetzen(labels[i], std::min(gemeinsam, groessen[i]));
}
