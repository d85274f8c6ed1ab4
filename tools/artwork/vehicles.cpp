/*
 * Paints pictures of vehicles, a creature and a warship by stacking simple shapes from the style
 * helpers. For most pictures the public function hands its painter and size to frontUpOrRight(),
 * which settles the orientation and calls the matching shape function with the size to draw in.
 * Shape functions place their parts as shares of that size; tank() and wheeledBody() supply the
 * common lower layers, and callers add details on top. Nothing but the order of painting decides
 * what covers what, so moving a call can hide a part. viceroid() and missileCruiser() skip the
 * turning step and draw straight into the given size.
 */
#include "tools/artwork/scenes.h"
#include "tools/artwork/style.h"

#include <functional>

namespace artwork::scenes {

using namespace style;

namespace {

// Vehicles are drawn front-up; in wide pictures the painter turns them to face right.
void frontUpOrRight(QPainter &p, QSizeF s, const std::function<void(QSizeF)> &draw)
{
    // A square picture counts as upright, so its front stays at the top.
    if (s.width() <= s.height()) {
        draw(s);
        return;
    }
    p.save();
    // With y pointing down, the quarter turn sends (x, y) to (-y, x), which lies left of the
    // picture; the shift by the width brings it back in. In a 64 by 48 picture the drawing is 48
    // by 64: its top middle (24, 0) lands at (64, 24) on the right edge, its bottom middle (24,
    // 64) at (0, 24) on the left.
    p.translate(s.width(), 0);
    p.rotate(90);
    // The sides are swapped because the drawing's height now runs along the picture's width; with
    // the size unswapped the shape would not fit the turned frame.
    draw(QSizeF(s.height(), s.width()));
    p.restore();
}

// Uses a rounded rectangle in place of the vehicle's true outline, so callers pass the box around
// the whole body. Call it before painting the body, or the shadow would lie on top.
void vehicleShadow(QPainter &p, QRectF body, qreal w)
{
    shadow(p, rect(body, body.width() * 0.15), QPointF(w * 1.6, w * 1.2));
}

// The values in which one tank differs from another; tank() derives the rest from the picture
// size. Heights count from the top, where the front is, so muzzleAt has to be smaller than
// turretAt for the barrels to point forwards.
struct TankLook
{
    Side side;
    // One barrel sits on the centre line, two sit evenly on either side of it. The spacing in
    // tank() is centred for these two counts only.
    int barrels;
    qreal turretRadius; // share of the picture's width
    qreal turretAt; // turret centre, share of the height
    qreal muzzleAt; // where the barrels end, share of the height
};

// Tracks, hull, turret and barrels: what every tank shares.
void tank(QPainter &p, QSizeF s, const TankLook &look)
{
    const qreal w = outlineWidth(s);
    const QRectF box = area(s, 0.1, 0.14, 0.8, 0.8);
    vehicleShadow(p, box, w);
    const qreal track = box.width() * 0.26;
    tracks(p, box, track);
    // The hull is inset by three quarters of the track width, so it has to be painted after the
    // tracks. In a picture 100 wide the box runs from 10 to 90, the track width is 20.8 and the
    // hull spans 25.6 to 74.4.
    const QRectF hull
        = box.adjusted(track * 0.75, box.height() * 0.03, -track * 0.75, -box.height() * 0.02);
    shaded(p, hullShape(hull, hull.width() * 0.22), sidePaint(look.side), w);
    line(p, QPointF(hull.left() + w * 2, hull.bottom() - hull.height() * 0.12),
         QPointF(hull.right() - w * 2, hull.bottom() - hull.height() * 0.12), sideAccent(look.side),
         w * 1.4);
    const QPointF centre = at(s, 0.5, look.turretAt);
    const qreal radius = s.width() * look.turretRadius;
    for (int i = 0; i < look.barrels; ++i) {
        // For two barrels i - 0.5 gives -0.5 and 0.5, so they stand 0.375 of the turret radius
        // left and right of the centre.
        const qreal dx = look.barrels == 1 ? 0 : (i - 0.5) * radius * 0.75;
        // The barrels start half a radius ahead of the centre, inside the turret, which is painted
        // next and hides their ends. The lower limit of 1.2 keeps them visible in small pictures;
        // it applies once the radius falls below about 4.6.
        barrel(p, centre + QPointF(dx, -radius * 0.5),
               QPointF(centre.x() + dx, s.height() * look.muzzleAt), std::max(1.2, radius * 0.26),
               w);
    }
    turret(p, centre, radius, sidePaint(look.side), w);
    insignia(p, QPointF(hull.center().x(), hull.bottom() - hull.height() * 0.2),
             hull.width() * 0.32, look.side, w);
}

void mammothShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    tank(p, s, {Side::Gdi, 2, 0.27, 0.56, 0.02});
    // The two pods mirror each other about the middle: 0.1 to 0.36 on the left, 0.64 to 0.9 on the
    // right. They come after tank() so that they lie on top of the tracks and hull.
    for (const qreal x : {0.1, 0.64})
        rocketPod(p, area(s, x, 0.74, 0.26, 0.17), 2, 3, paint(QColor(120, 116, 90)), w);
}

void battleTankShape(QPainter &p, QSizeF s)
{
    tank(p, s, {Side::Gdi, 1, 0.25, 0.6, 0.02});
}

void lightTankShape(QPainter &p, QSizeF s)
{
    tank(p, s, {Side::Nod, 1, 0.22, 0.55, 0.06});
}

void flameTankShape(QPainter &p, QSizeF s)
{
    // two short nozzles, each spitting fire
    tank(p, s, {Side::Nod, 2, 0.2, 0.5, 0.22});
    // The flames start where tank() ends the barrels: height 0.22 is the muzzleAt above, and the
    // barrels stand at 0.5 ± 0.075, close to 0.42 and 0.58. Change them together. Each flame leans
    // outwards, the left one from 0.42 to 0.356 and the right one from 0.58 to 0.644.
    for (const qreal x : {0.42, 0.58})
        flame(p, at(s, x, 0.22), at(s, x + (x - 0.5) * 0.8, 0.0), s.width() * 0.22);
}

void artilleryShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    const QRectF box = area(s, 0.16, 0.4, 0.68, 0.56);
    vehicleShadow(p, box, w);
    tracks(p, box, box.width() * 0.26);
    shaded(p, hullShape(box.adjusted(box.width() * 0.2, 0, -box.width() * 0.2, 0), w * 2),
           sidePaint(Side::Nod), w);
    // the long gun with its muzzle brake, over a low shield
    barrel(p, at(s, 0.5, 0.6), at(s, 0.5, 0.04), s.width() * 0.12, w);
    // Covers the barrel's end at 0.04, since it reaches from 0.02 to 0.09.
    flat(p, rect(area(s, 0.4, 0.02, 0.2, 0.07)), QColor(70, 70, 74), w);
    // Painted after the gun so that it hides the rear end of the barrel at 0.6.
    shaded(p, rect(area(s, 0.26, 0.5, 0.48, 0.22), w * 2), sidePaint(Side::Nod), w);
    line(p, at(s, 0.3, 0.66), at(s, 0.7, 0.66), sideAccent(Side::Nod), w * 1.2);
}

void stealthTankShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // half seen through: the cloak at work
    p.save();
    // Opacity applies to each shape as it is painted, so the tracks also show faintly through the
    // hull and the hull through the pods. The save and restore around it keep the dashed outline
    // below at full strength.
    p.setOpacity(0.72);
    const QRectF box = area(s, 0.14, 0.1, 0.72, 0.84);
    tracks(p, box, box.width() * 0.24);
    shaded(p,
           polygon({at(s, 0.5, 0.1), at(s, 0.76, 0.3), at(s, 0.76, 0.92), at(s, 0.24, 0.92),
                    at(s, 0.24, 0.3)}),
           paint(QColor(70, 74, 86)), w);
    rocketPod(p, area(s, 0.3, 0.42, 0.16, 0.34), 3, 1, paint(QColor(90, 90, 100)), w);
    rocketPod(p, area(s, 0.54, 0.42, 0.16, 0.34), 3, 1, paint(QColor(90, 90, 100)), w);
    p.restore();
    // shimmer where the cloak bends the light
    p.setPen(QPen(QColor(170, 220, 240), w * 0.8, Qt::DashLine));
    // drawPolygon() fills with the current brush, so without this the outline could cover the
    // tank. Its points lie outside the hull on every side, for example 0.16 to 0.84 across against
    // 0.24 to 0.76.
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({at(s, 0.5, 0.04), at(s, 0.84, 0.28), at(s, 0.84, 0.97),
                             at(s, 0.16, 0.97), at(s, 0.16, 0.28)}));
}

void troopCarrierShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    const QRectF box = area(s, 0.1, 0.08, 0.8, 0.86);
    vehicleShadow(p, box, w);
    tracks(p, box, box.width() * 0.24);
    const QRectF hull = area(s, 0.24, 0.08, 0.52, 0.86);
    shaded(p, hullShape(hull, hull.width() * 0.35), sidePaint(Side::Shared), w);
    // sloped front, roof hatches, rear door
    flat(p, rect(area(s, 0.3, 0.2, 0.4, 0.08)), glass(), w * 0.7);
    flat(p, ellipse(area(s, 0.33, 0.42, 0.34, 0.2)), steel().dark, w);
    // Painted after the hatch, so the gun lies across it. Its thickness is a fixed 1.2 units and
    // does not grow with the picture.
    barrel(p, at(s, 0.5, 0.5), at(s, 0.5, 0.3), 1.2, w * 0.7);
    flat(p, rect(area(s, 0.34, 0.76, 0.32, 0.14)), steel().dark, w);
    // Runs the full height of the door, 0.76 to 0.9, and splits it into two leaves.
    line(p, at(s, 0.5, 0.76), at(s, 0.5, 0.9), outline(), w * 0.6);
    line(p, at(s, 0.26, 0.68), at(s, 0.74, 0.68), sideAccent(Side::Shared), w * 1.4);
}

void rocketLauncherShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    const QRectF box = area(s, 0.12, 0.06, 0.76, 0.9);
    vehicleShadow(p, box, w);
    tracks(p, box, box.width() * 0.25);
    shaded(p, hullShape(area(s, 0.28, 0.06, 0.44, 0.9), s.width() * 0.08), sidePaint(Side::Gdi), w);
    // cab at the front with its windscreen, the launcher box behind it
    flat(p, rect(area(s, 0.3, 0.12, 0.4, 0.07)), glass(), w * 0.7);
    // Wider than the hull, 0.22 to 0.78 against 0.28 to 0.72, so it overhangs on both sides.
    rocketPod(p, area(s, 0.22, 0.38, 0.56, 0.52), 4, 3, paint(QColor(200, 176, 100)), w);
}

// Common base of the wheeled vehicles: shadow, wheels, then a hull that covers the wheels where
// they overlap. The parameter width is a share of the picture's width, wheelLength a share of its
// height. Callers paint their details afterwards.
void wheeledBody(QPainter &p, QSizeF s, Side side, int axles, qreal width, qreal wheelLength)
{
    const qreal w = outlineWidth(s);
    // Halving the remainder centres the body: a width of 0.84 leaves 0.08 on each side.
    const QRectF box = area(s, (1 - width) / 2, 0.06, width, 0.9);
    vehicleShadow(p, box, w);
    // The wheels get a shorter box than the hull, 0.12 to 0.92 of the height against 0.06 to 0.96,
    // so the hull sticks out at front and rear.
    wheels(p, box.adjusted(0, s.height() * 0.06, 0, -s.height() * 0.04), axles,
           s.height() * wheelLength, s.width() * 0.18);
    shaded(p, hullShape(box.adjusted(s.width() * 0.13, 0, -s.width() * 0.13, 0), s.width() * 0.14),
           sidePaint(side), w);
}

void jeepShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    wheeledBody(p, s, Side::Gdi, 2, 0.84, 0.22);
    // bonnet, windscreen, open seats and the mounted gun
    flat(p, rect(area(s, 0.3, 0.3, 0.4, 0.07)), glass(), w * 0.6);
    flat(p, rect(area(s, 0.3, 0.42, 0.4, 0.34), 1), sidePaint(Side::Gdi).dark, w * 0.6);
    barrel(p, at(s, 0.5, 0.62), at(s, 0.5, 0.36), 1.4, w * 0.7);
    // Painted after the gun to cover its rear end at 0.62, so the barrel seems to come out of the
    // mount.
    flat(p, ellipse(area(s, 0.4, 0.56, 0.2, 0.14)), QColor(60, 60, 60), w * 0.6);
}

void buggyShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    const QRectF box = area(s, 0.08, 0.08, 0.84, 0.86);
    vehicleShadow(p, box, w);
    wheels(p, box, 2, s.height() * 0.24, s.width() * 0.24);
    // a narrow open frame with roll bars
    shaded(p, hullShape(area(s, 0.3, 0.1, 0.4, 0.8), s.width() * 0.12), sidePaint(Side::Nod), w);
    line(p, at(s, 0.3, 0.45), at(s, 0.7, 0.45), QColor(40, 40, 44), w * 1.6);
    line(p, at(s, 0.3, 0.62), at(s, 0.7, 0.62), QColor(40, 40, 44), w * 1.6);
    flat(p, ellipse(area(s, 0.4, 0.47, 0.2, 0.12)), QColor(50, 50, 54), w * 0.6);
    // Starts within the dark seat ellipse and is painted over it and the front roll bar.
    barrel(p, at(s, 0.5, 0.54), at(s, 0.5, 0.2), 1.3, w * 0.7);
    line(p, at(s, 0.34, 0.86), at(s, 0.66, 0.86), sideAccent(Side::Nod), w * 1.4);
}

void missileTruckShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    wheeledBody(p, s, Side::Nod, 3, 0.84, 0.15);
    flat(p, rect(area(s, 0.3, 0.1, 0.4, 0.16), 1), sidePaint(Side::Nod).light, w * 0.8);
    flat(p, rect(area(s, 0.33, 0.12, 0.34, 0.05)), glass(), w * 0.5);
    // Painted last so that it lies on the truck bed. Its nose at 0.3 stops just behind the cab,
    // which ends at 0.26.
    rocket(p, at(s, 0.5, 0.95), at(s, 0.5, 0.3), s.width() * 0.24, w * 0.8);
}

void bikeShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    shadow(p, rect(area(s, 0.3, 0.05, 0.4, 0.9), 3), QPointF(w * 1.5, w));
    // two wheels seen from above, the frame and the rider's helmet, a rocket pod on each side
    flat(p, rect(area(s, 0.42, 0.02, 0.16, 0.28), 2), QColor(38, 36, 34), w);
    flat(p, rect(area(s, 0.42, 0.7, 0.16, 0.28), 2), QColor(38, 36, 34), w);
    line(p, at(s, 0.28, 0.22), at(s, 0.72, 0.22), QColor(50, 50, 54), w * 1.6);
    // Comes after the wheels and handlebar because it covers the inner end of each wheel: the
    // front one reaches back to 0.3, the rear one starts at 0.7, and the frame spans 0.24 to 0.74.
    shaded(p, rect(area(s, 0.36, 0.24, 0.28, 0.5), 3), sidePaint(Side::Nod), w);
    rocketPod(p, area(s, 0.1, 0.38, 0.24, 0.28), 2, 1, paint(QColor(120, 40, 36)), w);
    rocketPod(p, area(s, 0.66, 0.38, 0.24, 0.28), 2, 1, paint(QColor(120, 40, 36)), w);
    shaded(p, ellipse(area(s, 0.34, 0.42, 0.32, 0.2)), paint(sideAccent(Side::Nod)), w);
}

void headquartersShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    wheeledBody(p, s, Side::Shared, 3, 0.9, 0.14);
    flat(p, rect(area(s, 0.26, 0.06, 0.48, 0.16), 1.5), steel().light, w * 0.8);
    flat(p, rect(area(s, 0.3, 0.08, 0.4, 0.05)), glass(), w * 0.5);
    shaded(p, rect(area(s, 0.2, 0.28, 0.6, 0.64), 1), paint(QColor(170, 172, 170)), w);
    // the folded crane of the building yard it unfolds into
    lattice(p, at(s, 0.5, 0.88), at(s, 0.5, 0.34), s.width() * 0.24, QColor(236, 190, 40), w * 0.7);
    flat(p, rect(area(s, 0.38, 0.78, 0.24, 0.12)), QColor(236, 190, 40), w * 0.7);
}

void harvesterShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    const QRectF box = area(s, 0.1, 0.16, 0.8, 0.8);
    vehicleShadow(p, box, w);
    tracks(p, box, box.width() * 0.22);
    shaded(p, hullShape(area(s, 0.24, 0.16, 0.52, 0.8), s.width() * 0.06), sidePaint(Side::Shared),
           w);
    // the toothed drum at the front that gathers crystals
    shaded(p, rect(area(s, 0.12, 0.04, 0.76, 0.14), 2), paint(QColor(120, 120, 124)), w);
    // Six teeth at steps of 0.128 run from 0.18 to 0.82, leaving 0.06 of the drum free at either
    // end. A different count needs a different step to stay centred.
    for (int i = 0; i < 6; ++i)
        line(p, at(s, 0.18 + i * 0.128, 0.05), at(s, 0.18 + i * 0.128, 0.17), outline(), w * 0.8);
    flat(p, rect(area(s, 0.3, 0.22, 0.4, 0.08)), glass(), w * 0.7);
    // the hopper heaped with glowing crystals
    const QRectF hopper = area(s, 0.28, 0.38, 0.44, 0.5);
    flat(p, rect(hopper, 1), QColor(70, 72, 70), w);
    // The dark heap starts 30% down the hopper and keeps one outline width from its other edges,
    // so the rim stays visible. It forms the bed for the brighter crystals painted over it.
    flat(p, ellipse(hopper.adjusted(w, hopper.height() * 0.3, -w, -w)), crystalGreen().darker(150),
         0);
    crystals(p, at(s, 0.42, 0.8), s.height() * 0.3, 3, w * 0.6);
    crystals(p, at(s, 0.6, 0.84), s.height() * 0.26, 2, w * 0.6);
}

void hovercraftShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // foam around the air cushion
    flat(p, rect(area(s, 0.02, 0.02, 0.96, 0.98), s.width() * 0.35), QColor(210, 230, 240), 0);
    // Foam, cushion and deck are nested rounded rectangles, each smaller than the last, so a rim
    // of the one below stays visible. They must be painted from the largest to the smallest.
    flat(p, rect(area(s, 0.06, 0.05, 0.88, 0.9), s.width() * 0.3), QColor(40, 40, 44), w);
    shaded(p, rect(area(s, 0.14, 0.1, 0.72, 0.8), s.width() * 0.22), sidePaint(Side::Shared), w);
    // bow ramp, bridge, cargo deck and the two fans at the stern
    flat(p, rect(area(s, 0.26, 0.1, 0.48, 0.08), 1), steel().dark, w * 0.7);
    flat(p, rect(area(s, 0.24, 0.24, 0.52, 0.12), 1), steel().light, w * 0.7);
    flat(p, rect(area(s, 0.3, 0.26, 0.4, 0.04)), glass(), 0);
    flat(p, rect(area(s, 0.26, 0.4, 0.48, 0.3)), QColor(100, 104, 100), w * 0.7);
    for (const qreal x : {0.18, 0.54}) {
        const QRectF fan = area(s, x, 0.72, 0.28, 0.24);
        flat(p, ellipse(fan), QColor(50, 50, 54), w);
        // The two crossed blades start 20% in from the corners of the fan's box, which keeps their
        // ends inside the ellipse; below about 15% they would stick out.
        line(p, fan.topLeft() + QPointF(fan.width() * 0.2, fan.height() * 0.2),
             fan.bottomRight() - QPointF(fan.width() * 0.2, fan.height() * 0.2),
             QColor(150, 150, 156), w);
        line(p, fan.topRight() + QPointF(-fan.width() * 0.2, fan.height() * 0.2),
             fan.bottomLeft() + QPointF(fan.width() * 0.2, -fan.height() * 0.2),
             QColor(150, 150, 156), w);
    }
}

} // namespace

// Like the other wrappers below, it draws with r, the size frontUpOrRight() passes in, and not
// with s, as the two differ in wide pictures. Capturing the painter by reference is enough because
// the lambda runs before the call returns.
void mammothTank(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { mammothShape(p, r); });
}
void desertJeep(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { jeepShape(p, r); });
}
void rocketLauncher(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { rocketLauncherShape(p, r); });
}
void battleTank(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { battleTankShape(p, r); });
}
void missileTruck(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { missileTruckShape(p, r); });
}
void flameTank(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { flameTankShape(p, r); });
}
void lightTank(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { lightTankShape(p, r); });
}
void buggy(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { buggyShape(p, r); });
}
void artillery(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { artilleryShape(p, r); });
}
void reconBike(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { bikeShape(p, r); });
}
void stealthTank(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { stealthTankShape(p, r); });
}
void troopCarrier(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { troopCarrierShape(p, r); });
}
void mobileHeadquarters(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { headquartersShape(p, r); });
}
void harvester(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { harvesterShape(p, r); });
}
void hovercraft(QPainter &p, QSizeF s)
{
    frontUpOrRight(p, s, [&](QSizeF r) { hovercraftShape(p, r); });
}

// Drawn from the side, so it must not go through frontUpOrRight(): a wide picture would lay it on
// its flank. It is stretched to fit the size instead.
void viceroid(QPainter &p, QSizeF s)
{
    // a creature seen from the side: a slimy green body, eyes, and an acid puddle
    const qreal w = outlineWidth(s);
    // Partly transparent, so the ground already painted shows through the puddle.
    flat(p, ellipse(area(s, 0.08, 0.78, 0.84, 0.18)), QColor(120, 200, 70, 170), 0);
    QPainterPath body;
    // The outline ends where it starts, at (0.12, 0.88). The first two curves form the back and
    // head, the last two the wavy lower edge.
    body.moveTo(at(s, 0.12, 0.88));
    body.cubicTo(at(s, 0.02, 0.5), at(s, 0.3, 0.08), at(s, 0.55, 0.14));
    body.cubicTo(at(s, 0.8, 0.2), at(s, 0.98, 0.55), at(s, 0.88, 0.88));
    body.cubicTo(at(s, 0.7, 0.8), at(s, 0.6, 0.95), at(s, 0.5, 0.86));
    body.cubicTo(at(s, 0.4, 0.95), at(s, 0.3, 0.8), at(s, 0.12, 0.88));
    shaded(p, body, paint(QColor(96, 180, 54)), w);
    for (const auto &spot : {area(s, 0.3, 0.3, 0.1, 0.08), area(s, 0.62, 0.55, 0.12, 0.09),
                             area(s, 0.22, 0.6, 0.08, 0.07)})
        flat(p, ellipse(spot), QColor(60, 130, 40), 0);
    for (const qreal x : {0.48, 0.62}) {
        flat(p, ellipse(area(s, x, 0.28, 0.12, 0.16)), QColor(250, 240, 120), w * 0.7);
        // Each pupil is offset from its eye's corner by fixed shares, so it follows x and both
        // eyes look the same way.
        flat(p, ellipse(area(s, x + 0.04, 0.33, 0.05, 0.07)), QColor(20, 20, 20), 0);
    }
    // a wide grin, dripping
    QPainterPath mouth;
    mouth.moveTo(at(s, 0.44, 0.54));
    mouth.quadTo(at(s, 0.6, 0.58), at(s, 0.76, 0.5));
    mouth.quadTo(at(s, 0.64, 0.72), at(s, 0.44, 0.54));
    flat(p, mouth, QColor(40, 60, 20), w * 0.6);
    flat(p, ellipse(area(s, 0.6, 0.64, 0.05, 0.1)), QColor(170, 240, 90), 0);
}

// The bow already points right in these coordinates, so the ship is drawn without
// frontUpOrRight(), and a tall picture squeezes it instead of turning it. The long axis is x here,
// and the parts on deck are centred on the height 0.5.
void missileCruiser(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // wake behind the stern and the bow wave
    flat(p, polygon({at(s, 0.0, 0.3), at(s, 0.1, 0.36), at(s, 0.1, 0.64), at(s, 0.0, 0.7)}),
         QColor(210, 230, 240), 0);
    // The inner point at 0.92 lies under the hull, whose tip reaches 0.97, so the wave shows as
    // foam hugging the bow. Both pieces of foam therefore come before the hull.
    flat(p, polygon({at(s, 0.86, 0.24), at(s, 1.0, 0.5), at(s, 0.86, 0.76), at(s, 0.92, 0.5)}),
         QColor(210, 230, 240), 0);
    const QPainterPath hull = polygon({at(s, 0.06, 0.3), at(s, 0.72, 0.24), at(s, 0.97, 0.5),
                                       at(s, 0.72, 0.76), at(s, 0.06, 0.7)});
    shadow(p, hull, QPointF(w * 1.5, w * 1.5));
    shaded(p, hull, sidePaint(Side::Shared), w);
    line(p, at(s, 0.1, 0.5), at(s, 0.9, 0.5), sidePaint(Side::Shared).dark, w * 0.5);
    // superstructure with bridge, mast and radar
    shaded(p, rect(area(s, 0.38, 0.34, 0.2, 0.32), 2), paint(QColor(180, 184, 186)), w);
    flat(p, rect(area(s, 0.54, 0.38, 0.03, 0.24)), glass(), 0);
    line(p, at(s, 0.46, 0.2), at(s, 0.46, 0.8), outline(), w);
    flat(p, ellipse(area(s, 0.44, 0.42, 0.04, 0.16)), sideAccent(Side::Shared), w * 0.6);
    // missile launchers fore and aft, a gun on the bow
    rocketPod(p, area(s, 0.62, 0.36, 0.08, 0.28), 3, 2, steel(), w);
    rocketPod(p, area(s, 0.24, 0.34, 0.1, 0.32), 3, 3, steel(), w);
    rocketPod(p, area(s, 0.12, 0.38, 0.08, 0.24), 2, 2, steel(), w);
    // The radius is a share of the height, because the ship's beam runs along the height.
    turret(p, at(s, 0.79, 0.5), s.height() * 0.1, steel(), w);
    // Unlike in tank(), the barrel comes after the turret and lies visibly across its top.
    barrel(p, at(s, 0.8, 0.5), at(s, 0.9, 0.5), 1.2, w * 0.7);
}

} // namespace artwork::scenes
