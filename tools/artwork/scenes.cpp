#include "tools/artwork/scenes.h"

#include "tools/artwork/style.h"

#include <QTransform>
#include <functional>

namespace artwork::scenes {

using namespace style;

namespace {

// Wide pictures show their vehicle with the front to the right: draw it front-up in the turned
// box and let the painter turn it.
void frontRight(QPainter &p, QSizeF s, const std::function<void(QSizeF)> &draw)
{
    p.save();
    p.translate(s.width(), 0);
    p.rotate(90);
    draw(QSizeF(s.height(), s.width()));
    p.restore();
}

void frontUpOrRight(QPainter &p, QSizeF s, const std::function<void(QSizeF)> &draw)
{
    if (s.width() > s.height())
        frontRight(p, s, draw);
    else
        draw(s);
}

struct TankLook
{
    Side side;
    int barrels;
    qreal turretShare; // turret radius as a share of the hull width
    qreal barrelShare; // barrel length as a share of the hull length
};

void tank(QPainter &p, QSizeF s, const TankLook &look)
{
    const qreal w = outlineWidth(s);
    const QRectF box(s.width() * 0.12, s.height() * 0.14, s.width() * 0.76, s.height() * 0.78);
    shadow(p, rect(box), QPointF(w * 1.5, w * 1.5));
    const qreal trackWidth = box.width() * 0.24;
    tracks(p, box, trackWidth);
    const QRectF hull = box.adjusted(trackWidth * 0.7, box.height() * 0.04, -trackWidth * 0.7,
                                     -box.height() * 0.04);
    shaded(p, hullShape(hull, hull.width() * 0.2), sidePaint(look.side), w);
    const QPointF centre(hull.center().x(), hull.center().y() + hull.height() * 0.08);
    const qreal radius = hull.width() * look.turretShare;
    const qreal length = box.height() * look.barrelShare;
    for (int i = 0; i < look.barrels; ++i) {
        const qreal dx = look.barrels == 1 ? 0 : (i - 0.5) * radius * 0.7;
        barrel(p, centre + QPointF(dx, 0), centre + QPointF(dx, -length),
               std::max(1.2, radius * 0.28), w);
    }
    turret(p, centre, radius, sidePaint(look.side), w);
    flat(p,
         ellipse(QRectF(centre - QPointF(radius * 0.3, radius * 0.3),
                        QSizeF(radius * 0.6, radius * 0.6))),
         sideAccent(look.side), w * 0.6);
}

void soldierPicture(QPainter &p, QSizeF s, const Soldier &look)
{
    sand(p, s);
    soldier(p, QRectF(QPointF(0, 0), s), look);
}

struct BuildingLook
{
    Side side;
    qreal heightShare;
    int windowCount;
    QColor roof;
};

QRectF groundBlock(QSizeF s, qreal widthShare, qreal heightShare)
{
    const qreal width = s.width() * widthShare;
    const qreal height = s.height() * heightShare;
    return {s.width() * 0.08, s.height() * 0.92 - height, width, height};
}

void simpleBuilding(QPainter &p, QSizeF s, const BuildingLook &look)
{
    sand(p, s);
    const qreal w = outlineWidth(s);
    const QRectF front = groundBlock(s, 0.72, look.heightShare);
    block(p, {front, s.width() * 0.25, sidePaint(look.side), paint(look.roof)}, w);
    windowRow(p,
              QRectF(front.left(), front.top() + front.height() * 0.2, front.width(),
                     front.height() * 0.15),
              look.windowCount, QColor(90, 150, 190));
    door(p,
         QRectF(front.center().x() - front.width() * 0.12, front.bottom() - front.height() * 0.35,
                front.width() * 0.24, front.height() * 0.35),
         w);
}

} // namespace

// Soldiers
void grenadier(QPainter &p, QSizeF s)
{
    soldierPicture(p, s, {Side::Gdi, Weapon::Grenade, QColor(170, 150, 90)});
}
void chemSprayer(QPainter &p, QSizeF s)
{
    soldierPicture(p, s, {Side::Nod, Weapon::Sprayer, QColor(90, 92, 100)});
}
void flamethrower(QPainter &p, QSizeF s)
{
    soldierPicture(p, s, {Side::Nod, Weapon::Flamer, QColor(120, 50, 46)});
}
void rifleman(QPainter &p, QSizeF s)
{
    soldierPicture(p, s, {Side::Shared, Weapon::Minigun, QColor(120, 130, 100)});
}
void engineer(QPainter &p, QSizeF s)
{
    soldierPicture(p, s, {Side::Shared, Weapon::Tools, QColor(200, 190, 170)});
}
void commando(QPainter &p, QSizeF s)
{
    soldierPicture(p, s, {Side::Shared, Weapon::Silenced, QColor(60, 70, 60)});
}
void rocketSoldier(QPainter &p, QSizeF s)
{
    soldierPicture(p, s, {Side::Shared, Weapon::Launcher, QColor(130, 120, 100)});
}

// Vehicles
void mammothTank(QPainter &p, QSizeF s)
{
    sand(p, s);
    frontRight(p, s, [&](QSizeF r) { tank(p, r, {Side::Gdi, 2, 0.42, 0.5}); });
}
void battleTank(QPainter &p, QSizeF s)
{
    sand(p, s);
    frontUpOrRight(p, s, [&](QSizeF r) { tank(p, r, {Side::Gdi, 1, 0.36, 0.55}); });
}
void lightTank(QPainter &p, QSizeF s)
{
    sand(p, s);
    frontUpOrRight(p, s, [&](QSizeF r) { tank(p, r, {Side::Nod, 1, 0.3, 0.45}); });
}
void flameTank(QPainter &p, QSizeF s)
{
    sand(p, s);
    frontUpOrRight(p, s, [&](QSizeF r) { tank(p, r, {Side::Nod, 2, 0.3, 0.25}); });
}
void artillery(QPainter &p, QSizeF s)
{
    sand(p, s);
    frontUpOrRight(p, s, [&](QSizeF r) { tank(p, r, {Side::Nod, 1, 0.25, 0.8}); });
}
void stealthTank(QPainter &p, QSizeF s)
{
    sand(p, s);
    p.setOpacity(0.6);
    frontUpOrRight(p, s, [&](QSizeF r) { tank(p, r, {Side::Nod, 2, 0.2, 0.2}); });
    p.setOpacity(1);
}
void troopCarrier(QPainter &p, QSizeF s)
{
    sand(p, s);
    frontUpOrRight(p, s, [&](QSizeF r) { tank(p, r, {Side::Shared, 1, 0.18, 0.25}); });
}
void rocketLauncher(QPainter &p, QSizeF s)
{
    sand(p, s);
    frontUpOrRight(p, s, [&](QSizeF r) { tank(p, r, {Side::Gdi, 0, 0.4, 0}); });
}

namespace {
void wheeled(QPainter &p, QSizeF s, Side side, int axles)
{
    sand(p, s);
    frontUpOrRight(p, s, [&](QSizeF r) {
        const qreal w = outlineWidth(r);
        const QRectF box(r.width() * 0.15, r.height() * 0.1, r.width() * 0.7, r.height() * 0.8);
        shadow(p, rect(box), QPointF(w, w));
        wheels(p, box, axles, box.height() / (axles * 2 + 1));
        const QRectF body = box.adjusted(box.width() * 0.12, 0, -box.width() * 0.12, 0);
        shaded(p, hullShape(body, body.width() * 0.3), sidePaint(side), w);
        flat(p,
             rect(QRectF(body.left() + 1, body.top() + body.height() * 0.25, body.width() - 2,
                         body.height() * 0.15)),
             QColor(100, 160, 200), w * 0.6);
    });
}
} // namespace

void desertJeep(QPainter &p, QSizeF s)
{
    wheeled(p, s, Side::Gdi, 2);
}
void missileTruck(QPainter &p, QSizeF s)
{
    wheeled(p, s, Side::Nod, 3);
}
void buggy(QPainter &p, QSizeF s)
{
    wheeled(p, s, Side::Nod, 2);
}
void reconBike(QPainter &p, QSizeF s)
{
    wheeled(p, s, Side::Nod, 1);
}
void mobileHeadquarters(QPainter &p, QSizeF s)
{
    wheeled(p, s, Side::Shared, 3);
}
void harvester(QPainter &p, QSizeF s)
{
    wheeled(p, s, Side::Shared, 2);
}

void viceroid(QPainter &p, QSizeF s)
{
    sand(p, s);
    const qreal w = outlineWidth(s);
    const QRectF body(s.width() * 0.15, s.height() * 0.3, s.width() * 0.7, s.height() * 0.6);
    shadow(p, ellipse(body), QPointF(w * 2, w * 2));
    shaded(p, ellipse(body), paint(QColor(90, 190, 60)), w);
}

void hovercraft(QPainter &p, QSizeF s)
{
    water(p, s);
    frontRight(p, s, [&](QSizeF r) {
        const qreal w = outlineWidth(r);
        const QRectF skirt(r.width() * 0.1, r.height() * 0.08, r.width() * 0.8, r.height() * 0.84);
        flat(p, rect(skirt, skirt.width() * 0.3), QColor(40, 40, 44), w);
        shaded(p, rect(skirt.adjusted(2, 2, -2, -2), skirt.width() * 0.25), sidePaint(Side::Shared),
               w);
    });
}

void missileCruiser(QPainter &p, QSizeF s)
{
    water(p, s);
    const qreal w = outlineWidth(s);
    const qreal mid = s.height() / 2;
    const QPainterPath hull = polygon({{s.width() * 0.04, mid - s.height() * 0.25},
                                       {s.width() * 0.8, mid - s.height() * 0.25},
                                       {s.width() * 0.97, mid},
                                       {s.width() * 0.8, mid + s.height() * 0.25},
                                       {s.width() * 0.04, mid + s.height() * 0.25}});
    shaded(p, hull, sidePaint(Side::Shared), w);
}

// Buildings
void weaponsFactory(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Gdi, 0.5, 3, QColor(120, 110, 90)});
}
void ionUplink(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Gdi, 0.4, 2, QColor(90, 110, 140)});
}
void barracks(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Gdi, 0.3, 3, QColor(110, 120, 80)});
}
void rocketTower(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Gdi, 0.7, 1, QColor(130, 130, 120)});
}
void guardTower(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Gdi, 0.6, 1, QColor(100, 100, 90)});
}
void airstrip(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Nod, 0.25, 5, QColor(70, 70, 74)});
}
void temple(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Nod, 0.5, 2, QColor(150, 40, 40)});
}
void handOfNod(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Nod, 0.7, 2, QColor(90, 40, 40)});
}
void obelisk(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Nod, 0.85, 1, QColor(200, 40, 40)});
}
void gunTurret(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Nod, 0.4, 1, QColor(80, 80, 84)});
}
void samSite(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Nod, 0.3, 3, QColor(80, 80, 84)});
}
void bioLab(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Nod, 0.45, 2, QColor(80, 160, 80)});
}
void constructionYard(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.4, 4, QColor(200, 170, 60)});
}
void repairBay(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.3, 3, QColor(120, 120, 130)});
}
void refinery(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.45, 4, QColor(60, 160, 60)});
}
void advancedPowerPlant(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.5, 3, QColor(60, 120, 200)});
}
void silo(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.4, 2, QColor(60, 170, 70)});
}
void powerPlant(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.4, 2, QColor(80, 140, 200)});
}
void techCentre(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.45, 4, QColor(160, 170, 200)});
}
void radarStation(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.35, 2, QColor(120, 140, 160)});
}
void helipad(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.15, 1, QColor(90, 90, 96)});
}
void hospital(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.45, 3, QColor(230, 230, 230)});
}

// Barriers
void picketFence(QPainter &p, QSizeF s)
{
    sand(p, s);
    posts(p, QRectF(4, s.height() * 0.3, s.width() - 8, s.height() * 0.5), 6,
          paint(QColor(160, 110, 60)), s.width() / 10);
}
void barbedWire(QPainter &p, QSizeF s)
{
    sand(p, s);
    posts(p, QRectF(4, s.height() * 0.3, s.width() - 8, s.height() * 0.5), 3,
          paint(QColor(120, 90, 60)), 2);
    p.setPen(QPen(QColor(60, 60, 64), 1));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QRectF(4 + i * 7, s.height() * 0.35, 9, s.height() * 0.3));
}
void chainLink(QPainter &p, QSizeF s)
{
    sand(p, s);
    posts(p, QRectF(4, s.height() * 0.2, s.width() - 8, s.height() * 0.6), 3,
          paint(QColor(150, 150, 156)), 2.5);
    p.setPen(QPen(QColor(90, 90, 96), 0.6));
    for (qreal x = -s.width(); x < s.width(); x += 4) {
        p.drawLine(QPointF(x, s.height() * 0.8), QPointF(x + s.height() * 0.6, s.height() * 0.2));
        p.drawLine(QPointF(x, s.height() * 0.2), QPointF(x + s.height() * 0.6, s.height() * 0.8));
    }
}
void sandbags(QPainter &p, QSizeF s)
{
    sand(p, s);
    const qreal w = outlineWidth(s);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - (row % 2); ++i)
            shaded(p,
                   rect(QRectF(4 + i * 10 + (row % 2) * 5, s.height() * 0.7 - row * 7, 11, 7), 3),
                   paint(QColor(170, 150, 100)), w);
}
void concreteWall(QPainter &p, QSizeF s)
{
    sand(p, s);
    block(p,
          {QRectF(3, s.height() * 0.4, s.width() * 0.75, s.height() * 0.45), 8,
           paint(QColor(170, 168, 160)), paint(QColor(190, 188, 180))},
          outlineWidth(s));
}

// Buttons, icons and pointer
void gdiEmblem(QPainter &p, QSizeF s)
{
    p.fillRect(QRectF(QPointF(0, 0), s), QColor(192, 192, 192));
    const QRectF r(s.width() * 0.1, s.height() * 0.1, s.width() * 0.8, s.height() * 0.8);
    shaded(p, ellipse(r), paint(QColor(60, 110, 190)), 2);
    shaded(p,
           polygon({{r.center().x(), r.top() + 10},
                    {r.right() - 14, r.top() + 24},
                    {r.center().x(), r.bottom() - 8},
                    {r.left() + 14, r.top() + 24}}),
           paint(sideAccent(Side::Gdi)), 2);
}
void nodEmblem(QPainter &p, QSizeF s)
{
    p.fillRect(QRectF(QPointF(0, 0), s), QColor(192, 192, 192));
    shaded(p,
           polygon({{s.width() * 0.1, s.height() * 0.1},
                    {s.width() * 0.9, s.height() * 0.1},
                    {s.width() * 0.5, s.height() * 0.92}}),
           paint(QColor(30, 30, 34)), 2);
    shaded(p,
           polygon({{s.width() * 0.5, s.height() * 0.2},
                    {s.width() * 0.6, s.height() * 0.4},
                    {s.width() * 0.5, s.height() * 0.75},
                    {s.width() * 0.4, s.height() * 0.4}}),
           paint(sideAccent(Side::Nod)), 1.5);
}
void sharedEmblem(QPainter &p, QSizeF s)
{
    p.fillRect(QRectF(QPointF(0, 0), s), QColor(192, 192, 192));
    shaded(p, ellipse(QRectF(10, 10, s.width() - 20, s.height() - 20)), paint(QColor(60, 110, 190)),
           2);
    shaded(p,
           polygon({{s.width() / 2, 40},
                    {s.width() / 2 + 25, s.height() / 2},
                    {s.width() / 2, s.height() - 40},
                    {s.width() / 2 - 25, s.height() / 2}}),
           paint(QColor(90, 220, 70)), 2);
}
void infantryButton(QPainter &p, QSizeF s)
{
    sand(p, s);
    soldier(p, QRectF(0, s.height() / 2 - s.width() * 0.55, s.width(), s.width() * 1.1),
            {Side::Shared, Weapon::Rifle, QColor(130, 130, 110)});
}
void buildingsButton(QPainter &p, QSizeF s)
{
    simpleBuilding(p, s, {Side::Shared, 0.4, 4, QColor(120, 120, 130)});
}
void vehiclesButton(QPainter &p, QSizeF s)
{
    sand(p, s);
    frontRight(p, s, [&](QSizeF r) { tank(p, r, {Side::Shared, 1, 0.4, 0.5}); });
}
void barriersButton(QPainter &p, QSizeF s)
{
    picketFence(p, s);
}

void viewerIcon(QPainter &p, QSizeF s)
{
    shaded(p, rect(QRectF(2, 4, s.width() - 4, s.height() - 8), 2), paint(QColor(200, 180, 120)),
           1);
    tank(p, QSizeF(s.width(), s.height()), {Side::Gdi, 2, 0.4, 0.5});
}
void linkPointer(QPainter &p, QSizeF)
{
    // A hand pointing upwards; the tip of the index finger, at (11, 1), is the hot spot that
    // the programs give the pointer.
    auto rounded = [](qreal x, qreal y, qreal w, qreal h) {
        return rect(QRectF(x, y, w, h), 2);
    };
    QPainterPath hand = rounded(9, 1, 5, 17);
    hand = hand.united(rounded(13, 9, 4, 10));
    hand = hand.united(rounded(16, 10, 4, 9));
    hand = hand.united(rounded(19, 11, 4, 9));
    hand = hand.united(rounded(7, 15, 16, 11));
    QTransform thumb;
    thumb.translate(10, 21);
    thumb.rotate(-40);
    hand = hand.united(thumb.map(rounded(-9, -2, 10, 4)));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // the fingers bent into the palm
    p.drawLine(QPointF(13, 13), QPointF(13, 17));
    p.drawLine(QPointF(16, 13), QPointF(16, 17));
    p.drawLine(QPointF(19, 14), QPointF(19, 17));
    // cuff
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(9, 26, 13, 4));
}

void editorIcon(QPainter &p, QSizeF)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 20, 27);
    p.setPen(QColor(0, 0, 128));
    for (int y = 7; y < 26; y += 4)
        p.drawLine(8, y, 21, y);
}
void editorAbout(QPainter &p, QSizeF)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(4, 4, 24, 24);
    // a question mark, drawn rather than written so that no font decides its shape
    p.setPen(QPen(QColor(255, 255, 0), 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(11, 8, 10, 9), 180 * 16, -270 * 16);
    p.drawLine(QPointF(16, 17), QPointF(16, 21));
    p.drawPoint(QPointF(16, 25));
}

} // namespace artwork::scenes
