#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

// The shared look of every picture: a sandy battlefield seen in daylight from the upper left,
// dark outlines, flat shading in three tones. Vehicles are seen from above with their front
// up (or to the right in wide pictures), soldiers and buildings from the front and a little
// above.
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
Paint sidePaint(Side side); // the main colour of a faction's machines
QColor sideAccent(Side side); // stripes, flags, visors

QColor outline();
qreal outlineWidth(QSizeF size);

// Backgrounds
void sand(QPainter &p, QSizeF size);
void water(QPainter &p, QSizeF size);

// Fills a shape with its paint (lit towards the upper left) and draws its outline.
void shaded(QPainter &p, const QPainterPath &shape, const Paint &paint, qreal outlineWidth);
void flat(QPainter &p, const QPainterPath &shape, const QColor &fill, qreal outlineWidth);
// A soft shadow of the shape, cast towards the lower right.
void shadow(QPainter &p, const QPainterPath &shape, QPointF offset);

QPainterPath rect(QRectF r, qreal radius = 0);
QPainterPath ellipse(QRectF r);
QPainterPath polygon(std::initializer_list<QPointF> points);

// Soldiers, seen from the front, standing in the box.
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
void wheels(QPainter &p, QRectF box, int axles, qreal wheelLength);
QPainterPath hullShape(QRectF box, qreal bevel);
void turret(QPainter &p, QPointF centre, qreal radius, const Paint &paint, qreal outlineWidth);
void barrel(QPainter &p, QPointF from, QPointF to, qreal thickness, qreal outlineWidth);

// Buildings seen from the front and a little above: a box whose roof shows as a band.
struct Block
{
    QRectF front; // the front wall
    qreal depth; // how far the roof reaches back (drawn upwards and to the right)
    Paint wall;
    Paint roof;
};
void block(QPainter &p, const Block &b, qreal outlineWidth);
void windowRow(QPainter &p, QRectF band, int count, const QColor &glass);
void door(QPainter &p, QRectF r, qreal outlineWidth);

// Fences and walls seen from the front and a little above.
void posts(QPainter &p, QRectF box, int count, const Paint &paint, qreal width);

} // namespace artwork::style
