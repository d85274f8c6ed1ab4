/*
 * Draws a separator as a child widget just large enough for the line, with the end points kept
 * relative to that widget.
 */
#include "linie.h"

#include <QPainter>
#include <algorithm>

namespace viewer {

Linie::Linie(QPoint von, QPoint bis, QWidget *fenster)
    : QWidget(fenster)
{
    // The widget covers the line's end points and everything between them.
    const QRect flaeche(QPoint(std::min(von.x(), bis.x()), std::min(von.y(), bis.y())),
                        QPoint(std::max(von.x(), bis.x()), std::max(von.y(), bis.y())));
    // Both corners belong to the rectangle, so a horizontal or vertical line still gets a widget
    // one pixel thick.
    setGeometry(flaeche);
    m_von = von - flaeche.topLeft();
    m_bis = bis - flaeche.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Linie::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(m_von, m_bis);
}

} // namespace viewer
