/*
 * Holds the drawing kit for the pictures: colours, outline widths, backgrounds, shaded shapes, and
 * the parts of soldiers, vehicles, buildings and barriers built from them. Most parts form a
 * QPainterPath and pass it to shaded() or flat(), which set pen and brush, so these stay changed
 * afterwards and each helper sets its own before drawing. Later strokes cover earlier ones, so the
 * order of calls inside a helper decides what lies in front. Coordinates follow QPainter, with y
 * growing downwards, and the widths named w are outline widths in the same units.
 */
#include "tools/artwork/style.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace artwork::style {

// Derives the lit and shaded tones by scaling the brightest channel: a base with maximum 172 gives
// about 232 and 104. Above 188 the light tone would pass 255, so Qt caps the brightness and lowers
// the saturation instead, which makes bright bases paler.
Paint paint(const QColor &base)
{
    return {base.lighter(135), base, base.darker(165)};
}

Paint sidePaint(Side side)
{
    // There is no default label, so a compiler can warn when a new Side lacks a case; the grey
    // after the switch serves values outside the enumerators.
    switch (side) {
    case Side::Gdi:
        return paint(QColor(172, 150, 84)); // desert khaki
    case Side::Nod:
        return paint(QColor(78, 80, 88)); // gunmetal
    case Side::Shared:
        return paint(QColor(134, 142, 148)); // plain steel
    }
    return paint(Qt::gray);
}

// Strong signal colours for small marks such as belts, visors and emblems, kept apart from the
// duller body colours of sidePaint().
QColor sideAccent(Side side)
{
    switch (side) {
    case Side::Gdi:
        return {240, 196, 36}; // gold
    case Side::Nod:
        return {214, 28, 28}; // red
    case Side::Shared:
        return {60, 130, 210}; // blue
    }
    return Qt::white;
}

Paint concrete()
{
    return paint(QColor(170, 166, 156));
}

Paint steel()
{
    return paint(QColor(130, 136, 142));
}

QColor glass()
{
    return {86, 150, 196};
}

QColor crystalGreen()
{
    return {70, 210, 60};
}

QColor outline()
{
    return {28, 24, 20};
}

qreal outlineWidth(QSizeF size)
{
    // About one pixel in the small pictures, a little more in the large ones.
    return std::clamp(std::min(size.width(), size.height()) / 64.0, 0.8, 1.8);
}

// Turns fractions of the picture into coordinates, so a layout scales with its size: (0.5, 0.25)
// in a 64 by 48 picture is (32, 12).
QPointF at(QSizeF s, qreal x, qreal y)
{
    return {s.width() * x, s.height() * y};
}

// The last two fractions are an extent, not the opposite corner.
QRectF area(QSizeF s, qreal x, qreal y, qreal w, qreal h)
{
    return {s.width() * x, s.height() * y, s.width() * w, s.height() * h};
}

// Covers the whole picture with opaque colour, so it has to come before anything else is drawn.
void sand(QPainter &p, QSizeF size)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(224, 206, 160));
    gradient.setColorAt(1, QColor(198, 172, 120));
    p.fillRect(QRectF(QPointF(0, 0), size), gradient);
    // Pebbles at places fixed by the size, so that every run writes the same bitmap.
    QRandomGenerator pebbles(quint32(size.width() * 1000 + size.height()));
    // One pebble for every 80 square units, so a 64 by 48 picture gets 38 and the density is the
    // same at any size.
    const int count = int(size.width() * size.height() / 80);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF place(pebbles.bounded(size.width()), pebbles.bounded(size.height()));
        p.setBrush(i % 2 ? QColor(178, 150, 102) : QColor(236, 222, 186));
        p.drawEllipse(place, 0.5, 0.4);
    }
}

// An opaque background like sand(), with the wave pattern computed from the row alone and no
// random numbers.
void water(QPainter &p, QSizeF size)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(64, 116, 158));
    gradient.setColorAt(1, QColor(36, 78, 120));
    p.fillRect(QRectF(QPointF(0, 0), size), gradient);
    p.setPen(QPen(QColor(118, 168, 200), 0.7, Qt::SolidLine, Qt::RoundCap));
    for (qreal y = 3; y < size.height(); y += 6) {
        // The remainder shifts each row so that the dashes don't line up in columns: row 3 starts
        // at 0, row 9 at 8 and row 15 at -1. Starting up to 4 left of the edge lets a dash be cut
        // off there.
        for (qreal x = std::fmod(y * 7, 17.0) - 4; x < size.width(); x += 17)
            p.drawLine(QPointF(x, y), QPointF(x + 4, y));
    }
}

// A radius of zero or less gives square corners.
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
    // Joins the last point to the first, so the outline has a proper joint there and callers need
    // not repeat the first point.
    path.closeSubpath();
    return path;
}

// A QPen of width 0 would still draw a one-pixel cosmetic line, so zero has to become Qt::NoPen
// for callers to be able to ask for no outline.
static QPen outlinePen(qreal width)
{
    return width > 0 ? QPen(outline(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                     : QPen(Qt::NoPen);
}

// The gradient runs across the shape's bounding box from the upper left to the lower right, so all
// parts drawn this way seem lit from the same side, whatever their size.
void shaded(QPainter &p, const QPainterPath &shape, const Paint &colours, qreal width)
{
    const QRectF r = shape.boundingRect();
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, colours.light);
    gradient.setColorAt(0.45, colours.base);
    gradient.setColorAt(1, colours.dark);
    p.setBrush(gradient);
    p.setPen(outlinePen(width));
    p.drawPath(shape);
}

void flat(QPainter &p, const QPainterPath &shape, const QColor &fill, qreal width)
{
    p.setBrush(fill);
    p.setPen(outlinePen(width));
    p.drawPath(shape);
}

// Translucent, so the ground shows through and overlapping shadows darken each other. It must be
// drawn before the object that casts it.
void shadow(QPainter &p, const QPainterPath &shape, QPointF offset)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 50, 20, 85));
    p.drawPath(shape.translated(offset));
}

void glow(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour.lighter(150));
    // The rim keeps the glow's own colour and loses only its alpha, so the light fades into
    // whatever has been painted below.
    QColor edge = colour;
    edge.setAlpha(0);
    gradient.setColorAt(0.35, colour);
    gradient.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}

// The round caps reach half the width beyond both ends, which also closes the joints where two
// lines share a point.
void line(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// Centred on c and size units high; with size 10 the shield spans 8 by 10. Below size 6 the inner
// mark is dropped and only the coloured outline shape remains. Side::Shared draws nothing.
void insignia(QPainter &p, QPointF c, qreal size, Side side, qreal w)
{
    const qreal h = size / 2;
    switch (side) {
    case Side::Gdi: {
        QPainterPath shield;
        shield.moveTo(c + QPointF(-h * 0.8, -h));
        shield.lineTo(c + QPointF(h * 0.8, -h));
        shield.lineTo(c + QPointF(h * 0.8, 0));
        // The two curves meet at the bottom point (0, h), turning the straight sides into the
        // shield's tip.
        shield.quadTo(c + QPointF(h * 0.8, h * 0.6), c + QPointF(0, h));
        shield.quadTo(c + QPointF(-h * 0.8, h * 0.6), c + QPointF(-h * 0.8, 0));
        shield.closeSubpath();
        flat(p, shield, sideAccent(Side::Gdi), w * 0.7);
        if (size >= 6)
            line(p, c + QPointF(-h * 0.45, -h * 0.3), c + QPointF(0, h * 0.1), QColor(120, 90, 20),
                 w);
        if (size >= 6)
            line(p, c + QPointF(0, h * 0.1), c + QPointF(h * 0.45, -h * 0.3), QColor(120, 90, 20),
                 w);
        break;
    }
    case Side::Nod:
        flat(p,
             polygon({c + QPointF(0, -h), c + QPointF(h * 0.8, 0), c + QPointF(0, h),
                      c + QPointF(-h * 0.8, 0)}),
             sideAccent(Side::Nod), w * 0.7);
        if (size >= 6)
            flat(p,
                 polygon({c + QPointF(0, -h * 0.4), c + QPointF(h * 0.3, 0),
                          c + QPointF(0, h * 0.4), c + QPointF(-h * 0.3, 0)}),
                 QColor(30, 28, 32), 0);
        break;
    case Side::Shared:
        break;
    }
}

// ---- soldiers

namespace {

// Places a point on the soldier's grid, 30 steps wide and 32 high: in a 60 by 64 box at the
// origin, (15, 16) lands on (30, 32).
QPointF unit(QRectF box, qreal x, qreal y)
{
    return {box.left() + x * box.width() / 30, box.top() + y * box.height() / 32};
}

// Width and height are grid steps too. Both corners go through unit(), so neighbouring parts meet
// exactly even when the box is stretched.
QRectF units(QRectF box, qreal x, qreal y, qreal w, qreal h)
{
    return QRectF(unit(box, x, y), unit(box, x + w, y + h));
}

// Draws what the figure carries. It relies on soldier() having painted the body and the matching
// right arm already, because the weapon lies over both.
void soldierWeapon(QPainter &p, QRectF b, const Soldier &look, qreal w)
{
    // Thicknesses and corner radii follow the box width alone, while positions follow width and
    // height separately.
    const qreal u = b.width() / 30;
    switch (look.weapon) {
    case Weapon::Rifle:
        barrel(p, unit(b, 9, 19), unit(b, 25, 11), 1.8 * u, w);
        break;
    case Weapon::Silenced:
        barrel(p, unit(b, 9, 19), unit(b, 24, 12), 1.8 * u, w);
        // The thicker piece starts one step before the barrel ends, at 23 against 24, so no gap
        // shows between them.
        barrel(p, unit(b, 23, 12.5), unit(b, 28.5, 9.7), 2.8 * u, w);
        break;
    case Weapon::Minigun:
        flat(p, rect(units(b, 8, 16, 8, 5), u), QColor(70, 72, 78), w);
        for (int i = 0; i < 3; ++i)
            barrel(p, unit(b, 15, 16.6 + i * 1.6), unit(b, 28, 13.6 + i * 1.6), 1.1 * u, w * 0.6);
        // The band crosses all three barrels, so it has to be drawn after them.
        flat(p, rect(units(b, 21, 14, 2, 6)), QColor(150, 154, 160), w * 0.5);
        break;
    case Weapon::Grenade:
        // thrown from the raised right hand
        flat(p, ellipse(units(b, 21.5, 1.5, 5, 5.5)), QColor(64, 92, 40), w);
        line(p, unit(b, 24, 1.5), unit(b, 25.5, 0.4), outline(), w);
        // Two spare grenades at belt height, on the side away from the throwing arm.
        for (int i = 0; i < 2; ++i)
            flat(p, ellipse(units(b, 5 + i * 3, 18, 2.6, 2.8)), QColor(64, 92, 40), w * 0.7);
        break;
    case Weapon::Flamer:
    case Weapon::Sprayer: {
        // Both weapons share the nozzle, and only what leaves it at (22, 15) differs.
        const bool fire = look.weapon == Weapon::Flamer;
        barrel(p, unit(b, 9, 19), unit(b, 22, 15), 2.2 * u, w);
        if (fire) {
            flame(p, unit(b, 22, 15), unit(b, 30, 11), 6 * u);
        } else {
            for (int i = 0; i < 7; ++i) {
                QColor mist = crystalGreen().lighter(120);
                // Each puff is fainter and larger than the one before: alpha falls from 200 to 80
                // while the radius grows from 1.0 to 2.5 steps. Odd puffs sit 1.2 lower, which
                // breaks up the straight line.
                mist.setAlpha(200 - i * 20);
                p.setPen(Qt::NoPen);
                p.setBrush(mist);
                p.drawEllipse(unit(b, 23.5 + i * 1.1, 14.5 - i * 0.7 + (i % 2) * 1.2),
                              (1.0 + i * 0.25) * u, (1.0 + i * 0.25) * u);
            }
        }
        break;
    }
    case Weapon::Launcher: {
        // a tube on the right shoulder, its warhead peeping out at the front
        const QPointF rear = unit(b, 4, 12);
        const QPointF front = unit(b, 25.5, 6.5);
        // The wider dark stroke leaves a border of w around the green one drawn over it.
        line(p, rear, front, outline(), 3.6 * u + 2 * w);
        line(p, rear, front, QColor(104, 120, 72), 3.6 * u);
        // The highlight covers the middle of the tube only, from 30 to 70 per cent of its length.
        line(p, rear + (front - rear) * 0.3, front - (front - rear) * 0.3, QColor(132, 150, 92),
             1.4 * u);
        flat(p, polygon({unit(b, 26.2, 3.6), unit(b, 30, 4.2), unit(b, 27.8, 7.4)}),
             QColor(200, 50, 36), w * 0.7);
        flat(p, rect(units(b, 12, 9.5, 3, 4)), QColor(60, 60, 60), w * 0.6);
        break;
    }
    case Weapon::Tools:
        flat(p, rect(units(b, 20, 19, 8, 6), u), QColor(206, 60, 40), w);
        line(p, unit(b, 22, 19), unit(b, 22, 17.5), outline(), w);
        line(p, unit(b, 26, 19), unit(b, 26, 17.5), outline(), w);
        line(p, unit(b, 22, 17.5), unit(b, 26, 17.5), outline(), w);
        line(p, unit(b, 20, 21.5), unit(b, 28, 21.5), QColor(120, 30, 20), w * 0.8);
        break;
    }
}

} // namespace

// Builds the figure from back to front on the 30 by 32 grid: shadow, legs, left arm, body, right
// arm, helmet, tank, weapon. Each part overlaps the one behind it a little, as the body does the
// legs between rows 20 and 21, so that no ground shows through the joints.
void soldier(QPainter &p, QRectF b, const Soldier &look)
{
    const qreal u = b.width() / 30;
    // Grows with the figure until the box is 60 wide, where 0.9 times 2 reaches the limit of 1.8.
    const qreal w = std::min(0.9 * u, 1.8);
    const Paint armour = paint(look.armour);
    const QColor boots(46, 40, 34);
    const QColor accent = sideAccent(look.side);

    shadow(p, ellipse(units(b, 6, 28, 20, 4)), QPointF(1.5 * u, 0));
    // legs and boots
    flat(p, rect(units(b, 10, 20, 4, 9), u), armour.dark, w);
    flat(p, rect(units(b, 16, 20, 4, 9), u), armour.dark, w);
    flat(p, rect(units(b, 9.5, 27, 5, 2.8), u), boots, w);
    flat(p, rect(units(b, 15.5, 27, 5, 2.8), u), boots, w);
    // left arm (the viewer's left) hangs or holds the weapon
    shaded(p, rect(units(b, 6, 11, 3.6, 9), 1.5 * u), armour, w);
    // body with belt in the faction's colour and shoulder plates
    shaded(p, rect(units(b, 9, 10, 12, 11), 2.5 * u), armour, w);
    flat(p, rect(units(b, 9, 18, 12, 1.8)), accent, 0);
    flat(p, ellipse(units(b, 5.5, 9.5, 5, 4)), armour.light, w);
    flat(p, ellipse(units(b, 19.5, 9.5, 5, 4)), armour.light, w);
    // right arm: raised to throw, or forward on the weapon
    if (look.weapon == Weapon::Grenade)
        shaded(p, rect(units(b, 20.5, 3, 3.6, 10), 1.5 * u), armour, w);
    else
        shaded(p, rect(units(b, 20.4, 11, 3.6, 9), 1.5 * u), armour, w);
    // helmet with visor
    shaded(p, ellipse(units(b, 10.5, 1.5, 9, 9)), armour, w);
    flat(p, rect(units(b, 11.5, 5, 7, 2.4), u), accent.lighter(115), w * 0.5);
    // tank on the back for flame and spray weapons, seen beside the body
    if (look.weapon == Weapon::Flamer || look.weapon == Weapon::Sprayer) {
        const QColor tank
            = look.weapon == Weapon::Flamer ? QColor(196, 56, 28) : QColor(70, 160, 56);
        shaded(p, rect(units(b, 2, 11, 4.5, 10), 2 * u), paint(tank), w);
    }
    soldierWeapon(p, b, look, w);
}

// ---- vehicles

void tracks(QPainter &p, QRectF box, qreal width)
{
    const qreal w = outlineWidth(box.size());
    for (const qreal x : {box.left(), box.right() - width}) {
        const QRectF track(x, box.top(), width, box.height());
        flat(p, rect(track, width / 3), QColor(52, 48, 44), w);
        p.setPen(QPen(QColor(104, 98, 88), std::max(0.5, width / 6)));
        // The treads keep clear of the rounded ends and are spaced by the track width: a width of
        // 10 starts 6 below the top and steps by 7. The width must be above zero, or y would never
        // advance.
        for (qreal y = track.top() + width * 0.6; y < track.bottom() - width * 0.4;
             y += width * 0.7)
            p.drawLine(QPointF(track.left() + w, y), QPointF(track.right() - w, y));
    }
}

// Spreads the axles so that the first and last tyres are flush with the box. With height 40,
// wheelLength 10 and three axles, the centres lie at 5, 20 and 35.
void wheels(QPainter &p, QRectF box, int axles, qreal wheelLength, qreal wheelWidth)
{
    const qreal w = outlineWidth(box.size());
    for (int axle = 0; axle < axles; ++axle) {
        // A single axle goes to the middle; the general formula would divide by zero for it.
        const qreal y = axles == 1
            ? box.center().y()
            : box.top() + wheelLength / 2 + axle * (box.height() - wheelLength) / (axles - 1);
        for (const qreal x : {box.left(), box.right() - wheelWidth}) {
            const QRectF tyre(x, y - wheelLength / 2, wheelWidth, wheelLength);
            flat(p, rect(tyre, wheelWidth / 2.5), QColor(38, 36, 34), w);
            line(p, QPointF(tyre.center().x(), tyre.top() + wheelLength * 0.25),
                 QPointF(tyre.center().x(), tyre.bottom() - wheelLength * 0.25), QColor(90, 88, 84),
                 wheelWidth * 0.3);
        }
    }
}

// An octagon whose upper corners are cut by the full bevel and the lower ones by half of it, which
// makes the upper end look like the front. The bevel must stay within half the width, or the upper
// edge turns back on itself.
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
    // The hatch sits slightly left of and below the centre, so the disc doesn't look like a plain
    // button.
    flat(p,
         ellipse(QRectF(centre + QPointF(-radius * 0.45, radius * 0.05),
                        QSizeF(radius * 0.55, radius * 0.55))),
         colours.dark, w * 0.6);
}

// Two strokes make an outlined bar: the dark one shows by w on either side of the grey one. Flat
// caps end both exactly at the given points, so the ends carry no dark edge.
void barrel(QPainter &p, QPointF from, QPointF to, qreal thickness, qreal w)
{
    p.setPen(QPen(outline(), thickness + 2 * w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(112, 116, 122), thickness, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
}

void rocketPod(QPainter &p, QRectF box, int rows, int columns, const Paint &colours, qreal w)
{
    shaded(p, rect(box, std::min(box.width(), box.height()) / 8), colours, w);
    const qreal cellW = box.width() / columns;
    const qreal cellH = box.height() / rows;
    // Sized by the smaller side of a cell, so the openings stay round and apart: a 20 by 10 box
    // with 2 rows and 4 columns has cells of 5 and radius 1.6.
    const qreal r = std::min(cellW, cellH) * 0.32;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QPointF c(box.left() + (column + 0.5) * cellW, box.top() + (row + 0.5) * cellH);
            flat(p, ellipse(QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r))), QColor(30, 28, 26),
                 0);
        }
    }
}

// Lays three tongues over each other from the same root, red, orange and yellow, each narrower and
// shorter. Their tips lie at 100, 82 and 64 per cent of the way. The two points must differ, since
// their distance is a divisor.
void flame(QPainter &p, QPointF from, QPointF to, qreal width)
{
    const QPointF along = to - from;
    const QPointF across(-along.y(), along.x());
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF side = across / length * (width / 2);
    const QColor colours[] = {QColor(220, 60, 20), QColor(250, 150, 30), QColor(255, 236, 120)};
    for (int i = 0; i < 3; ++i) {
        const qreal shrink = 1.0 - i * 0.3;
        QPainterPath tongue;
        tongue.moveTo(from);
        // A quadratic curve goes only halfway to its control point, so with width 10 the control
        // points lie 6 off the axis and the outer tongue is about 6 across.
        tongue.quadTo(from + along * 0.5 + side * shrink * 1.2, to - along * (i * 0.18));
        tongue.quadTo(from + along * 0.5 - side * shrink * 1.2, from);
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawPath(tongue);
    }
}

// Works along the line from tail to nose, so a rocket can point in any direction. The points must
// be distinct, and further apart than 1.6 times the thickness to leave room for the body behind
// the nose cone.
void rocket(QPainter &p, QPointF tail, QPointF nose, qreal thickness, qreal w)
{
    const QPointF along = nose - tail;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF dir = along / length;
    const QPointF across(-dir.y(), dir.x());
    const qreal r = thickness / 2;
    const QPointF shoulder = nose - dir * thickness * 1.6;
    // The fins come first, so that the body covers their middle and only the outer parts stick
    // out, at 2.2 times the body's half thickness.
    flat(p,
         polygon({tail - across * r * 2.2, tail + dir * thickness * 1.6 - across * r,
                  tail + dir * thickness * 1.6 + across * r, tail + across * r * 2.2}),
         QColor(60, 60, 64), w);
    flat(p,
         polygon({tail - across * r, shoulder - across * r, nose, shoulder + across * r,
                  tail + across * r}),
         QColor(236, 234, 226), w);
    // Painted over the tip of the white body, with the same shoulder points, so the edges match.
    flat(p, polygon({shoulder - across * r, nose, shoulder + across * r}), QColor(210, 40, 30), w);
}

// ---- buildings

QPointF receding(qreal depth)
{
    return {depth * 0.55, -depth * 0.5};
}

// The front rectangle is only the near face; roof and side reach beyond it by receding(depth), to
// the right and upwards, and the shadow lies further right. Callers have to leave room for that.
void block(QPainter &p, const Block &b, qreal w)
{
    const QRectF f = b.front;
    const QPointF back = receding(b.depth);
    // The shape is already in its final place beside the right wall, hence the zero offset. The
    // side face painted later covers the part where they overlap.
    shadow(p,
           polygon({f.bottomRight(), f.bottomRight() + back, f.topRight() + back,
                    f.topRight() + back + QPointF(b.depth * 0.5, b.depth * 0.15),
                    f.bottomRight() + QPointF(b.depth * 0.5, b.depth * 0.15)}),
           QPointF(0, 0));
    shaded(p, polygon({f.topLeft(), f.topLeft() + back, f.topRight() + back, f.topRight()}), b.roof,
           w);
    flat(p, polygon({f.topRight(), f.topRight() + back, f.bottomRight() + back, f.bottomRight()}),
         b.wall.dark, w);
    shaded(p, rect(f), b.wall, w);
}

void foundation(QPainter &p, QRectF front, qreal depth, qreal w)
{
    // Keeps the front edge at least 2 high. A thinner rectangle grows upwards from its bottom:
    // with height 1 and bottom 50 the rim runs from 48 to 50.
    const qreal rim = std::max(2.0, front.height());
    const QRectF edge(front.left(), front.bottom() - rim, front.width(), rim);
    const QPointF back = receding(depth);
    flat(p,
         polygon({edge.topLeft(), edge.topLeft() + back, edge.topRight() + back, edge.topRight()}),
         concrete().light, w);
    flat(p,
         polygon({edge.topRight(), edge.topRight() + back, edge.bottomRight() + back,
                  edge.bottomRight()}),
         concrete().dark, w);
    flat(p, rect(edge), concrete().base, w);
}

void cylinder(QPainter &p, QRectF body, const Paint &colours, qreal w)
{
    // The height of the ellipse that stands for the round top seen at an angle. The body should be
    // at least this high, or the sides would run upwards.
    const qreal capHeight = body.width() * 0.32;
    QPainterPath side;
    side.moveTo(body.left(), body.top() + capHeight / 2);
    side.lineTo(body.left(), body.bottom() - capHeight / 2);
    // Qt counts angles anticlockwise from the right, so starting at 180 and sweeping 180 follows
    // the lower half of the ellipse from left to right.
    side.arcTo(QRectF(body.left(), body.bottom() - capHeight, body.width(), capHeight), 180, 180);
    side.lineTo(body.right(), body.top() + capHeight / 2);
    side.closeSubpath();
    // Runs only sideways, with the brightest band at 30 per cent, which makes the flat outline
    // look round. shaded() would light it diagonally instead.
    QLinearGradient gradient(body.left(), 0, body.right(), 0);
    gradient.setColorAt(0, colours.base);
    gradient.setColorAt(0.3, colours.light);
    gradient.setColorAt(1, colours.dark);
    p.setBrush(gradient);
    p.setPen(outlinePen(w));
    p.drawPath(side);
    // Drawn last, to hide the straight upper edge of the side behind the full ellipse.
    flat(p, ellipse(QRectF(body.left(), body.top(), body.width(), capHeight)), colours.light, w);
}

void dome(QPainter &p, QRectF box, const Paint &colours, qreal w)
{
    QPainterPath half;
    half.moveTo(box.left(), box.bottom());
    // The ellipse is twice as high as the box, so its upper half fills the box exactly. The
    // negative sweep goes from the left over the top to the right.
    half.arcTo(QRectF(box.left(), box.top(), box.width(), box.height() * 2), 180, -180);
    half.closeSubpath();
    // The centre lies up and to the left, which puts the highlight on the same side as in
    // shaded().
    QRadialGradient gradient(box.left() + box.width() * 0.35, box.top() + box.height() * 0.35,
                             box.width() * 0.7);
    gradient.setColorAt(0, colours.light.lighter(120));
    gradient.setColorAt(0.5, colours.base);
    gradient.setColorAt(1, colours.dark);
    p.setBrush(gradient);
    p.setPen(outlinePen(w));
    p.drawPath(half);
}

void windowRow(QPainter &p, QRectF band, int count, qreal w)
{
    // Each pane takes two gaps and is followed by one, with an extra gap at the start. For 3 panes
    // in 30 units the gap is 3, and panes 6 wide begin at 3, 12 and 21.
    const qreal gap = band.width() / (count * 3 + 1);
    for (int i = 0; i < count; ++i) {
        const QRectF pane(band.left() + gap + i * 3 * gap, band.top(), 2 * gap, band.height());
        flat(p, rect(pane), glass(), w * 0.7);
        // A lighter strip on the left third, inset by w so that it stays off the frame.
        p.fillRect(
            QRectF(pane.topLeft() + QPointF(w, w), QSizeF(pane.width() / 3, pane.height() - 2 * w)),
            glass().lighter(145));
    }
}

void door(QPainter &p, QRectF r, qreal w)
{
    flat(p, rect(r), QColor(66, 64, 60), w);
    p.setPen(QPen(QColor(120, 116, 106), w * 0.6));
    // Splits the door into five panels with four grooves. The margin of 0.5 keeps rounding from
    // adding a fifth groove on the bottom edge.
    for (qreal y = r.top() + r.height() / 5; y < r.bottom() - 0.5; y += r.height() / 5)
        p.drawLine(QPointF(r.left() + w, y), QPointF(r.right() - w, y));
}

void hazardStripes(QPainter &p, QRectF r, qreal w)
{
    // The clip has to be undone before returning, or everything drawn later would be cut to this
    // rectangle.
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(240, 196, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 28, 26));
    // Stripes and the gaps between them are equally wide: height 10 gives black stripes of 16
    // repeating every 32. The height must be above zero for the loop to advance.
    const qreal step = r.height() * 1.6;
    // Begins one height to the left, because the stripes lean right by that much and would
    // otherwise leave the upper left corner bare.
    for (qreal x = r.left() - r.height(); x < r.right(); x += step * 2)
        p.drawPolygon(
            QPolygonF({QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()),
                       QPointF(x + r.height() + step, r.top()), QPointF(x + step, r.bottom())}));
    p.restore();
    // The frame comes after restore(), since the clip would cut away the outer half of its line.
    p.setPen(outlinePen(w));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void dish(QPainter &p, QPointF c, qreal radius, qreal w)
{
    // a parabolic dish tilted up towards the viewer's upper left, on a short mast
    const QRectF face(c.x() - radius, c.y() - radius * 0.8, radius * 2, radius * 1.6);
    // The mast comes first, so the dish hides its upper end.
    flat(p, rect(QRectF(c.x() - radius * 0.12, c.y(), radius * 0.24, radius * 1.1)), steel().dark,
         w);
    QTransform tilt;
    // Turns about c instead of the origin. Qt applies the last step first: move c to the origin,
    // rotate 25 degrees anticlockwise on screen, move back.
    tilt.translate(c.x(), c.y());
    tilt.rotate(-25);
    tilt.translate(-c.x(), -c.y());
    const QPainterPath rim = tilt.map(ellipse(face));
    shaded(p, rim, paint(QColor(214, 216, 220)), w);
    flat(p,
         tilt.map(
             ellipse(face.adjusted(radius * 0.3, radius * 0.25, -radius * 0.3, -radius * 0.25))),
         QColor(180, 184, 190), 0);
    const QPointF feed = tilt.map(c + QPointF(0, -radius * 0.05));
    // The struts start at points turned with the rim but end at an offset that isn't turned, the
    // same one that places the receiver below. All three uses must change together.
    line(p, tilt.map(QPointF(face.left() + radius * 0.2, c.y())),
         feed + QPointF(radius * 0.2, -radius * 0.9), outline(), w);
    line(p, tilt.map(QPointF(face.right() - radius * 0.2, c.y())),
         feed + QPointF(radius * 0.2, -radius * 0.9), outline(), w);
    flat(p,
         ellipse(QRectF(feed + QPointF(radius * 0.2, -radius * 0.9)
                            - QPointF(radius * 0.15, radius * 0.15),
                        QSizeF(radius * 0.3, radius * 0.3))),
         sideAccent(Side::Nod), w * 0.7);
}

// The pole rises from foot, and the cloth flies to the right by 0.38 of the height: a pole of 50
// has a cloth about 19 long and 10 deep.
void flag(QPainter &p, QPointF foot, qreal height, const QColor &colour, qreal w)
{
    const QPointF top = foot - QPointF(0, height);
    line(p, foot, top, QColor(70, 66, 60), std::max(1.0, w * 1.2));
    QPainterPath cloth;
    cloth.moveTo(top + QPointF(w, height * 0.02));
    cloth.cubicTo(top + QPointF(height * 0.15, -height * 0.04),
                  top + QPointF(height * 0.25, height * 0.08),
                  top + QPointF(height * 0.38, height * 0.02));
    cloth.lineTo(top + QPointF(height * 0.38, height * 0.22));
    // Retraces the upper edge backwards, 0.2 of the height lower, so both edges wave in parallel
    // and the cloth keeps its depth.
    cloth.cubicTo(top + QPointF(height * 0.25, height * 0.28),
                  top + QPointF(height * 0.15, height * 0.16), top + QPointF(w, height * 0.22));
    cloth.closeSubpath();
    shaded(p, cloth, paint(colour), w);
}

// A girder between two points, which must differ, with its rails half the width to either side of
// the line joining them.
void lattice(QPainter &p, QPointF from, QPointF to, qreal width, const QColor &colour, qreal w)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF across = QPointF(-along.y(), along.x()) / length * (width / 2);
    const QPointF a1 = from + across, a2 = to + across, b1 = from - across, b2 = to - across;
    // Both dark strokes come before the coloured ones, so they remain visible as borders of the
    // rails.
    line(p, a1, a2, outline(), w * 2.4);
    line(p, b1, b2, outline(), w * 2.4);
    line(p, a1, a2, colour, w * 1.2);
    line(p, b1, b2, colour, w * 1.2);
    // Keeps the bays roughly square: length 60 and width 10 give 6. Two is the least, so short
    // pieces still show bracing.
    const int bays = std::max(2, int(length / width));
    for (int i = 0; i < bays; ++i) {
        const qreal t0 = qreal(i) / bays;
        const qreal t1 = qreal(i + 1) / bays;
        // One diagonal from rail a to rail b, then a cross strut back to a, where the next bay's
        // diagonal starts.
        line(p, a1 + (a2 - a1) * t0, b1 + (b2 - b1) * t1, colour.darker(130), w);
        line(p, b1 + (b2 - b1) * t1, a1 + (a2 - a1) * t1, colour.darker(130), w);
    }
}

void lightning(QPainter &p, QRectF b, qreal w)
{
    // The steps at 0.55 and 0.4 of the height overlap, which gives the bolt its kink.
    flat(p,
         polygon({{b.left() + b.width() * 0.55, b.top()},
                  {b.left() + b.width() * 0.15, b.top() + b.height() * 0.55},
                  {b.left() + b.width() * 0.48, b.top() + b.height() * 0.55},
                  {b.left() + b.width() * 0.35, b.bottom()},
                  {b.left() + b.width() * 0.85, b.top() + b.height() * 0.4},
                  {b.left() + b.width() * 0.52, b.top() + b.height() * 0.4},
                  {b.left() + b.width() * 0.75, b.top()}}),
         QColor(250, 210, 40), w);
}

void crystals(QPainter &p, QPointF foot, qreal height, int count, qreal w)
{
    // shards leaning out from one foot, the middle one the tallest
    for (int i = 0; i < count; ++i) {
        // An angle in radians, symmetric about the middle: three shards lean by -0.45, 0 and 0.45.
        // Dividing by 2.0 rather than 2 keeps even counts centred as well.
        const qreal lean = (i - (count - 1) / 2.0) * 0.45;
        // Outer shards are shorter; at a lean of 0.45 the height falls to 77.5 per cent.
        const qreal h = height * (1.0 - std::abs(lean) * 0.5);
        const qreal half = height * 0.16;
        const QPointF base = foot + QPointF(lean * height * 0.5, 0);
        const QPointF tip = base + QPointF(std::sin(lean) * h, -std::cos(lean) * h);
        // Lies at right angles to the direction of the tip, so a leaning shard keeps its width.
        const QPointF side(std::cos(lean) * half, std::sin(lean) * half);
        const QPointF mid = base + (tip - base) * 0.3;
        flat(p, polygon({base, mid - side, tip, mid + side}), crystalGreen(), w);
        // The lighter left half is added without an outline, leaving the edge drawn before it to
        // show around the shard.
        flat(p, polygon({base, mid - side, tip}), crystalGreen().lighter(150), 0);
    }
}

void smoke(QPainter &p, QPointF from, qreal size)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(120, 118, 112, 150 - i * 25));
        const qreal r = size * (0.35 + i * 0.15);
        p.drawEllipse(from + QPointF(i * size * 0.35, -i * size * 0.55), r, r);
    }
}

// ---- barriers

void posts(QPainter &p, QRectF box, int count, const Paint &colours, qreal width, qreal w)
{
    for (int i = 0; i < count; ++i) {
        // Puts the first post flush left and the last flush right: four posts of width 10 in a box
        // of 100 stand at 0, 30, 60 and 90. The lower limit of 1 avoids dividing by zero for a
        // single post, which stands at the left.
        const qreal x = box.left() + i * (box.width() - width) / std::max(1, count - 1);
        shaded(p, rect(QRectF(x, box.top(), width, box.height()), width / 4), colours, w);
    }
}

} // namespace artwork::style
