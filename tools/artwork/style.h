#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <initializer_list>

// The shared look of every picture: objects on sandy ground in daylight from the upper left,
// dark outlines and shading in three tones. Vehicles are seen from straight above with their
// front up (or to the right in wide pictures); soldiers, buildings and barriers from the front
// and a little above, the roof showing as a band that recedes to the upper right.
namespace artwork::style {

enum class Side { Gdi, Nod, Shared };

// Three tones of one paint: lit, plain and shaded.
struct Paint
{
    QColor light;
    QColor base;
    QColor dark;
};
Paint paint(const QColor &base);
Paint sidePaint(Side side); // the main colour of a faction's machines and walls
QColor sideAccent(Side side); // stripes, flags, visors
Paint concrete();
Paint steel();
QColor glass();
QColor crystalGreen();

QColor outline();
qreal outlineWidth(QSizeF size);

// Places in a picture as shares of its size, so that a drawing reads the same at any size.
QPointF at(QSizeF s, qreal x, qreal y);
QRectF area(QSizeF s, qreal x, qreal y, qreal w, qreal h);

// Backgrounds
void sand(QPainter &p, QSizeF size);
void water(QPainter &p, QSizeF size);

// Shapes
QPainterPath rect(QRectF r, qreal radius = 0);
QPainterPath ellipse(QRectF r);
QPainterPath polygon(std::initializer_list<QPointF> points);
// Fills a shape with its paint (lit towards the upper left) and draws its outline.
void shaded(QPainter &p, const QPainterPath &shape, const Paint &paint, qreal outlineWidth);
void flat(QPainter &p, const QPainterPath &shape, const QColor &fill, qreal outlineWidth);
// A soft shadow of the shape, cast towards the lower right.
void shadow(QPainter &p, const QPainterPath &shape, QPointF offset);
void glow(QPainter &p, QPointF centre, qreal radius, const QColor &colour);
void line(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width);

// The small mark of a faction on its machines and walls: a golden shield with a chevron for
// GDI, a red diamond for Nod; what both sides use carries none.
void insignia(QPainter &p, QPointF centre, qreal size, Side side, qreal w);

// Soldiers, seen from the front, standing in a box 30 units wide and 32 high.
enum class Weapon { Rifle, Grenade, Flamer, Sprayer, Launcher, Minigun, Silenced, Tools };
struct Soldier
{
    Side side;
    Weapon weapon;
    QColor armour;
};
void soldier(QPainter &p, QRectF box, const Soldier &look);

// Vehicles seen from above, front towards the top of the box.
void tracks(QPainter &p, QRectF box, qreal width);
void wheels(QPainter &p, QRectF box, int axles, qreal wheelLength, qreal wheelWidth);
QPainterPath hullShape(QRectF box, qreal bevel);
void turret(QPainter &p, QPointF centre, qreal radius, const Paint &paint, qreal outlineWidth);
void barrel(QPainter &p, QPointF from, QPointF to, qreal thickness, qreal outlineWidth);
// A box of launch tubes seen from above or from the front: rows × columns of dark mouths.
void rocketPod(QPainter &p, QRectF box, int rows, int columns, const Paint &paint, qreal w);
void flame(QPainter &p, QPointF from, QPointF to, qreal width);
void rocket(QPainter &p, QPointF tail, QPointF nose, qreal thickness, qreal w);

// Buildings and their parts, seen from the front and a little above.
struct Block
{
    QRectF front; // the front wall
    qreal depth; // how far the roof reaches back (drawn upwards and to the right)
    Paint wall;
    Paint roof;
};
QPointF receding(qreal depth); // the offset of the back edge from the front edge
void block(QPainter &p, const Block &b, qreal outlineWidth);
void foundation(QPainter &p, QRectF front, qreal depth, qreal outlineWidth);
void cylinder(QPainter &p, QRectF body, const Paint &paint, qreal outlineWidth);
void dome(QPainter &p, QRectF box, const Paint &paint, qreal outlineWidth);
void windowRow(QPainter &p, QRectF band, int count, qreal outlineWidth);
void door(QPainter &p, QRectF r, qreal outlineWidth);
void hazardStripes(QPainter &p, QRectF r, qreal outlineWidth);
void dish(QPainter &p, QPointF centre, qreal radius, qreal outlineWidth);
void flag(QPainter &p, QPointF poleFoot, qreal height, const QColor &colour, qreal w);
void lattice(QPainter &p, QPointF from, QPointF to, qreal width, const QColor &colour, qreal w);
void lightning(QPainter &p, QRectF box, qreal w);
void crystals(QPainter &p, QPointF foot, qreal height, int count, qreal w);
void smoke(QPainter &p, QPointF from, qreal size);

// Barriers
void posts(QPainter &p, QRectF box, int count, const Paint &paint, qreal width, qreal w);

} // namespace artwork::style
