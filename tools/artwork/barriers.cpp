/*
 * Paints one kind of barrier per function into a picture of size s. Positions are fractions of
 * width and height, and strokes are multiples of w, so a drawing scales with its picture. Later
 * strokes cover earlier ones, which fixes the order of the statements.
 */
#include "tools/artwork/scenes.h"
#include "tools/artwork/style.h"

namespace artwork::scenes {

using namespace style;

void picketFence(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // pointed wooden slats on two rails, receding a little to the upper right
    const Paint wood = paint(QColor(168, 118, 64));
    const QPointF back = receding(s.width() * 0.3);
    // Slat i is moved by i/6 of the receding offset, so slat 0 stays in place and slat 6 gets the
    // full rise but only 0.4 of the sideways shift. The rails drawn afterwards climb by the same
    // back.y.
    for (int i = 0; i < 7; ++i) {
        const qreal x = s.width() * (0.06 + i * 0.12);
        const qreal rise = back.y() * i / 6.0;
        const qreal shift = back.x() * i / 6.0 * 0.4;
        const qreal top = s.height() * 0.3 + rise;
        shaded(p,
               polygon({QPointF(x + shift, top + s.height() * 0.06),
                        QPointF(x + shift + s.width() * 0.045, top),
                        QPointF(x + shift + s.width() * 0.09, top + s.height() * 0.06),
                        QPointF(x + shift + s.width() * 0.09, top + s.height() * 0.56),
                        QPointF(x + shift, top + s.height() * 0.56)}),
               wood, w);
    }
    for (const qreal y : {0.45, 0.72})
        line(p, at(s, 0.04, y), at(s, 0.04, y) + QPointF(s.width() * 0.92, back.y()), wood.dark,
             w * 1.5);
}

void barbedWire(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // stakes with taut barbed strands and a coil of wire along the ground
    posts(p, area(s, 0.08, 0.22, 0.84, 0.64), 3, paint(QColor(120, 92, 60)), s.width() * 0.06, w);
    const QColor wire(70, 70, 76);
    for (const qreal y : {0.3, 0.48, 0.66}) {
        line(p, at(s, 0.04, y), at(s, 0.96, y - 0.02), wire, w * 0.8);
        // Gives eight barbs per strand, from x = 0.1 to 0.94, each a cross of two short strokes.
        for (qreal x = 0.1; x < 0.95; x += 0.12) {
            line(p, at(s, x - 0.02, y - 0.04), at(s, x + 0.02, y + 0.03), wire, w * 0.7);
            line(p, at(s, x + 0.02, y - 0.04), at(s, x - 0.02, y + 0.03), wire, w * 0.7);
        }
    }
    p.setPen(QPen(QColor(64, 64, 70), w));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(area(s, 0.02 + i * 0.11, 0.7, 0.16, 0.22));
}

void chainLink(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a diamond mesh between steel posts, with a top rail
    const QRectF mesh = area(s, 0.08, 0.24, 0.84, 0.62);
    p.save();
    p.setClipRect(mesh);
    p.fillRect(mesh, QColor(255, 255, 255, 30));
    p.setPen(QPen(QColor(110, 114, 120), w * 0.7));
    const qreal step = s.width() * 0.08;
    // The diagonals run at 45 degrees, as far sideways as the mesh is high. Starting one mesh
    // height to the left fills the left corner too, and the clip cuts off what sticks out.
    for (qreal x = mesh.left() - mesh.height(); x < mesh.right(); x += step) {
        p.drawLine(QPointF(x, mesh.bottom()), QPointF(x + mesh.height(), mesh.top()));
        p.drawLine(QPointF(x, mesh.top()), QPointF(x + mesh.height(), mesh.bottom()));
    }
    // The clip has to end here, because posts and rail reach beyond the mesh.
    p.restore();
    posts(p, area(s, 0.06, 0.18, 0.88, 0.72), 3, steel(), s.width() * 0.07, w);
    line(p, at(s, 0.06, 0.24), at(s, 0.94, 0.24), outline(), w * 2.6);
    line(p, at(s, 0.06, 0.24), at(s, 0.94, 0.24), steel().light, w * 1.2);
}

void sandbags(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // sacks stacked in courses of four, three, three and two, each course offset by half a sack
    const Paint sack = paint(QColor(186, 164, 110));
    const int counts[] = {4, 3, 3, 2};
    for (int row = 0; row < 4; ++row) {
        const int count = counts[row];
        const qreal width = 0.23;
        // Centres each course under its sack count: four sacks start at 0.03, three at 0.145 and
        // two at 0.26. Sacks are 0.02 wider than their spacing, so neighbours overlap.
        const qreal left = 0.03 + (4 - count) * width / 2;
        for (int i = 0; i < count; ++i) {
            const QRectF bag = area(s, left + i * width, 0.74 - row * 0.15, width + 0.02, 0.17);
            shaded(p, rect(bag, bag.height() * 0.45), sack, w);
            line(p, QPointF(bag.left() + bag.width() * 0.18, bag.top() + w),
                 QPointF(bag.left() + bag.width() * 0.18, bag.bottom() - w), sack.dark, w * 0.7);
        }
    }
}

void concreteWall(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // cast slabs joined side by side, receding to the right
    for (int i = 2; i >= 0; --i) {
        const QRectF front = area(s, 0.04 + i * 0.26, 0.38 - i * 0.05, 0.28, 0.5);
        block(p, {front, s.width() * 0.12, concrete(), paint(QColor(196, 192, 182))}, w);
        line(p, QPointF(front.left() + w * 2, front.bottom() - front.height() * 0.25),
             QPointF(front.right() - w * 2, front.bottom() - front.height() * 0.25),
             concrete().dark, w * 0.6);
    }
}

} // namespace artwork::scenes
