/*
 * Draws a push button in layers: the style paints the bare button, then the picture and the
 * caption go on top at computed places. The constructor leaves caption, icon and icon size in the
 * QPushButton base, and paintEvent reads them back from there. The caption is measured first,
 * because the picture is centred in the room left above it.
 */
#include "grafischeschaltflaeche.h"

#include "common/qt/pictures.h"
#include "common/qt/placement.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace viewer {

namespace {

constexpr int innenabstand = 4;
constexpr int textausrichtung = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;

} // namespace

GrafischeSchaltflaeche::GrafischeSchaltflaeche(const QString &name, const QString &beschriftung,
                                               const QString &bildpfad, const QString &tooltip,
                                               const QRect &rechteck, QWidget *parent)
    : QPushButton(beschriftung, parent)
{
    setObjectName(name);
    setToolTip(tooltip);
    setAccessibleName(beschriftung);
    setIcon(common::pictureIcon(bildpfad));
    setIconSize(common::pictureSize(bildpfad));
    setGeometry(common::rectFromTwips(rechteck));
    setAutoDefault(false);
    // A click of another button than the left one on the button is no click on the window.
    setAttribute(Qt::WA_NoMousePropagation);
}

QRect GrafischeSchaltflaeche::beschriftungsrechteck() const
{
    const QRect innen = rect().adjusted(innenabstand, innenabstand, -innenabstand, -innenabstand);
    // The height depends on the wrapping at this inner width, so it is measured anew on each call.
    const int hoehe = fontMetrics().boundingRect(innen, textausrichtung, text()).height();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. In a button 100 pixels
    // high innen ends at row 95, so a caption of 20 pixels starts at row 76.
    return {innen.left(), innen.bottom() - hoehe + 1, innen.width(), hoehe};
}

void GrafischeSchaltflaeche::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the style option loses text and icon; text() and icon() stay filled for the drawing
    // below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const bool gedrueckt = isDown() || isChecked();
    const QPoint versatz = gedrueckt ? QPoint(1, 1) : QPoint();
    const QRect textrechteck = beschriftungsrechteck().translated(versatz);
    const QRect bildflaeche(rect().left(), innenabstand, width(),
                            textrechteck.top() - innenabstand);
    QRect bild(QPoint(), iconSize());
    bild.moveCenter(bildflaeche.center());
    bild.translate(versatz);
    icon().paint(&painter, bild);
    painter.drawItemText(textrechteck, textausrichtung, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

} // namespace viewer
