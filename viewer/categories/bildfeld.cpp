#include "bildfeld.h"

#include <QIcon>
#include <QImageReader>
#include <QMouseEvent>

namespace {

constexpr int rahmenbreite = 2;

} // namespace

Bildfeld::Bildfeld(const QString &bildpfad, QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(rahmenbreite);
    // The layout size is the plain bitmap's; the icon brings its double-size version where the
    // screen's pixel ratio asks for it.
    const QSize bitmap = QImageReader(bildpfad).size();
    setPixmap(QIcon(bildpfad).pixmap(bitmap, devicePixelRatioF()));
    setFixedSize(bitmap + QSize(2 * rahmenbreite, 2 * rahmenbreite));
}

void Bildfeld::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doppelgeklickt();
}
