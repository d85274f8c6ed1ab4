/*
 * Describes each soldier by a side, a weapon and an armour colour, which soldierFigure passes to
 * soldier() with the whole picture as the box. The side sets the accent, the weapon also decides
 * the right arm and back tank, and the colour yields the uniform's three shades.
 */
#include "tools/artwork/scenes.h"
#include "tools/artwork/style.h"

namespace artwork::scenes {

using namespace style;

namespace {
void soldierFigure(QPainter &p, QSizeF s, const Soldier &look)
{
    // The box starts at (0, 0) and takes both dimensions of s, so the figure stretches with them.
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

} // namespace artwork::scenes
