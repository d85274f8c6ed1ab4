/*
 * Paints the emblems, button pictures, icons and hand pointer as QPainter scenes. The public
 * functions share the signature that inset() takes as a function pointer, so a scene can be drawn
 * alone or scaled into a larger picture, as the button scenes do with scenes declared elsewhere.
 * Emblems and buttons place their parts as fractions of the given size, while the pointer and the
 * two editor pictures ignore the size and use fixed coordinates. Later drawing covers earlier
 * drawing, so the order of calls decides what stands in front. Only inset() saves and restores the
 * painter; the other functions leave their pen and brush changed.
 */
#include "tools/artwork/scenes.h"
#include "tools/artwork/style.h"

#include <cmath>

namespace artwork::scenes {

using namespace style;

namespace {

// Draws a scene into a part of a larger picture.
void inset(QPainter &p, QRectF place, QSizeF size, void (*scene)(QPainter &, QSizeF))
{
    // The translation and scale must not leak into the caller's next drawing, and restoring also
    // undoes any pen and brush the scene sets.
    p.save();
    p.translate(place.topLeft());
    // The two axes scale separately, so the scene is stretched when place and size differ in
    // proportion. Neither side of size may be zero. The scene is still told its own size and works
    // in those units.
    p.scale(place.width() / size.width(), place.height() / size.height());
    scene(p, size);
    p.restore();
}

void globe(QPainter &p, QRectF r, qreal w)
{
    // The gradient's centre lies up and to the left of the middle, which makes the ball look lit
    // from that side.
    QRadialGradient sea(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.7);
    sea.setColorAt(0, QColor(110, 170, 230));
    sea.setColorAt(1, QColor(30, 70, 140));
    p.setBrush(sea);
    p.setPen(QPen(outline(), w));
    p.drawEllipse(r);
    p.setPen(QPen(QColor(180, 210, 240), w * 0.6));
    p.setBrush(Qt::NoBrush);
    // Each pass adds one meridian and one parallel. The meridians are ellipses of full height,
    // narrowed to 3/4, 1/2 and 1/4 of the width.
    for (int i = 1; i < 4; ++i) {
        const qreal inset = r.width() * i / 8;
        p.drawEllipse(r.adjusted(inset, 0, -inset, 0));
        const qreal y = r.top() + r.height() * i / 4;
        // Half the length of the parallel, from the ellipse equation, so that it ends on the rim.
        // At i = 2 the line passes through the centre and half is 0.5 of the width; at i = 1 it is
        // sqrt(0.25 - 0.0625), about 0.433. The clamp keeps the root's argument from going
        // negative.
        const qreal half
            = std::sqrt(std::max(0.0, 0.25 - std::pow((y - r.center().y()) / r.height(), 2)))
            * r.width();
        p.drawLine(QPointF(r.center().x() - half, y), QPointF(r.center().x() + half, y));
    }
}

// The sides run straight down for 45% of the height, then two mirrored curves meet in a point at
// the middle of the bottom edge.
QPainterPath shieldShape(QRectF r)
{
    QPainterPath shield;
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
        // The chevrons start at 0.22, 0.42 and 0.62 of the shield's height. With y growing
        // downwards each one dips by 0.14, so the lowest point is at 0.76, where the shield is
        // already narrowing.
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
    // The same diamond shrunk by 8% on each side, so the red line runs inside the black shape and
    // leaves a dark rim around it.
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
    // The crossguard lies where the blade ends, at 0.66 of the height; the grip continues from
    // there down to 0.8.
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
    nodMark(p, area(s, 0.5, 0.02, 0.48, 0.54), w);
    crystals(p, at(s, 0.34, 0.97), s.height() * 0.34, 3, w);
    crystals(p, at(s, 0.66, 0.97), s.height() * 0.34, 3, w);
    // The middle cluster is taller and drawn last, so it stands in front of the two at the sides.
    crystals(p, at(s, 0.5, 0.99), s.height() * 0.46, 3, w);
}

void infantryButton(QPainter &p, QSizeF s)
{
    // a rocket soldier further back, a machine gunner in front filling the picture
    inset(p, QRectF(s.width() * 0.2, s.height() * 0.02, s.width() * 0.8, s.width() * 0.85),
          QSizeF(30, 32), rocketSoldier);
    // The front figure is wider than the picture on purpose. For a width of 100 it is 135 wide and
    // 144 high, starting at x = -17.5, so both sides run over the edge while its bottom stays
    // flush with the picture's. The factor 32 / 30 keeps the scene's proportions.
    const qreal front = s.width() * 1.35;
    inset(p, QRectF((s.width() - front) / 2, s.height() - front * 32 / 30, front, front * 32 / 30),
          QSizeF(30, 32), rifleman);
}

void buildingsButton(QPainter &p, QSizeF s)
{
    // Back to front: the yard comes last and covers the foot of the power plant, which reaches
    // down to 0.50 while the yard starts at 0.46.
    inset(p, area(s, 0.46, 0.04, 0.54, 0.42), QSizeF(96, 144), radarStation);
    inset(p, area(s, 0.0, 0.08, 0.52, 0.42), QSizeF(96, 144), powerPlant);
    inset(p, area(s, 0.02, 0.46, 0.96, 0.52), QSizeF(144, 140), constructionYard);
}

void vehiclesButton(QPainter &p, QSizeF s)
{
    // The tank goes first because the two smaller vehicles overlap its lower part, which ends at
    // 0.68.
    inset(p, area(s, 0.3, 0.02, 0.68, 0.66), QSizeF(78, 44), mammothTank);
    inset(p, area(s, 0.02, 0.56, 0.38, 0.42), QSizeF(46, 26), buggy);
    inset(p, area(s, 0.44, 0.64, 0.36, 0.34), QSizeF(52, 28), rocketLauncher);
}

void barriersButton(QPainter &p, QSizeF s)
{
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
    // Qt measures arc angles counter-clockwise from three o'clock. Starting at 90, the top, a
    // sweep of +180 gives the left half and -180 the right half.
    left.arcTo(disc, 90, 180);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(disc.center());
    right.arcTo(disc, 90, -180);
    right.closeSubpath();
    shaded(p, left, paint(sideAccent(Side::Gdi)), 0);
    shaded(p, right, paint(sideAccent(Side::Nod)), 0);
    p.setPen(QPen(outline(), w));
    p.setBrush(Qt::NoBrush);
    // The outline goes round the whole disc once both halves are filled, so neither fill can cover
    // it.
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

// The row index is y and the character index is x, one unit per pixel. An empty row draws nothing
// but still moves y on, and a character missing from the legend stays transparent just like a
// blank. Should a symbol be listed twice, the later colour is painted over the earlier.
void pixelArt(QPainter &p, std::initializer_list<const char *> rows,
              std::initializer_list<Ink> legend)
{
    p.setPen(Qt::NoPen);
    int y = 0;
    for (const char *row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            for (const Ink &ink : legend) {
                if (ink.symbol == row[x])
                    p.fillRect(QRectF(x, y, 1, 1), ink.colour);
            }
        }
        ++y;
    }
}

} // namespace

// The empty first string is part of the layout: it puts the fingertip in row 1, where its first
// '#' has 11 blanks before it. Removing that row or shifting the columns would move the tip away
// from the hot spot.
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

void editorIcon(QPainter &p, QSizeF)
{
    // a help page with a folded corner, lines of text, and a yellow pencil writing on it
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{4, 2}, {19, 2}, {25, 8}, {25, 29}, {4, 29}}));
    // The grey triangle fills in the flap beside the page's cut corner, between (19, 2) and (25,
    // 8).
    p.setBrush(QColor(192, 192, 192));
    p.drawPolygon(QPolygonF({{19, 2}, {19, 8}, {25, 8}}));
    p.setPen(QColor(0, 0, 128));
    // Lines at y = 11, 14 and 17 reach x = 21; those at 20, 23 and 26 stop at 15 to leave room for
    // the pencil, whose point is at (16, 28).
    for (int y = 11; y < 27; y += 3)
        p.drawLine(7, y, y < 20 ? 21 : 15, y);
    p.setPen(QColor(0, 128, 0));
    p.drawLine(7, 7, 14, 7);
    // pencil
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(QPolygonF({{30, 13}, {31, 16}, {20, 27}, {17, 24}}));
    // The red end and the olive point are painted over or against the yellow shaft and share its
    // corners, so the three polygons have to be moved together.
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(QPolygonF({{30, 13}, {31, 16}, {29, 18}, {27, 16}}));
    p.setBrush(QColor(128, 128, 0));
    p.drawPolygon(QPolygonF({{17, 24}, {20, 27}, {16, 28}}));
}

void editorAbout(QPainter &p, QSizeF)
{
    // a closed blue book with a yellow question mark on its cover
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(6, 3, 21, 26);
    // The white strip along the bottom shows the page edges; the lighter spine drawn next ends at
    // y = 26, where the strip begins.
    p.setBrush(Qt::white);
    p.drawRect(6, 26, 21, 3);
    p.setBrush(QColor(0, 0, 255));
    p.drawRect(6, 3, 3, 23);
    // a question mark, drawn rather than written so that no font decides its shape
    p.setPen(QPen(QColor(255, 255, 0), 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc starts at nine o'clock and runs 270 degrees
    // clockwise over the top to six o'clock, which is (18, 15), exactly where the stem begins.
    p.drawArc(QRectF(13, 7, 10, 8), 180 * 16, -270 * 16);
    p.drawLine(QPointF(18, 15), QPointF(18, 19));
    p.drawPoint(QPointF(18, 22));
}

} // namespace artwork::scenes
