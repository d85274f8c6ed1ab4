#include "bildfeld.h"

#include "common/qt/pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace viewer {

namespace {

constexpr int rahmenbreite = 2;

} // namespace

Bildfeld::Bildfeld(const QString &bildpfad, QWidget *parent)
    : QFrame(parent)
    , m_bild(common::pictureIcon(bildpfad))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(rahmenbreite);
    // The layout size is the plain bitmap's; the icon paints its double-size version where the
    // screen the box is on has twice the pixel density.
    const QSize bitmap = common::pictureSize(bildpfad);
    setFixedSize(bitmap + QSize(2 * rahmenbreite, 2 * rahmenbreite));
}

void Bildfeld::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    m_bild.paint(&painter, contentsRect());
}

void Bildfeld::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doppelgeklickt();
}

} // namespace viewer
