/*
 * Paints the catalogue's pictures as vector drawings, mostly at positions given as shares of the
 * picture's size, so that one scene serves different sizes. Within a scene the order of calls is
 * the depth order: what is painted later covers what came before. Most vehicles pass through
 * frontUpOrRight(), which turns them in wide pictures; most buildings combine frontWall() with
 * building() and add details on top. The faction buttons reuse finished scenes through inset(),
 * and the link pointer and the editor's icons use fixed pixel coordinates. Pen and brush changes
 * stay on the painter unless a scene restores them.
 */
#include "tools/artwork/scenes.h"

#include "tools/artwork/style.h"

#include <QTransform>
#include <cmath>
#include <functional>

namespace artwork::scenes {

using namespace style;

namespace {

// ---- vehicles

// Vehicles are drawn front-up; in wide pictures the painter turns them to face right.
void frontUpOrRight(QPainter &p, QSizeF s, const std::function<void(QSizeF)> &draw)
{
    // A square picture counts as upright and is drawn unturned. The callback receives the size it
    // has to work in, which in the turned case is not the picture's own.
    if (s.width() <= s.height()) {
        draw(s);
        return;
    }
    p.save();
    // Moves the origin to the top right corner before turning, so that a local point (x, y) lands
    // at (width - y, x). The front edge y = 0 thus becomes the right edge. For a 78 by 44 picture
    // the scene works in 44 by 78, and a muzzle at y = 1.56 ends up at x = 76.44. With the two
    // calls swapped the shift would run downwards and the drawing would miss the picture.
    p.translate(s.width(), 0);
    p.rotate(90);
    draw(QSizeF(s.height(), s.width()));
    p.restore();
}

void vehicleShadow(QPainter &p, QRectF body, qreal w)
{
    // Both the offset and the corner radius are relative, the first to the outline width and the
    // second to the body, so the shadow keeps its look across picture sizes. Callers paint it
    // before tracks and hull, which then cover its inner part.
    shadow(p, rect(body, body.width() * 0.15), QPointF(w * 1.6, w * 1.2));
}

// Proportions of one tank, filled by position in the callers, so the order of the fields matters.
// In {Side::Gdi, 2, 0.27, 0.56, 0.02} on a 44 by 78 area the turret has radius 11.88 and its
// centre at y = 43.68, and the two barrels end at y = 1.56.
struct TankLook
{
    Side side;
    // One or two: the sideways offset in tank() is centred for these counts, and a third barrel
    // would sit off to one side.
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
    // The hull starts three quarters of a track's width in from the box, so it overlaps the inner
    // quarter of the tracks painted just before and no ground shows between them. With track =
    // 0.26 of the box, the hull is 1 - 2 * 0.195 = 0.61 of the box wide.
    const QRectF hull
        = box.adjusted(track * 0.75, box.height() * 0.03, -track * 0.75, -box.height() * 0.02);
    shaded(p, hullShape(hull, hull.width() * 0.22), sidePaint(look.side), w);
    line(p, QPointF(hull.left() + w * 2, hull.bottom() - hull.height() * 0.12),
         QPointF(hull.right() - w * 2, hull.bottom() - hull.height() * 0.12), sideAccent(look.side),
         w * 1.4);
    const QPointF centre = at(s, 0.5, look.turretAt);
    const qreal radius = s.width() * look.turretRadius;
    for (int i = 0; i < look.barrels; ++i) {
        // Two barrels sit at -0.375 and +0.375 of the turret radius. With radius 11.88 that is
        // about 4.5 units to either side of the middle.
        const qreal dx = look.barrels == 1 ? 0 : (i - 0.5) * radius * 0.75;
        // A barrel begins half a radius ahead of the turret's centre, and the turret painted
        // afterwards hides that end. The lower limit of 1.2 for the thickness takes effect when
        // the radius is below about 4.6, where 0.26 of it would be too thin to read.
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
    // The pods cover 0.10 to 0.36 and 0.64 to 0.90 of the width, mirror images about the middle.
    // They come after tank() because they lie on top of the tracks and the rear of the hull.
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
    // The flames start where tank() ends the barrels: at height 0.22, and at 0.5 plus or minus
    // 0.375 * 0.2, which is 0.425 and 0.575. A change of turret radius or muzzle position above
    // has to be repeated here. The tips fan outwards, from 0.42 to 0.356 and from 0.58 to 0.644.
    for (const qreal x : {0.42, 0.58})
        flame(p, at(s, x, 0.22), at(s, x + (x - 0.5) * 0.8, 0.0), s.width() * 0.22);
}

void artilleryShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // The box begins at 0.4 of the height, which leaves the front part of the picture free for the
    // gun that reaches up to 0.04.
    const QRectF box = area(s, 0.16, 0.4, 0.68, 0.56);
    vehicleShadow(p, box, w);
    tracks(p, box, box.width() * 0.26);
    shaded(p, hullShape(box.adjusted(box.width() * 0.2, 0, -box.width() * 0.2, 0), w * 2),
           sidePaint(Side::Nod), w);
    // the long gun with its muzzle brake, over a low shield
    barrel(p, at(s, 0.5, 0.6), at(s, 0.5, 0.04), s.width() * 0.12, w);
    // Painted after the barrel so that it caps the muzzle. The shield that follows covers 0.50 to
    // 0.72 and so hides the barrel's rear end at 0.6.
    flat(p, rect(area(s, 0.4, 0.02, 0.2, 0.07)), QColor(70, 70, 74), w);
    shaded(p, rect(area(s, 0.26, 0.5, 0.48, 0.22), w * 2), sidePaint(Side::Nod), w);
    line(p, at(s, 0.3, 0.66), at(s, 0.7, 0.66), sideAccent(Side::Nod), w * 1.2);
}

void stealthTankShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // half seen through: the cloak at work
    p.save();
    // The reduced opacity lets the ground show through tracks, hull and pods. It must not leak
    // into the dashed outline below, which is drawn at full strength, so restore() comes before
    // that.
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
    // Without this the polygon would be filled with whatever brush was set last and would hide the
    // tank it surrounds.
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({at(s, 0.5, 0.04), at(s, 0.84, 0.28), at(s, 0.84, 0.97),
                             at(s, 0.16, 0.97), at(s, 0.16, 0.28)}));
}

void troopCarrierShape(QPainter &p, QSizeF s)
{
    // Works from the outside in: shadow, tracks, hull, then the fittings that lie on the hull. The
    // hatch comes before the small gun, whose rear end at (0.5, 0.5) rests on it.
    const qreal w = outlineWidth(s);
    const QRectF box = area(s, 0.1, 0.08, 0.8, 0.86);
    vehicleShadow(p, box, w);
    tracks(p, box, box.width() * 0.24);
    const QRectF hull = area(s, 0.24, 0.08, 0.52, 0.86);
    shaded(p, hullShape(hull, hull.width() * 0.35), sidePaint(Side::Shared), w);
    // sloped front, roof hatches, rear door
    flat(p, rect(area(s, 0.3, 0.2, 0.4, 0.08)), glass(), w * 0.7);
    flat(p, ellipse(area(s, 0.33, 0.42, 0.34, 0.2)), steel().dark, w);
    barrel(p, at(s, 0.5, 0.5), at(s, 0.5, 0.3), 1.2, w * 0.7);
    flat(p, rect(area(s, 0.34, 0.76, 0.32, 0.14)), steel().dark, w);
    line(p, at(s, 0.5, 0.76), at(s, 0.5, 0.9), outline(), w * 0.6);
    line(p, at(s, 0.26, 0.68), at(s, 0.74, 0.68), sideAccent(Side::Shared), w * 1.4);
}

void rocketLauncherShape(QPainter &p, QSizeF s)
{
    // The cab's windscreen ends at 0.19 of the height and the launcher box begins at 0.38, so a
    // strip of hull stays visible between them. The box spans 0.22 to 0.78 of the width and
    // overhangs the hull, which covers 0.28 to 0.72.
    const qreal w = outlineWidth(s);
    const QRectF box = area(s, 0.12, 0.06, 0.76, 0.9);
    vehicleShadow(p, box, w);
    tracks(p, box, box.width() * 0.25);
    shaded(p, hullShape(area(s, 0.28, 0.06, 0.44, 0.9), s.width() * 0.08), sidePaint(Side::Gdi), w);
    // cab at the front with its windscreen, the launcher box behind it
    flat(p, rect(area(s, 0.3, 0.12, 0.4, 0.07)), glass(), w * 0.7);
    rocketPod(p, area(s, 0.22, 0.38, 0.56, 0.52), 4, 3, paint(QColor(200, 176, 100)), w);
}

void wheeledBody(QPainter &p, QSizeF s, Side side, int axles, qreal width, qreal wheelLength)
{
    const qreal w = outlineWidth(s);
    const QRectF box = area(s, (1 - width) / 2, 0.06, width, 0.9);
    vehicleShadow(p, box, w);
    wheels(p, box.adjusted(0, s.height() * 0.06, 0, -s.height() * 0.04), axles,
           s.height() * wheelLength, s.width() * 0.18);
    // The hull is set in by 0.13 of the picture's width while the wheels are 0.18 wide. Painted
    // last, it covers their inner part and leaves the outer part showing.
    shaded(p, hullShape(box.adjusted(s.width() * 0.13, 0, -s.width() * 0.13, 0), s.width() * 0.14),
           sidePaint(side), w);
}

void jeepShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // Has to come first, as it paints the hull that the windscreen, the seats and the gun are laid
    // on.
    wheeledBody(p, s, Side::Gdi, 2, 0.84, 0.22);
    // bonnet, windscreen, open seats and the mounted gun
    flat(p, rect(area(s, 0.3, 0.3, 0.4, 0.07)), glass(), w * 0.6);
    flat(p, rect(area(s, 0.3, 0.42, 0.4, 0.34), 1), sidePaint(Side::Gdi).dark, w * 0.6);
    barrel(p, at(s, 0.5, 0.62), at(s, 0.5, 0.36), 1.4, w * 0.7);
    flat(p, ellipse(area(s, 0.4, 0.56, 0.2, 0.14)), QColor(60, 60, 60), w * 0.6);
}

void buggyShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // The buggy builds its own base in place of wheeledBody(): its frame is 0.4 of the width, much
    // narrower than that hull, so the big wheels stand almost free beside it.
    const QRectF box = area(s, 0.08, 0.08, 0.84, 0.86);
    vehicleShadow(p, box, w);
    wheels(p, box, 2, s.height() * 0.24, s.width() * 0.24);
    // a narrow open frame with roll bars
    shaded(p, hullShape(area(s, 0.3, 0.1, 0.4, 0.8), s.width() * 0.12), sidePaint(Side::Nod), w);
    line(p, at(s, 0.3, 0.45), at(s, 0.7, 0.45), QColor(40, 40, 44), w * 1.6);
    line(p, at(s, 0.3, 0.62), at(s, 0.7, 0.62), QColor(40, 40, 44), w * 1.6);
    flat(p, ellipse(area(s, 0.4, 0.47, 0.2, 0.12)), QColor(50, 50, 54), w * 0.6);
    // Starts inside the dark ellipse painted just before, which serves as the gun's mount, and
    // points to the front.
    barrel(p, at(s, 0.5, 0.54), at(s, 0.5, 0.2), 1.3, w * 0.7);
    line(p, at(s, 0.34, 0.86), at(s, 0.66, 0.86), sideAccent(Side::Nod), w * 1.4);
}

void missileTruckShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    wheeledBody(p, s, Side::Nod, 3, 0.84, 0.15);
    flat(p, rect(area(s, 0.3, 0.1, 0.4, 0.16), 1), sidePaint(Side::Nod).light, w * 0.8);
    flat(p, rect(area(s, 0.33, 0.12, 0.34, 0.05)), glass(), w * 0.5);
    // The missile runs from its tail at 0.95 to its nose at 0.3, just behind the cab, which ends
    // at 0.26. It is painted last because it lies on top of the truck's bed.
    rocket(p, at(s, 0.5, 0.95), at(s, 0.5, 0.3), s.width() * 0.24, w * 0.8);
}

void bikeShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    shadow(p, rect(area(s, 0.3, 0.05, 0.4, 0.9), 3), QPointF(w * 1.5, w));
    // two wheels seen from above, the frame and the rider's helmet, a rocket pod on each side
    flat(p, rect(area(s, 0.42, 0.02, 0.16, 0.28), 2), QColor(38, 36, 34), w);
    // The wheels cover 0.02 to 0.30 and 0.70 to 0.98 of the height. The frame painted after them
    // covers 0.24 to 0.74, so it overlaps both and the bike looks joined.
    flat(p, rect(area(s, 0.42, 0.7, 0.16, 0.28), 2), QColor(38, 36, 34), w);
    line(p, at(s, 0.28, 0.22), at(s, 0.72, 0.22), QColor(50, 50, 54), w * 1.6);
    shaded(p, rect(area(s, 0.36, 0.24, 0.28, 0.5), 3), sidePaint(Side::Nod), w);
    rocketPod(p, area(s, 0.1, 0.38, 0.24, 0.28), 2, 1, paint(QColor(120, 40, 36)), w);
    rocketPod(p, area(s, 0.66, 0.38, 0.24, 0.28), 2, 1, paint(QColor(120, 40, 36)), w);
    // The helmet comes last, since the rider sits above the frame and the inner edges of the two
    // pods.
    shaded(p, ellipse(area(s, 0.34, 0.42, 0.32, 0.2)), paint(sideAccent(Side::Nod)), w);
}

void headquartersShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // Three axles need the short wheel length of 0.14. The cab at the front and the grey body
    // behind it are then painted over the hull this call leaves.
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
    // Six teeth at a spacing of 0.128 run from 0.18 to 0.82. The drum spans 0.12 to 0.88, so the
    // same margin of 0.06 is left at both ends.
    for (int i = 0; i < 6; ++i)
        line(p, at(s, 0.18 + i * 0.128, 0.05), at(s, 0.18 + i * 0.128, 0.17), outline(), w * 0.8);
    flat(p, rect(area(s, 0.3, 0.22, 0.4, 0.08)), glass(), w * 0.7);
    // the hopper heaped with glowing crystals
    const QRectF hopper = area(s, 0.28, 0.38, 0.44, 0.5);
    // The hopper is built in layers: a dark opening, then a darker green heap that starts 30
    // percent down, then the bright crystals. The heap's colour is derived from the crystals' own,
    // so the two change together.
    flat(p, rect(hopper, 1), QColor(70, 72, 70), w);
    flat(p, ellipse(hopper.adjusted(w, hopper.height() * 0.3, -w, -w)), crystalGreen().darker(150),
         0);
    // The cluster placed further back is painted first, and the lower, smaller one then overlaps
    // it as the nearer of the two.
    crystals(p, at(s, 0.42, 0.8), s.height() * 0.3, 3, w * 0.6);
    crystals(p, at(s, 0.6, 0.84), s.height() * 0.26, 2, w * 0.6);
}

void hovercraftShape(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // foam around the air cushion
    flat(p, rect(area(s, 0.02, 0.02, 0.96, 0.98), s.width() * 0.35), QColor(210, 230, 240), 0);
    // Second of three nested shapes. The foam reaches from 0.02 to 0.98 of the width, this dark
    // skirt from 0.06 to 0.94 and the hull from 0.14 to 0.86. Each leaves a rim of the one before,
    // so they have to be painted from the outside in.
    flat(p, rect(area(s, 0.06, 0.05, 0.88, 0.9), s.width() * 0.3), QColor(40, 40, 44), w);
    shaded(p, rect(area(s, 0.14, 0.1, 0.72, 0.8), s.width() * 0.22), sidePaint(Side::Shared), w);
    // bow ramp, bridge, cargo deck and the two fans at the stern
    flat(p, rect(area(s, 0.26, 0.1, 0.48, 0.08), 1), steel().dark, w * 0.7);
    flat(p, rect(area(s, 0.24, 0.24, 0.52, 0.12), 1), steel().light, w * 0.7);
    flat(p, rect(area(s, 0.3, 0.26, 0.4, 0.04)), glass(), 0);
    flat(p, rect(area(s, 0.26, 0.4, 0.48, 0.3)), QColor(100, 104, 100), w * 0.7);
    // The fans cover 0.18 to 0.46 and 0.54 to 0.82, mirrored about the middle.
    for (const qreal x : {0.18, 0.54}) {
        const QRectF fan = area(s, x, 0.72, 0.28, 0.24);
        flat(p, ellipse(fan), QColor(50, 50, 54), w);
        // The blades run between points set in by a fifth of the fan's size. Such a point lies 0.3
        // and 0.3 from the centre, and 0.09 + 0.09 = 0.18 is less than 0.25, so the cross stays
        // inside the ellipse.
        line(p, fan.topLeft() + QPointF(fan.width() * 0.2, fan.height() * 0.2),
             fan.bottomRight() - QPointF(fan.width() * 0.2, fan.height() * 0.2),
             QColor(150, 150, 156), w);
        line(p, fan.topRight() + QPointF(-fan.width() * 0.2, fan.height() * 0.2),
             fan.bottomLeft() + QPointF(fan.width() * 0.2, -fan.height() * 0.2),
             QColor(150, 150, 156), w);
    }
}

} // namespace

// ---- soldiers

namespace {
void soldierFigure(QPainter &p, QSizeF s, const Soldier &look)
{
    // Gives the figure the whole picture as its frame, starting at the origin. The soldier scenes
    // differ just in the three values of their look, so a change to the figure itself reaches them
    // together.
    soldier(p, QRectF(QPointF(0, 0), s), look);
}
} // namespace

void grenadier(QPainter &p, QSizeF s)
{
    soldierFigure(p, s, {Side::Gdi, Weapon::Grenade, QColor(172, 150, 90)});
}
void chemSprayer(QPainter &p, QSizeF s)
{
    soldierFigure(p, s, {Side::Nod, Weapon::Sprayer, QColor(96, 98, 106)});
}
void flamethrower(QPainter &p, QSizeF s)
{
    soldierFigure(p, s, {Side::Nod, Weapon::Flamer, QColor(136, 56, 50)});
}
void rifleman(QPainter &p, QSizeF s)
{
    soldierFigure(p, s, {Side::Shared, Weapon::Minigun, QColor(116, 128, 96)});
}
void engineer(QPainter &p, QSizeF s)
{
    soldierFigure(p, s, {Side::Shared, Weapon::Tools, QColor(206, 196, 170)});
}
void commando(QPainter &p, QSizeF s)
{
    soldierFigure(p, s, {Side::Shared, Weapon::Silenced, QColor(62, 72, 62)});
}
void rocketSoldier(QPainter &p, QSizeF s)
{
    soldierFigure(p, s, {Side::Shared, Weapon::Launcher, QColor(140, 128, 100)});
}

// ---- vehicles

void mammothTank(QPainter &p, QSizeF s)
{
    // The shape has to use r, the size handed to the callback, and not s. This picture is 78 by 44
    // in the catalogue, so r is 44 by 78 here; shares taken from s would put the parts outside the
    // turned area. The other vehicle wrappers work the same way.
    frontUpOrRight(p, s, [&](QSizeF r) { mammothShape(p, r); });
}
void desertJeep(QPainter &p, QSizeF s)
{
    // The catalogue's 24 by 34 is taller than wide, so this one stays front-up and r equals s.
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
    // At 34 by 32 the picture is just wide enough to be turned, so the tank faces right.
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
    // Drawn from 82 by 42 as a 42 by 82 scene, bow up. After the turn the bow ramp is at the right
    // and the fans are at the left.
    frontUpOrRight(p, s, [&](QSizeF r) { hovercraftShape(p, r); });
}

// Seen from the side, so it is drawn directly in the picture's own size without frontUpOrRight():
// its 42 by 34 picture is wider than high and would otherwise lay the creature on its side.
void viceroid(QPainter &p, QSizeF s)
{
    // a creature seen from the side: a slimy green body, eyes, and an acid puddle
    const qreal w = outlineWidth(s);
    // Partly transparent, so the backdrop shows through the puddle. It comes first because the
    // body stands in it.
    flat(p, ellipse(area(s, 0.08, 0.78, 0.84, 0.18)), QColor(120, 200, 70, 170), 0);
    QPainterPath body;
    // One closed outline of four curves that begins and ends at (0.12, 0.88). The first two form
    // the back and the head, the last two run back along the bottom and give it its wavy edge.
    body.moveTo(at(s, 0.12, 0.88));
    body.cubicTo(at(s, 0.02, 0.5), at(s, 0.3, 0.08), at(s, 0.55, 0.14));
    body.cubicTo(at(s, 0.8, 0.2), at(s, 0.98, 0.55), at(s, 0.88, 0.88));
    body.cubicTo(at(s, 0.7, 0.8), at(s, 0.6, 0.95), at(s, 0.5, 0.86));
    body.cubicTo(at(s, 0.4, 0.95), at(s, 0.3, 0.8), at(s, 0.12, 0.88));
    shaded(p, body, paint(QColor(96, 180, 54)), w);
    for (const auto &spot : {area(s, 0.3, 0.3, 0.1, 0.08), area(s, 0.62, 0.55, 0.12, 0.09),
                             area(s, 0.22, 0.6, 0.08, 0.07)})
        flat(p, ellipse(spot), QColor(60, 130, 40), 0);
    // The pupil is placed relative to its eye, 0.04 further right and 0.05 lower, so moving an eye
    // in this list takes its pupil along.
    for (const qreal x : {0.48, 0.62}) {
        flat(p, ellipse(area(s, x, 0.28, 0.12, 0.16)), QColor(250, 240, 120), w * 0.7);
        flat(p, ellipse(area(s, x + 0.04, 0.33, 0.05, 0.07)), QColor(20, 20, 20), 0);
    }
    // a wide grin, dripping
    QPainterPath mouth;
    mouth.moveTo(at(s, 0.44, 0.54));
    mouth.quadTo(at(s, 0.6, 0.58), at(s, 0.76, 0.5));
    mouth.quadTo(at(s, 0.64, 0.72), at(s, 0.44, 0.54));
    flat(p, mouth, QColor(40, 60, 20), w * 0.6);
    // The drip begins at 0.64, where the middle of the mouth is still open, and comes after the
    // mouth so that it hangs over the lower lip.
    flat(p, ellipse(area(s, 0.6, 0.64, 0.05, 0.1)), QColor(170, 240, 90), 0);
}

// Laid out with the bow to the right from the start, unlike the vehicles that are turned. A
// picture higher than wide would squeeze the ship and not turn it.
void missileCruiser(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // wake behind the stern and the bow wave
    flat(p, polygon({at(s, 0.0, 0.3), at(s, 0.1, 0.36), at(s, 0.1, 0.64), at(s, 0.0, 0.7)}),
         QColor(210, 230, 240), 0);
    // An arrow shape with its outer tip at 1.0 and its notch at 0.92. The hull painted later
    // reaches 0.97 and covers the notch, which leaves foam along both sides of the bow.
    flat(p, polygon({at(s, 0.86, 0.24), at(s, 1.0, 0.5), at(s, 0.86, 0.76), at(s, 0.92, 0.5)}),
         QColor(210, 230, 240), 0);
    const QPainterPath hull = polygon({at(s, 0.06, 0.3), at(s, 0.72, 0.24), at(s, 0.97, 0.5),
                                       at(s, 0.72, 0.76), at(s, 0.06, 0.7)});
    shadow(p, hull, QPointF(w * 1.5, w * 1.5));
    // Wake, bow wave and shadow have to be down before this, and the deck fittings follow it.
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
    turret(p, at(s, 0.79, 0.5), s.height() * 0.1, steel(), w);
    barrel(p, at(s, 0.8, 0.5), at(s, 0.9, 0.5), 1.2, w * 0.7);
}

// ---- buildings

namespace {

// The front wall of a building standing on the ground line near the bottom of the picture.
QRectF frontWall(QSizeF s, qreal left, qreal width, qreal height, qreal ground = 0.93)
{
    // The ground share is the wall's lower edge, so the top is ground minus height. With the
    // default ground and a height of 0.34 the wall reaches from 0.59 to 0.93. A smaller ground
    // value moves a building up the picture, which makes it stand further back.
    return area(s, left, ground - height, width, height);
}

// Paints a complete box-shaped house in one go: slab, body, then the mark. Callers add doors,
// windows and stripes afterwards, because this call would paint over them. Things meant to stand
// behind the house have to be painted before it. Without an owner argument the mark is the one for
// Side::Shared.
void building(QPainter &p, QSizeF s, QRectF front, qreal depth, const Paint &wall,
              const Paint &roof, Side owner = Side::Shared)
{
    const qreal w = outlineWidth(s);
    // The slab sticks out by three outline widths at either side and begins one outline width
    // above the wall's lower edge. The body painted next covers that overlap, so no gap shows at
    // the foot of the wall.
    foundation(p, QRectF(front.left() - w * 3, front.bottom() - w, front.width() + w * 6, w * 3),
               depth + w * 4, w);
    block(p, {front, depth, wall, roof}, w);
    // the owner's mark high on the front wall, at its right
    const qreal size = std::min(front.height() * 0.3, front.width() * 0.16);
    // The size is the smaller of 30 percent of the wall's height and 16 percent of its width, so
    // the mark fits low and narrow walls alike. On the weapons factory's hall, about 109 by 66
    // units, that is min(19.8, 17.5) = 17.5, with the centre 14 units in from the right and 13
    // below the top.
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
    // Ground 0.62 in place of the default 0.93 puts the tower behind the hall: it spans 0.12 to
    // 0.62 of the height, and the hall, whose front starts at 0.59, is painted over its foot.
    building(p, s, frontWall(s, 0.56, 0.26, 0.5, 0.62), s.width() * 0.14, concrete(), concrete());
    windowRow(p, area(s, 0.56, 0.18, 0.26, 0.04), 3, w);
    windowRow(p, area(s, 0.56, 0.28, 0.26, 0.04), 3, w);
    windowRow(p, area(s, 0.56, 0.38, 0.26, 0.04), 3, w);
    const QRectF hall = frontWall(s, 0.06, 0.76, 0.34);
    building(p, s, hall, s.width() * 0.2, wall, paint(QColor(120, 112, 90)), Side::Gdi);
    // Four glass triangles, each a quarter of the hall wide with its peak in the middle. On the
    // 144 by 194 picture a tooth is about 27 units wide and 12 high. They stand on the hall's
    // upper edge and are painted after it, so they cover part of the flat roof.
    for (int i = 0; i < 4; ++i) {
        const qreal x = hall.left() + i * hall.width() / 4;
        flat(p,
             polygon({QPointF(x, hall.top()),
                      QPointF(x + hall.width() / 8, hall.top() - s.height() * 0.06),
                      QPointF(x + hall.width() / 4, hall.top())}),
             glass(), w);
    }
    const QRectF gate(hall.left() + hall.width() * 0.2, hall.top() + hall.height() * 0.3,
                      hall.width() * 0.6, hall.height() * 0.7);
    // The negative height term pulls the lower edge up, which leaves a band from five outline
    // widths above the gate to half a width below its top. The door comes next and covers that
    // small overlap, so the stripes meet it without a gap.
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
    // The glow lies behind the mast and the emitter on top of it. The mast in turn comes before
    // the house, whose roof can then hide its foot.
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
    // Painted last, since the dish stands in front of the roof and the mast.
    dish(p, at(s, 0.3, 0.52), s.width() * 0.16, w);
}

void barracks(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a round-roofed hut with the faction's flag beside it and sandbags before the door
    flag(p, at(s, 0.64, 0.7), s.height() * 0.56, sideAccent(Side::Gdi), w);
    const QRectF hut = area(s, 0.08, 0.6, 0.7, 0.32);
    // The adjustments shrink the hut's rectangle to a strip from one outline width above its lower
    // edge to two below it, the same slab that building() lays under its walls.
    foundation(p, hut.adjusted(-w * 3, hut.height() - w, w * 3, w * 2), s.width() * 0.2, w);
    const QPointF back = receding(s.width() * 0.22);
    QPainterPath roof;
    roof.moveTo(hut.bottomLeft());
    // The ellipse is twice as high as the hut, so its centre lies on the ground line and its upper
    // half fills the hut exactly. Starting at 180 degrees and sweeping -180 goes from the left
    // foot over the top to the right foot.
    roof.arcTo(QRectF(hut.left(), hut.top(), hut.width(), hut.height() * 2), 180, -180);
    roof.lineTo(hut.bottomRight() + back);
    // The same arch, shifted back, is followed in the opposite direction. The outline thus
    // encloses the strip between the front and the rear arch, which is the curved roof.
    roof.arcTo(QRectF(hut.left(), hut.top(), hut.width(), hut.height() * 2).translated(back), 0,
               180);
    roof.closeSubpath();
    shaded(p, roof, paint(QColor(120, 128, 86)), w);
    QPainterPath end;
    // The front arch on its own, closed along the ground. It is painted over the roof, so the two
    // edges coincide and the hut gets its face.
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
    windowRow(p,
              QRectF(hut.right() - hut.width() * 0.35, hut.top() + hut.height() * 0.42,
                     hut.width() * 0.3, hut.height() * 0.14),
              1, w);
    // The sacks are 0.10 wide at a spacing of 0.09, so neighbours overlap slightly and no wall
    // shows between them. They come last as they lie in front of the door.
    for (int i = 0; i < 3; ++i)
        shaded(p, rect(area(s, 0.04 + i * 0.09, 0.88, 0.1, 0.06), 2), paint(QColor(176, 156, 104)),
               w);
}

void rocketTower(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a tall concrete tower carrying a rocket pod
    building(p, s, frontWall(s, 0.16, 0.56, 0.14), s.width() * 0.2, concrete(), concrete());
    // The shaft ends at 0.82 while the base's front begins at 0.79. Painted after the base, it
    // overlaps the front by 0.03 and appears to grow out of it.
    block(p, {area(s, 0.28, 0.3, 0.32, 0.52), s.width() * 0.14, concrete(), concrete()}, w);
    line(p, at(s, 0.28, 0.4), at(s, 0.6, 0.4), sideAccent(Side::Gdi), w * 2);
    rocketPod(p, area(s, 0.12, 0.1, 0.64, 0.18), 2, 3, sidePaint(Side::Gdi), w);
    // Three rockets at 0.24, 0.44 and 0.64 of the width, from 0.12 up to 0.04. Their lower ends
    // overlap the pod, whose top is at 0.10, so they look pushed into it.
    for (int i = 0; i < 3; ++i)
        rocket(p, at(s, 0.24 + i * 0.2, 0.12), at(s, 0.24 + i * 0.2, 0.04), s.width() * 0.08,
               w * 0.6);
}

void guardTower(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a lookout cabin on stilts with its machine gun over the parapet
    foundation(p, QRectF(at(s, 0.12, 0.9), QSizeF(s.width() * 0.62, w * 3)), s.width() * 0.2, w);
    // The legs start at 0.44 of the height, above the cabin's lower edge at 0.48, and the cabin is
    // painted later. That hides their upper ends and the joint.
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
    // Starts within the dark opening painted before it and ends at 0.02, outside the cabin's left
    // edge at 0.12, so the gun sticks out towards the left.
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
    // Each dash covers 0.07 of the line's length and the next starts 0.15 on, which leaves gaps of
    // 0.08. The last one runs from 0.83 to 0.90.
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
    // The cabin sits on the tower's upper edge and is three outline widths wider on both sides, so
    // it has to follow the tower to cover its top.
    block(p,
          {QRectF(tower.left() - w * 3, tower.top() - s.height() * 0.1, tower.width() + w * 6,
                  s.height() * 0.1),
           s.width() * 0.06, paint(glass()), sidePaint(Side::Nod)},
          w);
    // a cargo plane parked on the apron, seen from above: fuselage, wings, tailplane
    const Paint hullPaint = sidePaint(Side::Nod);
    QPainterPath plane;
    // The plane is first collected as one path from fuselage, wings and tailplane. Shadow and
    // shading are then applied once to the whole, so the parts do not cast shadows on one another.
    plane.addRoundedRect(area(s, 0.06, 0.24, 0.52, 0.07), s.height() * 0.035, s.height() * 0.035);
    plane.addPolygon(QPolygonF({at(s, 0.28, 0.27), at(s, 0.24, 0.04), at(s, 0.3, 0.04),
                                at(s, 0.38, 0.27), at(s, 0.3, 0.5), at(s, 0.24, 0.5)}));
    plane.addPolygon(QPolygonF({at(s, 0.1, 0.27), at(s, 0.07, 0.16), at(s, 0.1, 0.16),
                                at(s, 0.15, 0.27), at(s, 0.1, 0.38), at(s, 0.07, 0.38)}));
    plane.setFillRule(Qt::WindingFill); // overlapping parts are one body, not holes
    // Merging removes the edges inside the overlaps; otherwise the outline would run across the
    // fuselage where the wings cross it.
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
    // A thinner grey line over the thick dark one leaves a dark rim on both sides, which is how
    // lines with an outline are made here.
    line(p, at(s, 0.5, 0.36), at(s, 0.5, 0.08), QColor(90, 90, 96), w * 1.2);
    // Each step is 0.14 high, stands on the top of the one below and is 0.1 narrower on both
    // sides. Step 0 covers 0.06 to 0.86 of the width and 0.79 to 0.93 of the height, step 3 covers
    // 0.36 to 0.56 and 0.37 to 0.51. Going upwards lets each step cover part of the roof below it.
    // The spire's foot at 0.36 meets the top step.
    for (int step = 0; step < 4; ++step) {
        const qreal inset = step * 0.1;
        building(p, s, frontWall(s, 0.06 + inset, 0.8 - 2 * inset, 0.14, 0.93 - step * 0.14),
                 s.width() * (0.2 - step * 0.03), stone, paint(QColor(110, 40, 40)));
    }
    // At 0.17 the gate is higher than one step, so it reaches into the second one. It has to be
    // painted after the whole pyramid.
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
    // Upper ends of the four fingers as shares of the height. They are used twice: for the fingers
    // themselves and for the lines drawn between them further down.
    const qreal fingerTops[] = {0.12, 0.05, 0.07, 0.14};
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(area(s, 0.24 + i * 0.12, fingerTops[i], 0.12, 0.4 - fingerTops[i]),
                            round, round);
    // The palm begins at 0.3 and the fingers reach down to 0.4, so they overlap and merge into one
    // shape. The wrist overlaps the palm in the same way, from 0.56 to 0.60.
    hand.addRoundedRect(area(s, 0.24, 0.3, 0.48, 0.3), round, round);
    hand.addRect(area(s, 0.3, 0.56, 0.36, 0.08)); // the wrist
    QTransform thumb;
    // The thumb is built around its own origin, turned there and then moved to its joint at the
    // palm's left edge. Its length and thickness are both taken from the picture's width, so the
    // turn does not distort it in a picture that is twice as high as wide.
    thumb.translate(s.width() * 0.27, s.height() * 0.5);
    thumb.rotate(-40);
    hand.addPath(thumb.map(rect(
        QRectF(-s.width() * 0.24, -s.width() * 0.065, s.width() * 0.28, s.width() * 0.13), round)));
    hand.setFillRule(Qt::WindingFill); // overlapping parts are one body, not holes
    shaded(p, hand.simplified(), bronze, w);
    // Merging the hand removed the borders between the fingers, so they are drawn again at 0.36,
    // 0.48 and 0.60 of the width. A line starts 0.06 below the tip of the finger to its right,
    // which leaves the rounded ends free.
    for (int i = 1; i < 4; ++i)
        line(p, at(s, 0.24 + i * 0.12, fingerTops[i] + 0.06), at(s, 0.24 + i * 0.12, 0.36),
             bronze.dark, w);
    line(p, at(s, 0.3, 0.46), at(s, 0.5, 0.44), bronze.dark, w * 0.8);
    // The band covers the wrist from 0.60 to 0.64 and hides where the hand ends above the
    // barracks, whose front starts at 0.65.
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
    // The right half of the needle is painted over in a darker tone, from the centre line
    // outwards, which gives it an edge between a lit and a shaded face.
    flat(p, polygon({at(s, 0.5, 0.16), at(s, 0.6, 0.16), at(s, 0.7, 0.84), at(s, 0.5, 0.84)}),
         QColor(40, 38, 44), w);
    line(p, at(s, 0.44, 0.3), at(s, 0.42, 0.78), sideAccent(Side::Nod), w * 1.2);
    glow(p, at(s, 0.5, 0.1), s.width() * 0.34, QColor(255, 40, 30, 200));
    // The crystal reaches down to 0.18 and the needle starts at 0.16, so the crystal covers the
    // needle's flat top. The glow has to be painted before both can be seen against it.
    flat(p, polygon({at(s, 0.5, 0.0), at(s, 0.6, 0.1), at(s, 0.5, 0.18), at(s, 0.4, 0.1)}),
         QColor(255, 90, 70), w);
}

void gunTurret(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a round concrete emplacement with an armoured turret and a long gun
    cylinder(p, area(s, 0.14, 0.5, 0.62, 0.4), concrete(), w);
    // The order is base, dome, gun: the dome covers the rear of the base's top, and the barrel
    // then starts on the dome and leaves it at the lower left.
    dome(p, area(s, 0.26, 0.34, 0.38, 0.28), sidePaint(Side::Nod), w);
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
    // A slanted ramp that carries the missiles. It comes after the bunker and before them.
    shaded(p, polygon({at(s, 0.26, 0.62), at(s, 0.68, 0.2), at(s, 0.78, 0.3), at(s, 0.4, 0.66)}),
           steel(), w);
    for (int i = 0; i < 3; ++i)
        rocket(p, at(s, 0.28 + i * 0.06, 0.58 + i * 0.01), at(s, 0.62 + i * 0.06, 0.06 + i * 0.06),
               s.height() * 0.1, w * 0.7);
}

void bioLab(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a laboratory under a glass dome, with glowing green vats
    const QRectF front = frontWall(s, 0.08, 0.62, 0.3);
    // The dome ends at 0.64 and the front wall starts at 0.63. The building is painted later, so
    // it hides the dome's lower rim and the dome seems to rise from behind it.
    dome(p, area(s, 0.16, 0.34, 0.5, 0.3), paint(QColor(150, 210, 200)), w);
    // The ribs stand 0.12 apart at the foot and 0.10 apart at the top. Drawing them closer
    // together upwards makes the glass look curved.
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
        const QRectF vat = area(s, 0.4 + i * 0.14, 0.7, 0.1, 0.2);
        // The glow is laid around the vat's centre first, so that just the light outside the vat
        // remains visible once the cylinder covers the middle.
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
    // Uses the top 14 percent of the wall and has to follow building(), which would otherwise
    // cover it.
    hazardStripes(p, QRectF(front.left(), front.top(), front.width(), front.height() * 0.14), w);
    door(p,
         QRectF(front.left() + front.width() * 0.2, front.bottom() - front.height() * 0.6,
                front.width() * 0.6, front.height() * 0.6),
         w);
    const QColor yellow(236, 190, 40);
    // The mast stands at 0.72 of the width and the jib crosses it near the top, from 0.2 to 0.92.
    // The box on the short right arm acts as the counterweight, and the cable hangs from the long
    // left arm at 0.3.
    lattice(p, at(s, 0.72, 0.9), at(s, 0.72, 0.12), s.width() * 0.07, yellow, w * 0.7);
    lattice(p, at(s, 0.2, 0.14), at(s, 0.92, 0.14), s.width() * 0.05, yellow, w * 0.7);
    flat(p, rect(area(s, 0.74, 0.1, 0.14, 0.1)), yellow.darker(120), w);
    line(p, at(s, 0.3, 0.16), at(s, 0.3, 0.44), outline(), w);
    // The hook ends at 0.47, just over the beam whose upper edge is at 0.46, so crane and beam
    // look connected.
    line(p, at(s, 0.28, 0.44), at(s, 0.32, 0.47), outline(), w * 1.5);
    // the frame of the next building
    flat(p, rect(area(s, 0.18, 0.46, 0.3, 0.04)), steel().base, w);
    line(p, at(s, 0.2, 0.5), at(s, 0.2, 0.6), steel().dark, w * 1.5);
    line(p, at(s, 0.46, 0.5), at(s, 0.46, 0.6), steel().dark, w * 1.5);
    // A separate slab for the crane, painted after the mast so that it covers the mast's lower end
    // at 0.9.
    foundation(p, QRectF(at(s, 0.62, 0.9), QSizeF(s.width() * 0.2, w * 3)), s.width() * 0.1, w);
}

namespace {

// An open-ended spanner, lying along the x axis and centred on the origin.
QPainterPath spanner(qreal length)
{
    // For a length of 100 the head has radius 20 and its centre at x = 30, the shaft runs from -50
    // to 30, and the whole spans -50 to 50. It is therefore centred on the origin, which lets
    // callers turn it in place before moving it.
    const qreal head = length * 0.2;
    QPainterPath shape
        = rect(QRectF(-length / 2, -length * 0.07, length - head, length * 0.14), length * 0.07);
    shape.addEllipse(QPointF(length / 2 - head, 0), head, head);
    QPainterPath jaw = rect(QRectF(length / 2 - head * 0.9, -head * 0.38, head * 2, head * 0.76));
    shape.setFillRule(Qt::WindingFill);
    // Shaft and head are merged before the jaw is cut, so no inner edges remain. The jaw runs from
    // x = 32 to 72 for a length of 100, well past the head's end at 50, which leaves the spanner
    // open at the end and not with a hole in it.
    return shape.simplified().subtracted(jaw);
}

} // namespace

void repairBay(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // an open repair pad with a spanner sign and two robot arms, a workshop behind
    const QRectF hall = frontWall(s, 0.14, 0.7, 0.22, 0.5);
    // The hall stands on a ground line of 0.5, behind the pad that begins at 0.62, and so has to
    // be painted before it.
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
    // Qt applies the transform called last to the shape first: the spanner is turned about its own
    // middle and then moved to the middle of the sign. Turning by -45 degrees points the head to
    // the upper right.
    onSign.translate(sign.center().x(), sign.center().y());
    onSign.rotate(-45);
    flat(p, onSign.map(spanner(sign.height() * 0.95)), QColor(240, 196, 36), w * 0.6);
    const QPainterPath pad
        = polygon({at(s, 0.04, 0.9), at(s, 0.7, 0.9), at(s, 0.96, 0.62), at(s, 0.3, 0.62)});
    flat(p, pad, concrete().base, w);
    hazardStripes(p, area(s, 0.06, 0.9, 0.64, 0.04), w);
    // a spanner painted large on the pad, squashed as the pad lies flat
    QTransform slant;
    // Read from the bottom up: the spanner is turned, then flattened to half its height, then
    // moved onto the pad. Flattening has to follow the turn because it stands for the slanted view
    // of the ground. The other way round, the spanner would merely become thinner and keep its
    // full slant.
    slant.translate(s.width() * 0.5, s.height() * 0.76);
    slant.scale(1, 0.5);
    slant.rotate(-20);
    flat(p, slant.map(spanner(s.width() * 0.6)), QColor(240, 196, 36), w * 0.8);
    // Two mirrored tasks for one formula: the forearm goes 40 percent of the way towards the
    // middle, so the left arm reaches from 0.14 to 0.284 and the right one from 0.80 to 0.68.
    for (const qreal x : {0.14, 0.8}) {
        line(p, at(s, x, 0.82), at(s, x, 0.56), outline(), w * 4);
        line(p, at(s, x, 0.82), at(s, x, 0.56), QColor(236, 190, 40), w * 2.2);
        // Outline and colour of the forearm follow the finished upright, so the forearm lies over
        // the elbow. The dark line is wider than the yellow one by 1.7 outline widths, which
        // leaves a rim on both sides.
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
    // The pipe joins the two tanks and is drawn twice, dark and then light, for its outline. It
    // follows the tanks as it runs in front of them.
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
    // The heaps are 0.09 apart, and the middle one stands 0.04 higher, so they do not line up in a
    // row. They are painted last, in front of the hall.
    for (int i = 0; i < 3; ++i)
        crystals(p, at(s, 0.72 + i * 0.09, 0.92 - (i % 2) * 0.04), s.height() * 0.12, 3, w * 0.7);
}

namespace {

void turbine(QPainter &p, QRectF body, qreal w)
{
    cylinder(p, body, steel(), w);
    // Three bands at a quarter, half and three quarters of the height, moved down by 0.16 of the
    // width. For a body of 23 by 60.5 units they lie about 18.8, 33.9 and 49 below its top.
    for (int i = 1; i < 4; ++i) {
        const qreal y = body.top() + body.height() * i / 4.0 + body.width() * 0.16;
        line(p, QPointF(body.left() + w, y), QPointF(body.right() - w, y), steel().dark, w * 0.8);
    }
}

// Paints a power plant for an even number of turbines; its callers pass 4 and 2. Rows are filled
// in pairs, so an odd count would still produce a full last row, while the number of small lights
// at the end follows the count itself.
void powerStation(QPainter &p, QSizeF s, int turbines)
{
    const qreal w = outlineWidth(s);
    // turbines in rows of two behind the generator house (the back row higher and further
    // right), a lightning sign on its front
    const QRectF front = frontWall(s, 0.08, 0.64, 0.34);
    // The row count is rounded up and walked backwards, so the rear row is painted first and the
    // front one overlaps it. Four turbines give rows 1 and 0, two give row 0 alone. Each row
    // further back is shifted by 0.08 to the right and upwards.
    for (int row = (turbines + 1) / 2 - 1; row >= 0; --row) {
        for (int i = 0; i < 2; ++i)
            turbine(p, area(s, 0.16 + i * 0.3 + row * 0.08, 0.28 - row * 0.08, 0.24, 0.42), w);
    }
    // The house comes after the turbines, whose front row reaches down to 0.70, while its front
    // wall begins at 0.59. It therefore hides their lower ends.
    building(p, s, front, s.width() * 0.26, sidePaint(Side::Shared), concrete());
    // The sign takes 8 to 38 percent of the wall's width and the door 60 to 88 percent, so they
    // stay apart.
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
        // The middle tank starts 0.06 lower and is shorter by the same amount, so the three tanks
        // differ in height but share a lower edge at 0.86.
        const QRectF tank
            = area(s, 0.1 + i * 0.26, 0.3 + (i % 2) * 0.06, 0.22, 0.56 - (i % 2) * 0.06);
        cylinder(p, tank, concrete(), w);
        const QRectF window(tank.center().x() - tank.width() * 0.12,
                            tank.top() + tank.height() * 0.3, tank.width() * 0.24,
                            tank.height() * 0.5);
        flat(p, rect(window), QColor(30, 40, 30), w * 0.6);
        // The top of the green area is moved down inside the window by 20, 40 and 60 percent of
        // its height, so the tanks from left to right look 80, 60 and 40 percent full.
        flat(p, rect(window.adjusted(0, window.height() * (0.2 + i * 0.2), 0, 0)), crystalGreen(),
             0);
    }
}

void techCentre(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a wide hall under a great blue dome, aerials on top
    const QRectF front = frontWall(s, 0.06, 0.7, 0.28);
    // The aerials and the red light come before the dome, so the dome would cover whatever reaches
    // into it.
    line(p, at(s, 0.66, 0.3), at(s, 0.66, 0.08), outline(), w * 1.5);
    line(p, at(s, 0.72, 0.32), at(s, 0.74, 0.14), outline(), w * 1.2);
    glow(p, at(s, 0.66, 0.08), s.width() * 0.03, QColor(255, 60, 40, 230));
    dome(p, area(s, 0.14, 0.34, 0.6, 0.36), paint(QColor(90, 140, 210)), w);
    // The ribs meet the ground at 0.29, 0.44 and 0.59 and lean towards the dome's middle at 0.44,
    // ending at 0.32, 0.44 and 0.56. Their feet at 0.70 are hidden by the building, whose front
    // starts at 0.65 and which is painted next.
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
    lattice(p, at(s, 0.45, 0.66), at(s, 0.45, 0.38), s.width() * 0.1, steel().base, w * 0.7);
    // The dish follows the mast and covers its upper end. The building comes after both, so the
    // mast seems to stand on or behind its roof.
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
    // With its ground line at 0.42 the hangar stays behind the pad, which begins at 0.52.
    building(p, s, hangar, s.width() * 0.16, sidePaint(Side::Shared), concrete());
    door(p,
         hangar.adjusted(hangar.width() * 0.15, hangar.height() * 0.3, -hangar.width() * 0.15, 0),
         w);
    const QRectF pad = area(s, 0.04, 0.52, 0.92, 0.42);
    flat(p, ellipse(pad), concrete().base, w);
    // A smaller dark ellipse over the concrete one, set in by 8 percent on each side, leaves the
    // pale rim of the pad.
    flat(p,
         ellipse(pad.adjusted(pad.width() * 0.08, pad.height() * 0.08, -pad.width() * 0.08,
                              -pad.height() * 0.08)),
         QColor(70, 72, 76), w * 0.6);
    const QPointF c = pad.center();
    const qreal hx = pad.width() * 0.1;
    const qreal hy = pad.height() * 0.22;
    // The H is made of two uprights and one crossbar about the pad's centre. On the 96 by 144
    // picture it is about 17.7 units wide and 26.6 high. It has to be painted before the
    // helicopter, which may cover part of it.
    for (const qreal dx : {-hx, hx})
        line(p, c + QPointF(dx, -hy), c + QPointF(dx, hy), QColor(240, 240, 230), w * 2.2);
    line(p, c - QPointF(hx, 0), c + QPointF(hx, 0), QColor(240, 240, 230), w * 2.2);
    // helicopter hovering over the pad: body, tail boom and rotor
    const QPointF heli = at(s, 0.4, 0.3);
    // Position comes from width and height, but the body's two measures are both taken from the
    // width, so its shape does not depend on the picture's proportions.
    const QPainterPath body = ellipse(QRectF(heli - QPointF(s.width() * 0.1, s.width() * 0.14),
                                             QSizeF(s.width() * 0.2, s.width() * 0.28)));
    // The large offset is what makes the helicopter hover: from its place at (0.40, 0.30) the
    // shadow is moved to (0.48, 0.64), onto the pad. A small offset would make it look parked on
    // the hangar.
    shadow(p, body, QPointF(s.width() * 0.08, s.height() * 0.34));
    // The tail boom starts at the helicopter's centre and is painted before the body, which hides
    // that end.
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
    // Two lines at right angles, each running through the hub to both sides, give four blades. The
    // vertical part is reduced to 0.8 so that the rotor looks slightly tilted: at 20 degrees and a
    // radius of 30.7 the tip lies 28.9 across and 8.4 down. It is painted last, above the body.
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
    // The cross is made of two bars centred on the sign, this one 24 by 76 percent of its size and
    // the next 72 by 28 percent. They are given no outline, because one would draw lines across
    // the place where they overlap.
    flat(p,
         rect(QRectF(sign.center().x() - sign.width() * 0.12, sign.top() + sign.height() * 0.12,
                     sign.width() * 0.24, sign.height() * 0.76)),
         green, 0);
    flat(p,
         rect(QRectF(sign.left() + sign.width() * 0.14, sign.center().y() - sign.height() * 0.14,
                     sign.width() * 0.72, sign.height() * 0.28)),
         green, 0);
    // Runs from the sign's lower edge at 0.39 to the top of the front wall at 0.47, at the sign's
    // centre of 0.43, so the sign does not float above the roof.
    line(p, at(s, 0.43, 0.39), at(s, 0.43, 0.47), outline(), w * 1.2);
}

// ---- barriers

void picketFence(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // pointed wooden slats on two rails, receding a little to the upper right
    const Paint wood = paint(QColor(168, 118, 64));
    const QPointF back = receding(s.width() * 0.3);
    for (int i = 0; i < 7; ++i) {
        const qreal x = s.width() * (0.06 + i * 0.12);
        // Dividing by 6 spreads the rise over the seven slats: the first stays where it is and the
        // last gets all of it. The sideways shift is reduced to 40 percent, which keeps the last
        // slat inside the picture.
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
    // The rails climb by the same total amount as the slats, so they stay parallel to the tops.
    // They are painted after the slats and thus run in front of them.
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
        // Eight barbs per strand, from 0.10 to 0.94 at a spacing of 0.12. Each is a small cross of
        // two strokes.
        for (qreal x = 0.1; x < 0.95; x += 0.12) {
            line(p, at(s, x - 0.02, y - 0.04), at(s, x + 0.02, y + 0.03), wire, w * 0.7);
            line(p, at(s, x + 0.02, y - 0.04), at(s, x - 0.02, y + 0.03), wire, w * 0.7);
        }
    }
    p.setPen(QPen(QColor(64, 64, 70), w));
    // The coils have to stay open so that the stakes and strands behind them can be seen, and an
    // earlier brush would fill them.
    p.setBrush(Qt::NoBrush);
    // The loops are 0.16 wide at a spacing of 0.11, so neighbours interlock. The last one ends at
    // 0.95.
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(area(s, 0.02 + i * 0.11, 0.7, 0.16, 0.22));
}

void chainLink(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // a diamond mesh between steel posts, with a top rail
    const QRectF mesh = area(s, 0.08, 0.24, 0.84, 0.62);
    p.save();
    // The diagonals below are drawn longer than needed, and the clip cuts them off at the edge of
    // the mesh. restore() has to lift it again before the posts, which reach above and below the
    // mesh.
    p.setClipRect(mesh);
    p.fillRect(mesh, QColor(255, 255, 255, 30));
    p.setPen(QPen(QColor(110, 114, 120), w * 0.7));
    const qreal step = s.width() * 0.08;
    // A diagonal moves as far sideways as it does up or down, by one mesh height. Starting that
    // far left of the mesh is what fills its left side; starting at the edge would leave an empty
    // triangle there. On a 48 by 48 picture x begins at -25.92 and advances by 3.84.
    for (qreal x = mesh.left() - mesh.height(); x < mesh.right(); x += step) {
        p.drawLine(QPointF(x, mesh.bottom()), QPointF(x + mesh.height(), mesh.top()));
        p.drawLine(QPointF(x, mesh.top()), QPointF(x + mesh.height(), mesh.bottom()));
    }
    p.restore();
    posts(p, area(s, 0.06, 0.18, 0.88, 0.72), 3, steel(), s.width() * 0.07, w);
    // The top rail is painted over the posts, a wide dark line with a narrower light one inside
    // it.
    line(p, at(s, 0.06, 0.24), at(s, 0.94, 0.24), outline(), w * 2.6);
    line(p, at(s, 0.06, 0.24), at(s, 0.94, 0.24), steel().light, w * 1.2);
}

void sandbags(QPainter &p, QSizeF s)
{
    const qreal w = outlineWidth(s);
    // sacks stacked in courses of four, three, three and two, each course offset by half a sack
    const Paint sack = paint(QColor(186, 164, 110));
    // Sacks per course, from the ground upwards. The loop below has four passes to match, so a new
    // course needs both changed, and the stack grows by 0.15 of the height.
    const int counts[] = {4, 3, 3, 2};
    for (int row = 0; row < 4; ++row) {
        const int count = counts[row];
        const qreal width = 0.23;
        // Centres a course over the widest one: four sacks start at 0.03, three at 0.145 and two
        // at 0.26.
        const qreal left = 0.03 + (4 - count) * width / 2;
        for (int i = 0; i < count; ++i) {
            // A sack is 0.02 larger in both directions than the spacing of its neighbours, so the
            // sacks overlap and no ground shows through the stack. Upper courses are painted later
            // and rest on the lower ones.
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
        // Counting down paints the furthest slab first, at 0.56 of the width and 0.28 of the
        // height, and the nearest last, at 0.04 and 0.38. A slab is 0.28 wide at a spacing of
        // 0.26, so the nearer one covers the joint.
        const QRectF front = area(s, 0.04 + i * 0.26, 0.38 - i * 0.05, 0.28, 0.5);
        block(p, {front, s.width() * 0.12, concrete(), paint(QColor(196, 192, 182))}, w);
        line(p, QPointF(front.left() + w * 2, front.bottom() - front.height() * 0.25),
             QPointF(front.right() - w * 2, front.bottom() - front.height() * 0.25),
             concrete().dark, w * 0.6);
    }
}

// ---- buttons

namespace {

// Draws a scene into a part of a larger picture.
void inset(QPainter &p, QRectF place, QSizeF size, void (*scene)(QPainter &, QSizeF))
{
    p.save();
    p.translate(place.topLeft());
    // The scene still sees its natural size and is stretched onto the place by the painter. This
    // matters because the size decides a vehicle's direction and the outline width. A 78 by 44
    // tank on a place of 170 by 102.3 is scaled by 2.18 and 2.325; the two factors are
    // independent, so a place with other proportions distorts the scene. The move must come before
    // the scaling, or the place's offset would be scaled as well.
    p.scale(place.width() / size.width(), place.height() / size.height());
    scene(p, size);
    p.restore();
}

void globe(QPainter &p, QRectF r, qreal w)
{
    // The centre of the light is moved to the upper left of the sphere's middle, which makes the
    // flat disc look round.
    QRadialGradient sea(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.7);
    sea.setColorAt(0, QColor(110, 170, 230));
    sea.setColorAt(1, QColor(30, 70, 140));
    p.setBrush(sea);
    p.setPen(QPen(outline(), w));
    p.drawEllipse(r);
    p.setPen(QPen(QColor(180, 210, 240), w * 0.6));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i < 4; ++i) {
        // Removing one, two and three eighths of the width on both sides leaves ellipses of 3/4,
        // 1/2 and 1/4 of the width at full height: the meridians.
        const qreal inset = r.width() * i / 8;
        p.drawEllipse(r.adjusted(inset, 0, -inset, 0));
        const qreal y = r.top() + r.height() * i / 4;
        // Half the length of the parallel at this height, from the ellipse's equation, so that it
        // ends on the globe's rim. A quarter of the way down it is sqrt(0.25 - 0.0625) = 0.433 of
        // the width, at the middle 0.5. The lower bound of 0 keeps the root from a negative value.
        const qreal half
            = std::sqrt(std::max(0.0, 0.25 - std::pow((y - r.center().y()) / r.height(), 2)))
            * r.width();
        p.drawLine(QPointF(r.center().x() - half, y), QPointF(r.center().x() + half, y));
    }
}

QPainterPath shieldShape(QRectF r)
{
    QPainterPath shield;
    // The sides run straight down to 45 percent of the height. Two curves, pulled outwards by
    // control points at 80 percent, then meet in the point at the bottom centre.
    shield.moveTo(r.topLeft());
    shield.lineTo(r.topRight());
    shield.lineTo(r.right(), r.top() + r.height() * 0.45);
    shield.quadTo(r.right(), r.top() + r.height() * 0.8, r.center().x(), r.bottom());
    shield.quadTo(r.left(), r.top() + r.height() * 0.8, r.left(), r.top() + r.height() * 0.45);
    shield.closeSubpath();
    return shield;
}

void gdiMark(QPainter &p, QRectF r, qreal w)
{
    // a golden shield with three chevrons before a globe
    globe(p, r, w);
    const QRectF s(r.left() + r.width() * 0.26, r.top() + r.height() * 0.2, r.width() * 0.48,
                   r.height() * 0.6);
    shaded(p, shieldShape(s), paint(sideAccent(Side::Gdi)), w * 1.4);
    for (int i = 0; i < 3; ++i) {
        // The chevrons start at 22, 42 and 62 percent of the shield's height and dip a further 14
        // percent in the middle. The lowest point is at 76 percent, above the shield's narrow tip.
        const qreal y = s.top() + s.height() * (0.22 + i * 0.2);
        QPainterPath chevron;
        chevron.moveTo(s.left() + s.width() * 0.18, y);
        chevron.lineTo(s.center().x(), y + s.height() * 0.14);
        chevron.lineTo(s.right() - s.width() * 0.18, y);
        p.setPen(QPen(QColor(120, 90, 20), w * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chevron);
    }
}

void nodMark(QPainter &p, QRectF r, qreal w)
{
    // a black diamond edged in red, a red blade with its hilt pointing down through it
    const auto diamond = [](QRectF d) {
        return polygon({QPointF(d.center().x(), d.top()), QPointF(d.right(), d.center().y()),
                        QPointF(d.center().x(), d.bottom()), QPointF(d.left(), d.center().y())});
    };
    shaded(p, diamond(r), paint(QColor(40, 38, 42)), w * 1.4);
    p.setPen(QPen(sideAccent(Side::Nod), w * 2));
    p.setBrush(Qt::NoBrush);
    // The same diamond, set in by 8 percent, is drawn as a line without filling, so a black margin
    // remains outside the red edge and the dark centre stays visible.
    p.drawPath(diamond(
        r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08)));
    const qreal cx = r.center().x();
    shaded(p,
           polygon({QPointF(cx, r.top() + r.height() * 0.2),
                    QPointF(cx + r.width() * 0.06, r.top() + r.height() * 0.3),
                    QPointF(cx + r.width() * 0.05, r.top() + r.height() * 0.66),
                    QPointF(cx - r.width() * 0.05, r.top() + r.height() * 0.66),
                    QPointF(cx - r.width() * 0.06, r.top() + r.height() * 0.3)}),
           paint(sideAccent(Side::Nod)), w);
    // The crossguard lies where the blade ends, at 66 percent of the height, and hides its flat
    // lower edge. The grip continues from there to 80 percent.
    line(p, QPointF(cx - r.width() * 0.14, r.top() + r.height() * 0.66),
         QPointF(cx + r.width() * 0.14, r.top() + r.height() * 0.66), sideAccent(Side::Nod), w * 3);
    line(p, QPointF(cx, r.top() + r.height() * 0.66), QPointF(cx, r.top() + r.height() * 0.8),
         sideAccent(Side::Nod), w * 3);
}

} // namespace

void gdiEmblem(QPainter &p, QSizeF s)
{
    gdiMark(p, area(s, 0.08, 0.08, 0.84, 0.84), outlineWidth(s));
}

void nodEmblem(QPainter &p, QSizeF s)
{
    nodMark(p, area(s, 0.14, 0.04, 0.72, 0.92), outlineWidth(s));
}

void sharedEmblem(QPainter &p, QSizeF s)
{
    // the two marks side by side over the green crystals both sides fight for
    const qreal w = outlineWidth(s);
    glow(p, at(s, 0.5, 0.74), s.width() * 0.34, QColor(90, 240, 70, 150));
    gdiMark(p, area(s, 0.02, 0.03, 0.52, 0.52), w);
    // The two marks overlap between 0.50 and 0.54 of the width, and the one painted second lies on
    // top.
    nodMark(p, area(s, 0.5, 0.02, 0.48, 0.54), w);
    crystals(p, at(s, 0.34, 0.97), s.height() * 0.34, 3, w);
    crystals(p, at(s, 0.66, 0.97), s.height() * 0.34, 3, w);
    // The tallest cluster stands in the middle and lowest, and is painted last so that it is in
    // front of the two beside it.
    crystals(p, at(s, 0.5, 0.99), s.height() * 0.46, 3, w);
}

void infantryButton(QPainter &p, QSizeF s)
{
    // a rocket soldier further back, a machine gunner in front filling the picture
    inset(p, QRectF(s.width() * 0.2, s.height() * 0.02, s.width() * 0.8, s.width() * 0.85),
          QSizeF(30, 32), rocketSoldier);
    // The front figure is wider than the picture on purpose. For 178 by 400 it is 240.3 wide and
    // starts at x = -31, so its sides are cut off by the image's edge. The height of 256.3 keeps
    // the 30 to 32 proportions, and the figure ends at the lower edge.
    const qreal front = s.width() * 1.35;
    inset(p, QRectF((s.width() - front) / 2, s.height() - front * 32 / 30, front, front * 32 / 30),
          QSizeF(30, 32), rifleman);
}

void buildingsButton(QPainter &p, QSizeF s)
{
    // The sizes passed here are the ones the catalogue gives for these scenes, so the buildings
    // keep the proportions they have in their own pictures, apart from the stretching to the
    // place. The two at the back come first, and the construction yard is painted over their lower
    // ends.
    inset(p, area(s, 0.46, 0.04, 0.54, 0.42), QSizeF(96, 144), radarStation);
    inset(p, area(s, 0.0, 0.08, 0.52, 0.42), QSizeF(96, 144), powerPlant);
    inset(p, area(s, 0.02, 0.46, 0.96, 0.52), QSizeF(144, 140), constructionYard);
}

void vehiclesButton(QPainter &p, QSizeF s)
{
    // The three sizes are wider than high, so the vehicles face right here as in their own
    // pictures. Swapped values would turn them front-up. The order runs from the large tank at the
    // back to the smaller vehicles in front.
    inset(p, area(s, 0.3, 0.02, 0.68, 0.66), QSizeF(78, 44), mammothTank);
    inset(p, area(s, 0.02, 0.56, 0.38, 0.42), QSizeF(46, 26), buggy);
    inset(p, area(s, 0.44, 0.64, 0.36, 0.34), QSizeF(52, 28), rocketLauncher);
}

void barriersButton(QPainter &p, QSizeF s)
{
    // Fence, wall and sandbags overlap on the button, so this order decides what stands in front:
    // the sandbags, which begin at 0.42 of the height, cover the lower parts of the other two.
    inset(p, area(s, 0.3, 0.0, 0.7, 0.7), QSizeF(48, 48), chainLink);
    inset(p, area(s, 0.0, 0.04, 0.5, 0.6), QSizeF(48, 48), concreteWall);
    inset(p, area(s, 0.1, 0.42, 0.8, 0.56), QSizeF(48, 48), sandbags);
}

// ---- icons and pointer

void viewerIcon(QPainter &p, QSizeF s)
{
    // what both sides fight for, before a disc in their colours: gold for one, red for the other
    const qreal w = 1;
    const QRectF disc = area(s, 0.04, 0.04, 0.92, 0.92);
    QPainterPath left;
    left.moveTo(disc.center());
    // Angles count anticlockwise from the right, so starting at 90, the top, a sweep of +180 runs
    // down the left side. The -180 further down gives the right half. Both begin at the centre, so
    // the closed shapes meet along the vertical middle.
    left.arcTo(disc, 90, 180);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(disc.center());
    right.arcTo(disc, 90, -180);
    right.closeSubpath();
    shaded(p, left, paint(sideAccent(Side::Gdi)), 0);
    shaded(p, right, paint(sideAccent(Side::Nod)), 0);
    // The halves are given an outline width of 0, and the rim is drawn once around the full disc.
    // That avoids a dark line where gold and red meet.
    p.setPen(QPen(outline(), w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    crystals(p, at(s, 0.5, 0.9), s.height() * 0.72, 3, w);
}

namespace {

// Pixel art: one character per pixel, looked up in the legend; a blank is left transparent.
struct Ink
{
    char symbol;
    QColor colour;
};

// Paints text rows as square cells of one logical unit, from the origin down. At double scale a
// cell covers two by two pixels, so the art keeps its blocky shape. Rows may differ in length, and
// the part to the right of a shorter one stays unpainted.
void pixelArt(QPainter &p, std::initializer_list<const char *> rows,
              std::initializer_list<Ink> legend)
{
    p.setPen(Qt::NoPen);
    int y = 0;
    for (const char *row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            for (const Ink &ink : legend) {
                // A character that the legend does not list paints nothing, which is how blanks
                // remain transparent. If a symbol were listed twice, the later colour would win.
                if (ink.symbol == row[x])
                    p.fillRect(QRectF(x, y, 1, 1), ink.colour);
            }
        }
        ++y;
    }
}

} // namespace

// Ignores the size, since the rows below are laid out for the 32 by 32 pixels of the catalogue's
// two pointer entries. The three colours of the legend are members of the fixed 16-colour palette,
// so the conversion leaves them unchanged.
void linkPointer(QPainter &p, QSizeF)
{
    // A hand pointing upwards; the tip of the index finger, at (11, 1), is the hot spot that
    // the programs give the pointer.
    // clang-format off
    pixelArt(p, {
        "",
        "           ##",
        "          #..#",
        "          #..#",
        "          #..#",
        "          #..#",
        "          #..#",
        "          #..###",
        "          #..#..###",
        "          #..#..#..##",
        "          #..#..#..#.#",
        "          #..#..#..#..#",
        "   ###    #..#..#..#..#",
        "   #..#   #..#..#..#..#",
        "    #..#  #...........#",
        "     #..# #...........#",
        "      #..##...........#",
        "       #..............#",
        "        #.............#",
        "         #...........#",
        "          #..........#",
        "          #..........#",
        "          ############",
        "          #oooooooooo#",
        "          #oooooooooo#",
        "          ############",
        "",
    }, {{'#', Qt::black}, {'.', Qt::white}, {'o', QColor(192, 192, 192)}});
    // clang-format on
}

// Uses fixed coordinates for 32 by 32 pixels and ignores the size. The colours used here are exact
// entries of the 16-colour palette; another colour would be moved to its nearest neighbour, and
// magenta is not available because its place is taken by transparency.
void editorIcon(QPainter &p, QSizeF)
{
    // a help page with a folded corner, lines of text, and a yellow pencil writing on it
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{4, 2}, {19, 2}, {25, 8}, {25, 29}, {4, 29}}));
    p.setBrush(QColor(192, 192, 192));
    // The triangle fills the notch that the page's outline leaves between (19, 2) and (25, 8),
    // which looks like a corner folded over.
    p.drawPolygon(QPolygonF({{19, 2}, {19, 8}, {25, 8}}));
    p.setPen(QColor(0, 0, 128));
    // Six lines at y = 11, 14, 17, 20, 23 and 26. The first three reach x = 21, while the others
    // stop at 15 to leave room for the pencil's tip at (16, 28).
    for (int y = 11; y < 27; y += 3)
        p.drawLine(7, y, y < 20 ? 21 : 15, y);
    p.setPen(QColor(0, 128, 0));
    p.drawLine(7, 7, 14, 7);
    // pencil
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(QPolygonF({{30, 13}, {31, 16}, {20, 27}, {17, 24}}));
    p.setBrush(QColor(255, 0, 0));
    // Shares its first two points with the pencil's body and is painted over it, which colours the
    // upper end red. The olive triangle further down continues from the body's lower edge in the
    // same way.
    p.drawPolygon(QPolygonF({{30, 13}, {31, 16}, {29, 18}, {27, 16}}));
    p.setBrush(QColor(128, 128, 0));
    p.drawPolygon(QPolygonF({{17, 24}, {20, 27}, {16, 28}}));
}

// Like the editor's icon it ignores the size, draws in fixed 32 by 32 coordinates and stays within
// the fixed 16 colours.
void editorAbout(QPainter &p, QSizeF)
{
    // a closed blue book with a yellow question mark on its cover
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(6, 3, 21, 26);
    p.setBrush(Qt::white);
    p.drawRect(6, 26, 21, 3);
    p.setBrush(QColor(0, 0, 255));
    // The spine is 23 high and ends at y = 26, where the white strip of pages begins, so the strip
    // remains visible across the full width.
    p.drawRect(6, 3, 3, 23);
    // a question mark, drawn rather than written so that no font decides its shape
    p.setPen(QPen(QColor(255, 255, 0), 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree. The curve starts at the left, runs clockwise
    // over the top and the right side for 270 degrees and ends at the bottom of its rectangle, the
    // point (18, 15). The stem starts exactly there, so moving the rectangle means moving the stem
    // and the dot too.
    p.drawArc(QRectF(13, 7, 10, 8), 180 * 16, -270 * 16);
    p.drawLine(QPointF(18, 15), QPointF(18, 19));
    // A single point drawn with the pen of width 3 makes the dot. The stem ends at y = 19, so a
    // gap remains between the two.
    p.drawPoint(QPointF(18, 22));
}

} // namespace artwork::scenes
