#include "tools/artwork/style.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>

namespace artwork::style {

Paint paint(const QColor &base)
{
    return {base.lighter(135), base, base.darker(160)};
}

Paint sidePaint(Side side)
{
    switch (side) {
    case Side::Gdi:
        return paint(QColor(176, 150, 80)); // desert khaki
    case Side::Nod:
        return paint(QColor(86, 88, 96)); // gunmetal
    case Side::Shared:
        return paint(QColor(140, 146, 150)); // plain steel
    }
    return paint(Qt::gray);
}

QColor sideAccent(Side side)
{
    switch (side) {
    case Side::Gdi:
        return {236, 196, 40}; // gold
    case Side::Nod:
        return {214, 30, 30}; // red
    case Side::Shared:
        return {70, 130, 200}; // blue
    }
    return Qt::white;
}

QColor outline()
{
    return {28, 24, 20};
}

qreal outlineWidth(QSizeF size)
{
    // One pixel in small pictures, a little more in the large ones.
    return std::clamp(std::min(size.width(), size.height()) / 60.0, 0.8, 1.6);
}

void sand(QPainter &p, QSizeF size)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(222, 204, 160));
    gradient.setColorAt(1, QColor(196, 170, 120));
    p.fillRect(QRectF(QPointF(0, 0), size), gradient);
    // A few pebbles at fixed places, so that every run writes the same bitmap.
    QRandomGenerator pebbles(int(size.width() * 1000 + size.height()));
    const int count = int(size.width() * size.height() / 90);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(pebbles.bounded(size.width()), pebbles.bounded(size.height()));
        p.setBrush(i % 2 ? QColor(180, 152, 104) : QColor(234, 220, 184));
        p.drawEllipse(at, 0.5, 0.4);
    }
}

void water(QPainter &p, QSizeF size)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(70, 120, 160));
    gradient.setColorAt(1, QColor(40, 80, 120));
    p.fillRect(QRectF(QPointF(0, 0), size), gradient);
    p.setPen(QPen(QColor(120, 170, 200), 0.6));
    for (qreal y = 3; y < size.height(); y += 6) {
        for (qreal x = std::fmod(y * 7, 17.0); x < size.width(); x += 17)
            p.drawLine(QPointF(x, y), QPointF(x + 4, y));
    }
}

void shaded(QPainter &p, const QPainterPath &shape, const Paint &colours, qreal width)
{
    const QRectF r = shape.boundingRect();
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, colours.light);
    gradient.setColorAt(0.45, colours.base);
    gradient.setColorAt(1, colours.dark);
    p.setBrush(gradient);
    p.setPen(width > 0 ? QPen(outline(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen));
    p.drawPath(shape);
}

void flat(QPainter &p, const QPainterPath &shape, const QColor &fill, qreal width)
{
    p.setBrush(fill);
    p.setPen(width > 0 ? QPen(outline(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen));
    p.drawPath(shape);
}

void shadow(QPainter &p, const QPainterPath &shape, QPointF offset)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 44, 20, 90));
    p.drawPath(shape.translated(offset));
}

QPainterPath rect(QRectF r, qreal radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

QPainterPath ellipse(QRectF r)
{
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

namespace {

void soldierWeapon(QPainter &p, QRectF box, const Soldier &look, qreal w)
{
    const qreal u = box.width() / 30.0;
    const QPointF hands(box.center().x() + 4 * u, box.top() + 15 * u);
    const QColor gunMetal(50, 52, 56);
    switch (look.weapon) {
    case Weapon::Rifle:
    case Weapon::Silenced: {
        const qreal reach = look.weapon == Weapon::Silenced ? 11 : 8;
        barrel(p, hands + QPointF(-5 * u, 3 * u), hands + QPointF(reach * u, -6 * u), 1.6 * u, w);
        if (look.weapon == Weapon::Silenced)
            barrel(p, hands + QPointF(7 * u, -4.5 * u), hands + QPointF(11 * u, -7.4 * u), 2.6 * u,
                   w);
        break;
    }
    case Weapon::Minigun:
        for (int i = 0; i < 3; ++i)
            barrel(p, hands + QPointF(-4 * u, (1 + i) * u), hands + QPointF(10 * u, (i - 1) * u),
                   1.1 * u, w * 0.6);
        flat(p, rect(QRectF(hands + QPointF(-5 * u, 0), QSizeF(5 * u, 4 * u)), u), gunMetal, w);
        break;
    case Weapon::Grenade:
        flat(p, ellipse(QRectF(hands + QPointF(1 * u, -9 * u), QSizeF(5 * u, 5 * u))),
             QColor(70, 90, 40), w);
        p.setPen(QPen(outline(), w));
        p.drawLine(hands + QPointF(3.5 * u, -9 * u), hands + QPointF(3.5 * u, -10.5 * u));
        break;
    case Weapon::Flamer:
    case Weapon::Sprayer: {
        const QColor tank
            = look.weapon == Weapon::Flamer ? QColor(200, 60, 30) : QColor(80, 170, 60);
        shaded(p, rect(QRectF(box.left() + 3 * u, box.top() + 11 * u, 5 * u, 10 * u), 2 * u),
               paint(tank), w);
        barrel(p, hands + QPointF(-4 * u, 2 * u), hands + QPointF(8 * u, -2 * u), 2 * u, w);
        const QColor jet
            = look.weapon == Weapon::Flamer ? QColor(255, 170, 30) : QColor(150, 240, 80);
        flat(p,
             polygon({hands + QPointF(8 * u, -2 * u), hands + QPointF(11 * u, -6 * u),
                      hands + QPointF(11.5 * u, 1 * u)}),
             jet, 0);
        break;
    }
    case Weapon::Launcher:
        shaded(p,
               rect(QRectF(box.center().x() - 11 * u, box.top() + 8 * u, 21 * u, 3.6 * u), 1.5 * u),
               paint(QColor(90, 100, 70)), w);
        flat(p, ellipse(QRectF(box.center().x() + 8 * u, box.top() + 8.2 * u, 2.4 * u, 3.2 * u)),
             QColor(30, 30, 30), 0);
        break;
    case Weapon::Tools:
        flat(p, rect(QRectF(hands + QPointF(0, -1 * u), QSizeF(5 * u, 6 * u)), 1 * u),
             QColor(200, 170, 60), w);
        p.setPen(QPen(outline(), w));
        p.drawLine(hands + QPointF(1 * u, 1 * u), hands + QPointF(4 * u, 1 * u));
        break;
    }
}

} // namespace

void soldier(QPainter &p, QRectF box, const Soldier &look)
{
    const qreal u = box.width() / 30.0; // drawn on a 30-unit grid
    const qreal w = 0.9 * u;
    const qreal cx = box.center().x();
    const qreal top = box.top();
    const Paint armour = paint(look.armour);
    const QColor boots(46, 40, 34);

    shadow(p, ellipse(QRectF(cx - 8 * u, top + 27 * u, 18 * u, 4 * u)), QPointF(1 * u, 0));
    // legs
    flat(p, rect(QRectF(cx - 5 * u, top + 19 * u, 4 * u, 9 * u), 1 * u), armour.dark, w);
    flat(p, rect(QRectF(cx + 1 * u, top + 19 * u, 4 * u, 9 * u), 1 * u), armour.dark, w);
    flat(p, rect(QRectF(cx - 5.5 * u, top + 26.5 * u, 5 * u, 2.5 * u), 1 * u), boots, w);
    flat(p, rect(QRectF(cx + 0.5 * u, top + 26.5 * u, 5 * u, 2.5 * u), 1 * u), boots, w);
    // body and arms
    shaded(p, rect(QRectF(cx - 6 * u, top + 10 * u, 12 * u, 11 * u), 2.5 * u), armour, w);
    flat(p, rect(QRectF(cx - 6 * u, top + 17 * u, 12 * u, 2 * u)), sideAccent(look.side), 0);
    shaded(p, rect(QRectF(cx - 9 * u, top + 11 * u, 3.5 * u, 8 * u), 1.5 * u), armour, w);
    shaded(p, rect(QRectF(cx + 5.5 * u, top + 11 * u, 3.5 * u, 8 * u), 1.5 * u), armour, w);
    // helmet with visor
    shaded(p, ellipse(QRectF(cx - 4.5 * u, top + 2 * u, 9 * u, 9 * u)), armour, w);
    flat(p, rect(QRectF(cx - 3.5 * u, top + 5.5 * u, 7 * u, 2.2 * u), 1 * u),
         sideAccent(look.side).lighter(120), 0);
    soldierWeapon(p, box, look, w);
}

void tracks(QPainter &p, QRectF box, qreal width)
{
    const qreal w = outlineWidth(box.size());
    for (const qreal x : {box.left(), box.right() - width}) {
        const QRectF track(x, box.top(), width, box.height());
        flat(p, rect(track, width / 3), QColor(54, 50, 46), w);
        p.setPen(QPen(QColor(100, 96, 88), std::max(0.5, width / 6)));
        for (qreal y = track.top() + width / 2; y < track.bottom() - 1; y += width * 0.7)
            p.drawLine(QPointF(track.left() + 0.8, y), QPointF(track.right() - 0.8, y));
    }
}

void wheels(QPainter &p, QRectF box, int axles, qreal wheelLength)
{
    const qreal w = outlineWidth(box.size());
    const qreal wheelWidth = std::max(2.0, box.width() / 6);
    for (int axle = 0; axle < axles; ++axle) {
        const qreal y = axles == 1
            ? box.center().y()
            : box.top() + wheelLength / 2 + axle * (box.height() - wheelLength) / (axles - 1);
        for (const qreal x : {box.left(), box.right() - wheelWidth})
            flat(p, rect(QRectF(x, y - wheelLength / 2, wheelWidth, wheelLength), wheelWidth / 2),
                 QColor(40, 38, 36), w);
    }
}

QPainterPath hullShape(QRectF box, qreal bevel)
{
    return polygon({{box.left() + bevel, box.top()},
                    {box.right() - bevel, box.top()},
                    {box.right(), box.top() + bevel},
                    {box.right(), box.bottom() - bevel / 2},
                    {box.right() - bevel / 2, box.bottom()},
                    {box.left() + bevel / 2, box.bottom()},
                    {box.left(), box.bottom() - bevel / 2},
                    {box.left(), box.top() + bevel}});
}

void turret(QPainter &p, QPointF centre, qreal radius, const Paint &colours, qreal w)
{
    shaded(p, ellipse(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))),
           colours, w);
}

void barrel(QPainter &p, QPointF from, QPointF to, qreal thickness, qreal w)
{
    p.setPen(QPen(outline(), thickness + 2 * w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(70, 72, 76), thickness, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
}

void block(QPainter &p, const Block &b, qreal w)
{
    const QRectF f = b.front;
    const qreal d = b.depth;
    const QPointF back(d * 0.6, -d * 0.6);
    shadow(p, rect(f.adjusted(d * 0.4, d * 0.2, d * 0.6, d * 0.1)), QPointF(0, 0));
    shaded(p, polygon({f.topLeft(), f.topLeft() + back, f.topRight() + back, f.topRight()}), b.roof,
           w);
    flat(p, polygon({f.topRight(), f.topRight() + back, f.bottomRight() + back, f.bottomRight()}),
         b.wall.dark, w);
    shaded(p, rect(f), b.wall, w);
}

void windowRow(QPainter &p, QRectF band, int count, const QColor &glass)
{
    const qreal gap = band.width() / (count * 3 + 1);
    const qreal w = outlineWidth(band.size()) * 0.7;
    for (int i = 0; i < count; ++i) {
        const QRectF pane(band.left() + gap + i * 3 * gap, band.top(), 2 * gap, band.height());
        flat(p, rect(pane), glass, w);
        p.fillRect(QRectF(pane.topLeft(), QSizeF(pane.width() / 3, pane.height())),
                   glass.lighter(140));
    }
}

void door(QPainter &p, QRectF r, qreal w)
{
    flat(p, rect(r), QColor(60, 58, 54), w);
    p.setPen(QPen(QColor(110, 106, 98), w * 0.6));
    for (qreal y = r.top() + r.height() / 5; y < r.bottom(); y += r.height() / 5)
        p.drawLine(QPointF(r.left() + w, y), QPointF(r.right() - w, y));
}

void posts(QPainter &p, QRectF box, int count, const Paint &colours, qreal width)
{
    const qreal w = outlineWidth(box.size());
    for (int i = 0; i < count; ++i) {
        const qreal x = box.left() + i * (box.width() - width) / std::max(1, count - 1);
        shaded(p, rect(QRectF(x, box.top(), width, box.height()), width / 4), colours, w);
    }
}

} // namespace artwork::style
