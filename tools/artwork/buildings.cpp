/*
 * Paints one building per scene function into a picture of size s, with positions given as
 * fractions of width and height so that a scene scales with its picture. Painting order is depth
 * order: what stands behind is drawn first and gets covered, so statements cannot be swapped
 * freely. Scenes with an ordinary house take a wall rectangle from frontWall, pass it to building
 * for slab, body and insignia, and then place doors, windows and signs relative to that rectangle.
 * Strokes are multiples of w, which outlineWidth derives from s.
 */
#include "tools/artwork/scenes.h"
#include "tools/artwork/style.h"

#include <QTransform>
#include <cmath>

namespace artwork::scenes {

using namespace style;

namespace {

// The front wall of a building standing on the ground line near the bottom of the picture.
QRectF frontWall(QSizeF s, qreal left, qreal width, qreal height, qreal ground = 0.93)
{
    // The wall is measured upwards from the ground line: a height of 0.34 on the default ground of
    // 0.93 puts its top at 0.59. A smaller ground value moves a house up the picture, and so
    // further back.
    return area(s, left, ground - height, width, height);
}

// Takes front in picture coordinates, not in fractions, as frontWall returns it. Slab, body and
// insignia are drawn in that order, so callers add doors and windows after this call, or the wall
// would cover them.
void building(QPainter &p, QSizeF s, QRectF front, qreal depth, const Paint &wall,
              const Paint &roof, Side owner = Side::Shared)
{
    const qreal w = outlineWidth(s);
    // The slab sticks out by three line widths on either side and starts one line width above the
    // foot of the wall, so no gap shows between the two.
    foundation(p, QRectF(front.left() - w * 3, front.bottom() - w, front.width() + w * 6, w * 3),
               depth + w * 4, w);
    block(p, {front, depth, wall, roof}, w);
    // the owner's mark high on the front wall, at its right
    const qreal size = std::min(front.height() * 0.3, front.width() * 0.16);
    insignia(p, QPointF(front.right() - size * 0.8, front.top() + size * 0.75), size, owner, w);
}

} // namespace

void weaponsFactory(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    const Paint wall = sidePaint(Side::Gdi);
    // office tower at the back, chimney, then the hall with its saw-tooth roof and great gate
    smoke(p, at(s, 0.22, 0.16), s.width() * 0.08);
    cylinder(p, area(s, 0.16, 0.18, 0.1, 0.34), concrete(), w);
    building(p, s, frontWall(s, 0.56, 0.26, 0.5, 0.62), s.width() * 0.14, concrete(), concrete());
    windowRow(p, area(s, 0.56, 0.18, 0.26, 0.04), 3, w);
    windowRow(p, area(s, 0.56, 0.28, 0.26, 0.04), 3, w);
    windowRow(p, area(s, 0.56, 0.38, 0.26, 0.04), 3, w);
    const QRectF hall = frontWall(s, 0.06, 0.76, 0.34);
    building(p, s, hall, s.width() * 0.2, wall, paint(QColor(120, 112, 90)), Side::Gdi);
    // Each tooth takes a quarter of the hall's width, with its peak in the middle of that quarter.
    for (int i = 0; i < 4; ++i) {
        const qreal x = hall.left() + i * hall.width() / 4;
        flat(p,
             polygon({QPointF(x, hall.top()),
                      QPointF(x + hall.width() / 8, hall.top() - s.height() * 0.06),
                      QPointF(x + hall.width() / 4, hall.top())}),
             glass(), w);
    }
    // Starting at 0.3 of the hall's height and taking 0.7 of it, the gate ends exactly at the foot
    // of the wall.
    const QRectF gate(hall.left() + hall.width() * 0.2, hall.top() + hall.height() * 0.3,
                      hall.width() * 0.6, hall.height() * 0.7);
    // The negative bottom adjustment reduces the gate's rectangle to a strip from 5 line widths
    // above its top edge to half a line width below it. The door is drawn next and covers that
    // last half.
    hazardStripes(p, gate.adjusted(-w * 3, -w * 5, w * 3, -gate.height() + w * 0.5), w);
    door(p, gate, w);
    line(p, QPointF(hall.left(), hall.top() + hall.height() * 0.15),
         QPointF(hall.right(), hall.top() + hall.height() * 0.15), sideAccent(Side::Gdi), w * 2);
}

void ionUplink(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // the uplink mast with its glowing emitter above a building with a dish
    glow(p, at(s, 0.62, 0.1), s.width() * 0.16, QColor(80, 220, 255, 220));
    // The glow lies behind the mast and the emitter sits over its top end. The mast's foot at 0.58
    // is just above the wall's top at 0.61, which is why the building follows afterwards.
    lattice(p, at(s, 0.62, 0.58), at(s, 0.62, 0.12), s.width() * 0.1, steel().base, w * 0.7);
    flat(p, ellipse(area(s, 0.56, 0.07, 0.12, 0.06)), QColor(170, 240, 255), w);
    const QRectF front = frontWall(s, 0.08, 0.66, 0.32);
    building(p, s, front, s.width() * 0.24, sidePaint(Side::Gdi), concrete(), Side::Gdi);
    windowRow(p,
              QRectF(front.left(), front.top() + front.height() * 0.2, front.width(),
                     front.height() * 0.14),
              3, w);
    door(p,
         QRectF(front.center().x() - front.width() * 0.12, front.bottom() - front.height() * 0.36,
                front.width() * 0.24, front.height() * 0.36),
         w);
    // Comes last because the dish stands in front of the roof.
    dish(p, at(s, 0.3, 0.52), s.width() * 0.16, w);
}

void barracks(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a round-roofed hut with the faction's flag beside it and sandbags before the door
    flag(p, at(s, 0.64, 0.7), s.height() * 0.56, sideAccent(Side::Gdi), w);
    const QRectF hut = area(s, 0.08, 0.6, 0.7, 0.32);
    foundation(p, hut.adjusted(-w * 3, hut.height() - w, w * 3, w * 2), s.width() * 0.2, w);
    const QPointF back = receding(s.width() * 0.22);
    QPainterPath roof;
    roof.moveTo(hut.bottomLeft());
    // The rectangle is twice as high as the hut, so its centre line is the hut's bottom edge and
    // only the upper half of the ellipse is used. From 180 degrees, a sweep of -180 runs clockwise
    // over the top to the right end.
    roof.arcTo(QRectF(hut.left(), hut.top(), hut.width(), hut.height() * 2), 180, -180);
    roof.lineTo(hut.bottomRight() + back);
    // Returns over the top of the same arch moved by back, this time from right to left, so that
    // closing the path joins the two left feet. The end wall drawn next fills the front arch.
    roof.arcTo(QRectF(hut.left(), hut.top(), hut.width(), hut.height() * 2).translated(back), 0,
               180);
    roof.closeSubpath();
    shaded(p, roof, paint(QColor(120, 128, 86)), w);
    QPainterPath end;
    end.moveTo(hut.bottomLeft());
    end.arcTo(QRectF(hut.left(), hut.top(), hut.width(), hut.height() * 2), 180, -180);
    end.closeSubpath();
    shaded(p, end, sidePaint(Side::Gdi), w);
    door(p,
         QRectF(hut.center().x() - hut.width() * 0.12, hut.bottom() - hut.height() * 0.55,
                hut.width() * 0.24, hut.height() * 0.55),
         w);
    windowRow(p,
              QRectF(hut.left() + hut.width() * 0.05, hut.top() + hut.height() * 0.42,
                     hut.width() * 0.3, hut.height() * 0.14),
              1, w);
    // Mirrors the first window: starting 0.35 from the right with a width of 0.3 leaves the same
    // margin of 0.05.
    windowRow(p,
              QRectF(hut.right() - hut.width() * 0.35, hut.top() + hut.height() * 0.42,
                     hut.width() * 0.3, hut.height() * 0.14),
              1, w);
    for (int i = 0; i < 3; ++i)
        shaded(p, rect(area(s, 0.04 + i * 0.09, 0.88, 0.1, 0.06), 2), paint(QColor(176, 156, 104)),
               w);
}

void rocketTower(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a tall concrete tower carrying a rocket pod
    building(p, s, frontWall(s, 0.16, 0.56, 0.14), s.width() * 0.2, concrete(), concrete());
    // The shaft reaches down to 0.82, past the base's upper edge at 0.79, so that it covers the
    // roof where it stands on it.
    block(p, {area(s, 0.28, 0.3, 0.32, 0.52), s.width() * 0.14, concrete(), concrete()}, w);
    line(p, at(s, 0.28, 0.4), at(s, 0.6, 0.4), sideAccent(Side::Gdi), w * 2);
    rocketPod(p, area(s, 0.12, 0.1, 0.64, 0.18), 2, 3, sidePaint(Side::Gdi), w);
    // The rockets stand at 0.24, 0.44 and 0.64, evenly about the middle of the pod at 0.44. Their
    // lower ends at 0.12 lie inside the pod, so they seem to rise out of it.
    for (int i = 0; i < 3; ++i)
        rocket(p, at(s, 0.24 + i * 0.2, 0.12), at(s, 0.24 + i * 0.2, 0.04), s.width() * 0.08,
               w * 0.6);
}

void guardTower(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a lookout cabin on stilts with its machine gun over the parapet
    foundation(p, QRectF(at(s, 0.12, 0.9), QSizeF(s.width() * 0.62, w * 3)), s.width() * 0.2, w);
    // The legs begin at 0.44, above the cabin's lower edge at 0.48; the cabin drawn later hides
    // their upper ends.
    for (const qreal x : {0.2, 0.56})
        shaded(p, rect(area(s, x, 0.44, 0.1, 0.48)), concrete(), w);
    line(p, at(s, 0.26, 0.5), at(s, 0.6, 0.86), concrete().dark, w);
    line(p, at(s, 0.6, 0.5), at(s, 0.26, 0.86), concrete().dark, w);
    const QRectF cabin = area(s, 0.12, 0.2, 0.62, 0.28);
    block(p, {cabin, s.width() * 0.2, sidePaint(Side::Gdi), concrete()}, w);
    flat(p,
         rect(QRectF(cabin.left() + cabin.width() * 0.12, cabin.top() + cabin.height() * 0.25,
                     cabin.width() * 0.76, cabin.height() * 0.25)),
         QColor(30, 28, 26), 0);
    // Starts inside the dark slit and ends well to the left of the cabin, so it has to be drawn
    // after both.
    barrel(p, at(s, 0.4, 0.3), at(s, 0.02, 0.34), s.height() * 0.05, w * 0.7);
    line(p, QPointF(cabin.left(), cabin.bottom() - cabin.height() * 0.2),
         QPointF(cabin.right(), cabin.bottom() - cabin.height() * 0.2), sideAccent(Side::Gdi),
         w * 1.4);
}

void airstrip(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // the runway receding to the upper right, a control tower and a cargo plane on the apron
    const QPainterPath runway
        = polygon({at(s, 0.02, 0.92), at(s, 0.62, 0.92), at(s, 0.98, 0.5), at(s, 0.38, 0.5)});
    flat(p, runway, QColor(70, 70, 72), w);
    // t measures the way along the line of dashes. A dash takes 0.07 of each step of 0.15, so
    // dashes and gaps are nearly equal; the first runs from about (0.349, 0.693) to (0.374,
    // 0.679).
    for (int i = 0; i < 6; ++i) {
        const qreal t = 0.08 + i * 0.15;
        line(p, at(s, 0.32 + t * 0.36, 0.71 - t * 0.21 + 0.0),
             at(s, 0.32 + (t + 0.07) * 0.36, 0.71 - (t + 0.07) * 0.21), QColor(240, 240, 230), w);
    }
    for (int i = 0; i < 5; ++i)
        flat(p, ellipse(QRectF(at(s, 0.06 + i * 0.13, 0.9), QSizeF(w * 2, w * 2))),
             sideAccent(Side::Nod), 0);
    const QRectF tower = frontWall(s, 0.72, 0.1, 0.42, 0.86);
    block(p, {tower, s.width() * 0.05, concrete(), concrete()}, w);
    // The cabin takes its measures from the shaft: three line widths wider on either side, and its
    // lower edge on the shaft's top.
    block(p,
          {QRectF(tower.left() - w * 3, tower.top() - s.height() * 0.1, tower.width() + w * 6,
                  s.height() * 0.1),
           s.width() * 0.06, paint(glass()), sidePaint(Side::Nod)},
          w);
    // a cargo plane parked on the apron, seen from above: fuselage, wings, tailplane
    const Paint hullPaint = sidePaint(Side::Nod);
    QPainterPath plane;
    // The corner radius is half the fuselage's height of 0.07, which makes both ends fully round.
    plane.addRoundedRect(area(s, 0.06, 0.24, 0.52, 0.07), s.height() * 0.035, s.height() * 0.035);
    plane.addPolygon(QPolygonF({at(s, 0.28, 0.27), at(s, 0.24, 0.04), at(s, 0.3, 0.04),
                                at(s, 0.38, 0.27), at(s, 0.3, 0.5), at(s, 0.24, 0.5)}));
    plane.addPolygon(QPolygonF({at(s, 0.1, 0.27), at(s, 0.07, 0.16), at(s, 0.1, 0.16),
                                at(s, 0.15, 0.27), at(s, 0.1, 0.38), at(s, 0.07, 0.38)}));
    plane.setFillRule(Qt::WindingFill); // overlapping parts are one body, not holes
    // Merges the parts into one outline; otherwise the edges of wings and fuselage would be
    // stroked across the body. The shadow uses the same outline and has to be drawn before the
    // plane.
    plane = plane.simplified();
    shadow(p, plane, QPointF(w * 4, w * 5));
    shaded(p, plane, hullPaint, w);
    flat(p, ellipse(area(s, 0.52, 0.255, 0.04, 0.04)), glass(), 0);
    for (const qreal y : {0.12, 0.42})
        flat(p, ellipse(area(s, 0.3, y, 0.05, 0.035)), hullPaint.dark, w * 0.6);
    line(p, at(s, 0.08, 0.18), at(s, 0.08, 0.36), sideAccent(Side::Nod), w * 1.6);
}

void temple(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a stepped pyramid of dark stone with a red eye over its gate and a spire on top
    const Paint stone = paint(QColor(70, 66, 72));
    glow(p, at(s, 0.5, 0.1), s.width() * 0.12, QColor(240, 40, 30, 200));
    line(p, at(s, 0.5, 0.36), at(s, 0.5, 0.08), outline(), w * 2.5);
    line(p, at(s, 0.5, 0.36), at(s, 0.5, 0.08), QColor(90, 90, 96), w * 1.2);
    for (int step = 0; step < 4; ++step) {
        // Each step is inset by 0.1 on both sides, so the widths are 0.8, 0.6, 0.4 and 0.2 about
        // the same middle at 0.46. The ground line rises by the step height of 0.14, which sets
        // each step on the top of the one below. The depth shrinks as well, from 0.2 to 0.11.
        const qreal inset = step * 0.1;
        building(p, s, frontWall(s, 0.06 + inset, 0.8 - 2 * inset, 0.14, 0.93 - step * 0.14),
                 s.width() * (0.2 - step * 0.03), stone, paint(QColor(110, 40, 40)));
    }
    // With a height of 0.17 the gate reaches above the lowest step, whose top is at 0.79, so it is
    // drawn after all four.
    const QRectF gate = area(s, 0.4, 0.76, 0.2, 0.17);
    door(p, gate, w);
    flat(p, polygon({at(s, 0.36, 0.66), at(s, 0.64, 0.66), at(s, 0.5, 0.75)}),
         sideAccent(Side::Nod), w);
    flat(p, ellipse(area(s, 0.47, 0.665, 0.06, 0.03)), QColor(255, 220, 120), 0);
}

void handOfNod(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a great raised hand, palm forward, on top of the barracks block
    const Paint bronze = paint(QColor(150, 70, 56));
    const qreal round = s.width() * 0.06;
    QPainterPath hand;
    const qreal fingerTops[] = {0.12, 0.05, 0.07, 0.14};
    // The fingers start at different heights but all end at 0.4, well inside the palm that begins
    // at 0.3. Four widths of 0.12 add up to the palm's 0.48.
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(area(s, 0.24 + i * 0.12, fingerTops[i], 0.12, 0.4 - fingerTops[i]),
                            round, round);
    hand.addRoundedRect(area(s, 0.24, 0.3, 0.48, 0.3), round, round);
    hand.addRect(area(s, 0.3, 0.56, 0.36, 0.08)); // the wrist
    QTransform thumb;
    // Points are rotated first and moved afterwards. The thumb's rectangle lies mostly to the left
    // of the origin, from -0.24 to 0.04, so it turns about its root, which ends up inside the
    // palm. Using the width for both measures keeps its shape in pictures of other proportions.
    thumb.translate(s.width() * 0.27, s.height() * 0.5);
    thumb.rotate(-40);
    hand.addPath(thumb.map(rect(
        QRectF(-s.width() * 0.24, -s.width() * 0.065, s.width() * 0.28, s.width() * 0.13), round)));
    hand.setFillRule(Qt::WindingFill); // overlapping parts are one body, not holes
    shaded(p, hand.simplified(), bronze, w);
    // Merging the outline removes the borders between the fingers, so they are drawn again here,
    // at 0.36, 0.48 and 0.6. Each starts 0.06 below the top of the finger to its right.
    for (int i = 1; i < 4; ++i)
        line(p, at(s, 0.24 + i * 0.12, fingerTops[i] + 0.06), at(s, 0.24 + i * 0.12, 0.36),
             bronze.dark, w);
    line(p, at(s, 0.3, 0.46), at(s, 0.5, 0.44), bronze.dark, w * 0.8);
    flat(p, rect(area(s, 0.22, 0.6, 0.5, 0.04)), sideAccent(Side::Nod), w);
    const QRectF front = frontWall(s, 0.1, 0.66, 0.28);
    building(p, s, front, s.width() * 0.2, sidePaint(Side::Nod), paint(QColor(110, 40, 40)),
             Side::Nod);
    door(p,
         QRectF(front.center().x() - front.width() * 0.14, front.bottom() - front.height() * 0.5,
                front.width() * 0.28, front.height() * 0.5),
         w);
    windowRow(p,
              QRectF(front.left(), front.top() + front.height() * 0.18, front.width(),
                     front.height() * 0.12),
              3, w);
}

void obelisk(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a tall dark needle with a glowing red crystal at its tip
    building(p, s, frontWall(s, 0.18, 0.56, 0.1), s.width() * 0.16, sidePaint(Side::Nod),
             sidePaint(Side::Nod));
    const QPainterPath needle
        = polygon({at(s, 0.3, 0.84), at(s, 0.4, 0.16), at(s, 0.6, 0.16), at(s, 0.7, 0.84)});
    shaded(p, needle, paint(QColor(60, 58, 66)), w);
    // A darker right half over the finished needle gives it a lit and a shaded face.
    flat(p, polygon({at(s, 0.5, 0.16), at(s, 0.6, 0.16), at(s, 0.7, 0.84), at(s, 0.5, 0.84)}),
         QColor(40, 38, 44), w);
    line(p, at(s, 0.44, 0.3), at(s, 0.42, 0.78), sideAccent(Side::Nod), w * 1.2);
    // The glow is laid over the needle's tip and the crystal over the glow, so the tip seems lit
    // while the crystal keeps sharp edges.
    glow(p, at(s, 0.5, 0.1), s.width() * 0.34, QColor(255, 40, 30, 200));
    flat(p, polygon({at(s, 0.5, 0.0), at(s, 0.6, 0.1), at(s, 0.5, 0.18), at(s, 0.4, 0.1)}),
         QColor(255, 90, 70), w);
}

void gunTurret(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a round concrete emplacement with an armoured turret and a long gun
    cylinder(p, area(s, 0.14, 0.5, 0.62, 0.4), concrete(), w);
    dome(p, area(s, 0.26, 0.34, 0.38, 0.28), sidePaint(Side::Nod), w);
    // The gun starts within the dome and is drawn over it, so that it appears to come out of the
    // turret's front.
    barrel(p, at(s, 0.32, 0.52), at(s, 0.02, 0.62), s.height() * 0.08, w);
    line(p, at(s, 0.3, 0.58), at(s, 0.6, 0.58), sideAccent(Side::Nod), w * 1.4);
}

void samSite(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a low launcher bunker with three missiles raised to the sky
    const QRectF front = frontWall(s, 0.1, 0.7, 0.28);
    building(p, s, front, s.width() * 0.12, sidePaint(Side::Nod), concrete(), Side::Nod);
    line(p, QPointF(front.left(), front.top() + front.height() * 0.5),
         QPointF(front.right(), front.top() + front.height() * 0.5), sideAccent(Side::Nod),
         w * 1.5);
    // The launching ramp lies under the missiles and therefore comes before them.
    shaded(p, polygon({at(s, 0.26, 0.62), at(s, 0.68, 0.2), at(s, 0.78, 0.3), at(s, 0.4, 0.66)}),
           steel(), w);
    // From one missile to the next the tails drop by 0.01 and the heads by 0.06, so the three are
    // not parallel. Each covers part of the one before it.
    for (int i = 0; i < 3; ++i)
        rocket(p, at(s, 0.28 + i * 0.06, 0.58 + i * 0.01), at(s, 0.62 + i * 0.06, 0.06 + i * 0.06),
               s.height() * 0.1, w * 0.7);
}

void bioLab(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a laboratory under a glass dome, with glowing green vats
    const QRectF front = frontWall(s, 0.08, 0.62, 0.3);
    // Dome and ribs precede the building, whose wall begins at 0.63 and covers the lower rim at
    // 0.64.
    dome(p, area(s, 0.16, 0.34, 0.5, 0.3), paint(QColor(150, 210, 200)), w);
    for (int i = 0; i < 3; ++i)
        line(p, at(s, 0.26 + i * 0.12, 0.64), at(s, 0.3 + i * 0.1, 0.4), QColor(230, 250, 250),
             w * 0.6);
    building(p, s, front, s.width() * 0.24, sidePaint(Side::Nod), paint(QColor(120, 140, 120)),
             Side::Nod);
    door(p,
         QRectF(front.left() + front.width() * 0.08, front.bottom() - front.height() * 0.5,
                front.width() * 0.22, front.height() * 0.5),
         w);
    for (int i = 0; i < 2; ++i) {
        // The vats stand at 0.4 and 0.54, to the right of the door, which ends near 0.27. Each
        // glow comes before its vat and so shows only around it.
        const QRectF vat = area(s, 0.4 + i * 0.14, 0.7, 0.1, 0.2);
        glow(p, vat.center(), s.width() * 0.1, QColor(90, 240, 70, 160));
        cylinder(p, vat, paint(QColor(80, 210, 60)), w);
    }
    line(p, at(s, 0.08, 0.68), at(s, 0.7, 0.68), sideAccent(Side::Nod), w * 1.4);
}

void constructionYard(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a yard with a tall crane, its hook over a frame under construction
    const QRectF front = frontWall(s, 0.08, 0.46, 0.26);
    building(p, s, front, s.width() * 0.2, sidePaint(Side::Shared), concrete());
    hazardStripes(p, QRectF(front.left(), front.top(), front.width(), front.height() * 0.14), w);
    door(p,
         QRectF(front.left() + front.width() * 0.2, front.bottom() - front.height() * 0.6,
                front.width() * 0.6, front.height() * 0.6),
         w);
    const QColor yellow(236, 190, 40);
    // The mast at 0.72 carries a jib from 0.2 to 0.92, with the counterweight on the short arm to
    // the right of it.
    lattice(p, at(s, 0.72, 0.9), at(s, 0.72, 0.12), s.width() * 0.07, yellow, w * 0.7);
    lattice(p, at(s, 0.2, 0.14), at(s, 0.92, 0.14), s.width() * 0.05, yellow, w * 0.7);
    flat(p, rect(area(s, 0.74, 0.1, 0.14, 0.1)), yellow.darker(120), w);
    // The rope hangs from the jib and ends with the hook at 0.47, just above the beam that starts
    // at 0.46, so all three have to move together.
    line(p, at(s, 0.3, 0.16), at(s, 0.3, 0.44), outline(), w);
    line(p, at(s, 0.28, 0.44), at(s, 0.32, 0.47), outline(), w * 1.5);
    // the frame of the next building
    flat(p, rect(area(s, 0.18, 0.46, 0.3, 0.04)), steel().base, w);
    line(p, at(s, 0.2, 0.5), at(s, 0.2, 0.6), steel().dark, w * 1.5);
    line(p, at(s, 0.46, 0.5), at(s, 0.46, 0.6), steel().dark, w * 1.5);
    // The slab is centred on the crane's mast, from 0.62 to 0.82 about 0.72, and covers its foot.
    foundation(p, QRectF(at(s, 0.62, 0.9), QSizeF(s.width() * 0.2, w * 3)), s.width() * 0.1, w);
}

namespace {

// An open-ended spanner, lying along the x axis and centred on the origin.
QPainterPath spanner(qreal length)
{
    const qreal head = length * 0.2;
    QPainterPath shape
        = rect(QRectF(-length / 2, -length * 0.07, length - head, length * 0.14), length * 0.07);
    shape.addEllipse(QPointF(length / 2 - head, 0), head, head);
    // The jaw reaches beyond the head's outer edge, from 32 to 72 at a length of 100, so that
    // subtracting it leaves an open mouth and not a hole.
    QPainterPath jaw = rect(QRectF(length / 2 - head * 0.9, -head * 0.38, head * 2, head * 0.76));
    shape.setFillRule(Qt::WindingFill);
    return shape.simplified().subtracted(jaw);
}

} // namespace

void repairBay(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // an open repair pad with a spanner sign and two robot arms, a workshop behind
    const QRectF hall = frontWall(s, 0.14, 0.7, 0.22, 0.5);
    building(p, s, hall, s.width() * 0.16, sidePaint(Side::Shared), concrete());
    door(p,
         QRectF(hall.left() + hall.width() * 0.08, hall.top() + hall.height() * 0.3,
                hall.width() * 0.5, hall.height() * 0.7),
         w);
    // a sign with a spanner beside the gate
    const QRectF sign(hall.right() - hall.width() * 0.34, hall.top() + hall.height() * 0.2,
                      hall.width() * 0.26, hall.height() * 0.6);
    flat(p, rect(sign, w * 2), QColor(50, 60, 80), w);
    QTransform onSign;
    // The spanner is rotated about its own middle first and then moved to the centre of the sign.
    onSign.translate(sign.center().x(), sign.center().y());
    onSign.rotate(-45);
    flat(p, onSign.map(spanner(sign.height() * 0.95)), QColor(240, 196, 36), w * 0.6);
    const QPainterPath pad
        = polygon({at(s, 0.04, 0.9), at(s, 0.7, 0.9), at(s, 0.96, 0.62), at(s, 0.3, 0.62)});
    flat(p, pad, concrete().base, w);
    hazardStripes(p, area(s, 0.06, 0.9, 0.64, 0.04), w);
    // a spanner painted large on the pad, squashed as the pad lies flat
    QTransform slant;
    // Points pass through these steps from last to first: rotation, halving of the height, then
    // the move. Squashing after turning makes the spanner lie flat on the pad; the reverse order
    // would only tilt a flattened one.
    slant.translate(s.width() * 0.5, s.height() * 0.76);
    slant.scale(1, 0.5);
    slant.rotate(-20);
    flat(p, slant.map(spanner(s.width() * 0.6)), QColor(240, 196, 36), w * 0.8);
    // The factor (0.5 - x) makes both arms bend towards the middle: the one at 0.14 reaches to
    // 0.284, the one at 0.8 to 0.68. Each limb is a dark stroke under a narrower yellow one, which
    // leaves a dark border.
    for (const qreal x : {0.14, 0.8}) {
        line(p, at(s, x, 0.82), at(s, x, 0.56), outline(), w * 4);
        line(p, at(s, x, 0.82), at(s, x, 0.56), QColor(236, 190, 40), w * 2.2);
        line(p, at(s, x, 0.56), at(s, x + (0.5 - x) * 0.4, 0.62), outline(), w * 3.5);
        line(p, at(s, x, 0.56), at(s, x + (0.5 - x) * 0.4, 0.62), QColor(236, 190, 40), w * 1.8);
    }
}

void refinery(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // tanks and a chimney behind the processing hall, crystals heaped at its intake
    smoke(p, at(s, 0.26, 0.1), s.width() * 0.06);
    cylinder(p, area(s, 0.2, 0.12, 0.08, 0.4), concrete(), w);
    cylinder(p, area(s, 0.56, 0.2, 0.2, 0.36), paint(QColor(160, 180, 150)), w);
    cylinder(p, area(s, 0.76, 0.26, 0.16, 0.3), paint(QColor(160, 180, 150)), w);
    // The pipe joins the two tanks, so it follows them. The hall comes later and hides what stands
    // behind it.
    line(p, at(s, 0.66, 0.34), at(s, 0.84, 0.38), outline(), w * 2.5);
    line(p, at(s, 0.66, 0.34), at(s, 0.84, 0.38), steel().light, w * 1.2);
    const QRectF hall = frontWall(s, 0.06, 0.6, 0.34);
    building(p, s, hall, s.width() * 0.2, sidePaint(Side::Shared), concrete());
    windowRow(
        p,
        QRectF(hall.left(), hall.top() + hall.height() * 0.15, hall.width(), hall.height() * 0.1),
        4, w);
    door(p,
         QRectF(hall.left() + hall.width() * 0.1, hall.bottom() - hall.height() * 0.5,
                hall.width() * 0.36, hall.height() * 0.5),
         w);
    line(p, QPointF(hall.left(), hall.top() + hall.height() * 0.34),
         QPointF(hall.right(), hall.top() + hall.height() * 0.34), crystalGreen(), w * 2);
    // The middle heap sits 0.04 higher than its neighbours, which keeps the row from looking
    // ruled.
    for (int i = 0; i < 3; ++i)
        crystals(p, at(s, 0.72 + i * 0.09, 0.92 - (i % 2) * 0.04), s.height() * 0.12, 3, w * 0.7);
}

namespace {

void turbine(QPainter &p, QRectF body, qreal w)
{
    cylinder(p, body, steel(), w);
    for (int i = 1; i < 4; ++i) {
        // The rings sit at the quarters of the height, each lowered by 0.16 of the width. A body
        // of 40 by 100 gets them 31.4, 56.4 and 81.4 below its top.
        const qreal y = body.top() + body.height() * i / 4.0 + body.width() * 0.16;
        line(p, QPointF(body.left() + w, y), QPointF(body.right() - w, y), steel().dark, w * 0.8);
    }
}

// Expects an even number of turbines, because they are drawn in pairs, whereas the small glows are
// counted singly.
void powerStation(QPainter &p, QSizeF s, int turbines)
{
    const qreal w = outlineWidth(s);
    // turbines in rows of two behind the generator house (the back row higher and further
    // right), a lightning sign on its front
    const QRectF front = frontWall(s, 0.08, 0.64, 0.34);
    // Four turbines give rows 1 and 0, two give row 0 alone. The back row is drawn first, 0.08
    // higher and further right, so that the front row overlaps it.
    for (int row = (turbines + 1) / 2 - 1; row >= 0; --row) {
        for (int i = 0; i < 2; ++i)
            turbine(p, area(s, 0.16 + i * 0.3 + row * 0.08, 0.28 - row * 0.08, 0.24, 0.42), w);
    }
    building(p, s, front, s.width() * 0.26, sidePaint(Side::Shared), concrete());
    lightning(p,
              QRectF(front.left() + front.width() * 0.08, front.top() + front.height() * 0.15,
                     front.width() * 0.3, front.height() * 0.6),
              w);
    door(p,
         QRectF(front.right() - front.width() * 0.4, front.bottom() - front.height() * 0.5,
                front.width() * 0.28, front.height() * 0.5),
         w);
    for (int i = 0; i < turbines; ++i)
        glow(p, at(s, 0.62 + i * 0.06, 0.66), s.width() * 0.03, QColor(80, 220, 255, 230));
}

} // namespace

void advancedPowerPlant(QPainter &p, QSizeF s)
{
    powerStation(p, s, 4);
}
void powerPlant(QPainter &p, QSizeF s)
{
    powerStation(p, s, 2);
}

void silo(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // storage tanks on a slab, each with a window showing its green filling
    foundation(p, QRectF(at(s, 0.04, 0.88), QSizeF(s.width() * 0.8, w * 3)), s.width() * 0.22, w);
    for (int i = 0; i < 3; ++i) {
        // The middle tank starts 0.06 lower and is 0.06 shorter, so all three stand on the same
        // line at 0.86.
        const QRectF tank
            = area(s, 0.1 + i * 0.26, 0.3 + (i % 2) * 0.06, 0.22, 0.56 - (i % 2) * 0.06);
        cylinder(p, tank, concrete(), w);
        const QRectF window(tank.center().x() - tank.width() * 0.12,
                            tank.top() + tank.height() * 0.3, tank.width() * 0.24,
                            tank.height() * 0.5);
        flat(p, rect(window), QColor(30, 40, 30), w * 0.6);
        // Only the top edge of the window is lowered, by 0.2, 0.4 and 0.6 of its height, so the
        // tanks appear 80, 60 and 40 per cent full.
        flat(p, rect(window.adjusted(0, window.height() * (0.2 + i * 0.2), 0, 0)), crystalGreen(),
             0);
    }
}

void techCentre(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a wide hall under a great blue dome, aerials on top
    const QRectF front = frontWall(s, 0.06, 0.7, 0.28);
    line(p, at(s, 0.66, 0.3), at(s, 0.66, 0.08), outline(), w * 1.5);
    line(p, at(s, 0.72, 0.32), at(s, 0.74, 0.14), outline(), w * 1.2);
    glow(p, at(s, 0.66, 0.08), s.width() * 0.03, QColor(255, 60, 40, 230));
    dome(p, area(s, 0.14, 0.34, 0.6, 0.36), paint(QColor(90, 140, 210)), w);
    // The ribs are 0.15 apart at the foot and 0.12 at the top, so the outer two lean towards the
    // middle one, which stands upright at 0.44, the dome's centre. The hall drawn next covers
    // their feet.
    for (int i = 1; i < 4; ++i)
        line(p, at(s, 0.14 + i * 0.15, 0.7), at(s, 0.2 + i * 0.12, 0.38), QColor(170, 200, 240),
             w * 0.6);
    building(p, s, front, s.width() * 0.2, sidePaint(Side::Shared), concrete());
    windowRow(p,
              QRectF(front.left(), front.top() + front.height() * 0.2, front.width(),
                     front.height() * 0.16),
              5, w);
    door(p,
         QRectF(front.center().x() - front.width() * 0.1, front.bottom() - front.height() * 0.45,
                front.width() * 0.2, front.height() * 0.45),
         w);
}

void radarStation(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a large radar dish on a mast above the radio house, with a whip aerial
    line(p, at(s, 0.8, 0.66), at(s, 0.8, 0.3), outline(), w * 1.4);
    // Aerial, mast and dish precede the radio house, whose wall begins at 0.67, just below the
    // feet at 0.66.
    lattice(p, at(s, 0.45, 0.66), at(s, 0.45, 0.38), s.width() * 0.1, steel().base, w * 0.7);
    dish(p, at(s, 0.45, 0.28), s.width() * 0.3, w);
    const QRectF front = frontWall(s, 0.1, 0.62, 0.26);
    building(p, s, front, s.width() * 0.24, sidePaint(Side::Shared), concrete());
    windowRow(p,
              QRectF(front.left(), front.top() + front.height() * 0.22, front.width(),
                     front.height() * 0.16),
              3, w);
    door(p,
         QRectF(front.left() + front.width() * 0.1, front.bottom() - front.height() * 0.5,
                front.width() * 0.22, front.height() * 0.5),
         w);
}

void helipad(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a small hangar, the landing pad with its H, and a helicopter on it seen from above
    const QRectF hangar = frontWall(s, 0.42, 0.38, 0.16, 0.42);
    building(p, s, hangar, s.width() * 0.16, sidePaint(Side::Shared), concrete());
    door(p,
         hangar.adjusted(hangar.width() * 0.15, hangar.height() * 0.3, -hangar.width() * 0.15, 0),
         w);
    const QRectF pad = area(s, 0.04, 0.52, 0.92, 0.42);
    flat(p, ellipse(pad), concrete().base, w);
    flat(p,
         ellipse(pad.adjusted(pad.width() * 0.08, pad.height() * 0.08, -pad.width() * 0.08,
                              -pad.height() * 0.08)),
         QColor(70, 72, 76), w * 0.6);
    const QPointF c = pad.center();
    // Half the width and half the height of the H; both uprights and the crossbar are measured
    // from the pad's centre.
    const qreal hx = pad.width() * 0.1;
    const qreal hy = pad.height() * 0.22;
    for (const qreal dx : {-hx, hx})
        line(p, c + QPointF(dx, -hy), c + QPointF(dx, hy), QColor(240, 240, 230), w * 2.2);
    line(p, c - QPointF(hx, 0), c + QPointF(hx, 0), QColor(240, 240, 230), w * 2.2);
    // helicopter hovering over the pad: body, tail boom and rotor
    const QPointF heli = at(s, 0.4, 0.3);
    const QPainterPath body = ellipse(QRectF(heli - QPointF(s.width() * 0.1, s.width() * 0.14),
                                             QSizeF(s.width() * 0.2, s.width() * 0.28)));
    // The shadow falls far from the body, from (0.4, 0.3) to (0.48, 0.64) on the pad, and it is
    // this distance that makes the helicopter seem to hover.
    shadow(p, body, QPointF(s.width() * 0.08, s.height() * 0.34));
    line(p, heli, heli + QPointF(s.width() * 0.32, s.width() * 0.3), outline(), w * 3.5);
    line(p, heli, heli + QPointF(s.width() * 0.32, s.width() * 0.3), sidePaint(Side::Shared).base,
         w * 1.8);
    line(p, heli + QPointF(s.width() * 0.28, s.width() * 0.3),
         heli + QPointF(s.width() * 0.36, s.width() * 0.26), outline(), w * 1.5);
    shaded(p, body, sidePaint(Side::Shared), w);
    flat(p,
         ellipse(QRectF(heli - QPointF(s.width() * 0.06, s.width() * 0.12),
                        QSizeF(s.width() * 0.12, s.width() * 0.1))),
         glass(), w * 0.6);
    const qreal rotor = s.width() * 0.32;
    // Two strokes at right angles, each running through the hub to both sides, make four blades.
    // The factor 0.8 flattens the circle they sweep.
    for (const qreal angle : {20.0, 110.0}) {
        const QPointF d(std::cos(qDegreesToRadians(angle)) * rotor,
                        std::sin(qDegreesToRadians(angle)) * rotor * 0.8);
        line(p, heli - d, heli + d, QColor(40, 40, 44), w * 1.6);
    }
}

void hospital(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a white two-storey house with a green cross on a sign above the entrance
    const QRectF front = frontWall(s, 0.08, 0.64, 0.46);
    building(p, s, front, s.width() * 0.24, paint(QColor(226, 226, 220)),
             paint(QColor(180, 180, 176)));
    windowRow(p,
              QRectF(front.left(), front.top() + front.height() * 0.12, front.width(),
                     front.height() * 0.12),
              4, w);
    // This row ends at 0.54 of the wall's height and the door starts at 0.7, so the two do not
    // meet.
    windowRow(p,
              QRectF(front.left(), front.top() + front.height() * 0.42, front.width(),
                     front.height() * 0.12),
              4, w);
    door(p,
         QRectF(front.center().x() - front.width() * 0.14, front.bottom() - front.height() * 0.3,
                front.width() * 0.28, front.height() * 0.3),
         w);
    const QRectF sign = area(s, 0.3, 0.22, 0.26, 0.17);
    flat(p, rect(sign, 2), QColor(250, 250, 246), w);
    const QColor green(40, 160, 70);
    // The two bars of the cross are both centred on the sign: the upright leaves 0.12 of the
    // height above and below, the crossbar 0.14 of the width on either side.
    flat(p,
         rect(QRectF(sign.center().x() - sign.width() * 0.12, sign.top() + sign.height() * 0.12,
                     sign.width() * 0.24, sign.height() * 0.76)),
         green, 0);
    flat(p,
         rect(QRectF(sign.left() + sign.width() * 0.14, sign.center().y() - sign.height() * 0.14,
                     sign.width() * 0.72, sign.height() * 0.28)),
         green, 0);
    // The post spans the gap between the sign's lower edge at 0.39 and the top of the wall at
    // 0.47.
    line(p, at(s, 0.43, 0.39), at(s, 0.43, 0.47), outline(), w * 1.2);
}

} // namespace artwork::scenes
