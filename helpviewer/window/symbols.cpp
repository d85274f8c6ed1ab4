/*
 * Draws each symbol with painter calls on one small square grid. symbolIcon wraps a symbol in a
 * QIcon whose SymbolEngine draws it whenever Qt asks for it, straight onto a widget or into a
 * pixmap. Both ways end in paint, which fits the grid into the target and hands over to
 * drawSymbol. That takes the colours for the icon's mode and calls the function for the symbol.
 * The drawing functions leave pen, brush and transform changed and rely on paint to restore the
 * painter.
 */
#include "symbols.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <functional>

namespace helpviewer {

namespace {

// Every symbol is drawn on a grid of 24 × 24 units.
constexpr qreal grid = 24;

struct Colours
{
    QColor ink; // outlines and marks
    QColor accent; // the arrows and the help sign
    QColor paper; // the inside of pages
};

// The palette is read anew for each drawing, so an icon drawn after a palette change has the new
// colours. Only the disabled mode differs: its accent becomes the disabled text colour, which
// takes the blue out of the symbol.
Colours coloursFor(QIcon::Mode mode)
{
    const QPalette palette = QGuiApplication::palette();
    const auto group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
    return {palette.color(group, QPalette::WindowText),
            mode == QIcon::Disabled ? palette.color(group, QPalette::WindowText)
                                    : QColor(0x2a, 0x6f, 0xc9),
            palette.color(group, QPalette::Base)};
}

// The width is in grid units and grows with the symbol: 1.6 comes out as 3.2 pixels in a symbol of
// 48.
QPen inkPen(const Colours &colours, qreal width = 1.6)
{
    return QPen(colours.ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawArrow(QPainter &p, const Colours &colours, bool pointsLeft)
{
    QPainterPath arrow;
    arrow.moveTo(3, 12);
    arrow.lineTo(11, 4);
    arrow.lineTo(11, 9);
    arrow.lineTo(21, 9);
    arrow.lineTo(21, 15);
    arrow.lineTo(11, 15);
    arrow.lineTo(11, 20);
    arrow.closeSubpath();
    // Mirrors the left arrow by x' = 24 - x, which moves its tip from 3 to 21. The true combines
    // this with the transform paint has set; without it the arrow would lose its place and scale.
    if (!pointsLeft)
        p.setTransform(QTransform(-1, 0, 0, 1, grid, 0), true);
    p.setPen(QPen(colours.accent.darker(130), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colours.accent);
    p.drawPath(arrow);
}

void drawPage(QPainter &p, const Colours &colours, const QRectF &page)
{
    p.setPen(inkPen(colours, 1.4));
    p.setBrush(colours.paper);
    p.drawRect(page);
}

// The lines lie 4 units apart, counted down from top: 8.5 with a count of 3 gives 8.5, 12.5 and
// 16.5.
void drawLines(QPainter &p, const Colours &colours, qreal left, qreal right, qreal top, int count)
{
    p.setPen(inkPen(colours, 1.4));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + 4 * i), QPointF(right, top + 4 * i));
}

void drawContents(QPainter &p, const Colours &colours)
{
    // An open book: two pages with lines of text.
    drawPage(p, colours, QRectF(2.5, 4.5, 9.5, 15));
    // Starts at 2.5 + 9.5 = 12, where the left page ends, so that the shared edge forms the spine.
    drawPage(p, colours, QRectF(12, 4.5, 9.5, 15));
    drawLines(p, colours, 4.5, 10, 8.5, 3);
    drawLines(p, colours, 14, 19.5, 8.5, 3);
}

void drawIndex(QPainter &p, const Colours &colours)
{
    // A list: a bullet before each line.
    p.setPen(Qt::NoPen);
    p.setBrush(colours.accent);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(5, 5.5 + 4.5 * i), 1.8, 1.8);
    p.setPen(inkPen(colours));
    // The same heights as the bullets, 5.5, 10, 14.5 and 19; a change of spacing must go into both
    // loops.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(9.5, 5.5 + 4.5 * i), QPointF(21, 5.5 + 4.5 * i));
}

void drawCopy(QPainter &p, const Colours &colours)
{
    drawPage(p, colours, QRectF(3.5, 3.5, 11, 13));
    // Drawn second, so that its paper fill covers the corner of the page behind it.
    drawPage(p, colours, QRectF(9.5, 7.5, 11, 13));
    drawLines(p, colours, 12, 18, 11.5, 3);
}

// A magnifying glass; mark draws what is seen through it, on the grid of its lens.
void drawMagnifier(QPainter &p, const Colours &colours, const std::function<void()> &mark)
{
    const QPointF centre(10, 10);
    p.setPen(inkPen(colours, 2));
    p.setBrush(colours.paper);
    p.drawEllipse(centre, 7, 7);
    p.setPen(QPen(colours.ink, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 15.5), QPointF(21, 21));
    // Set last, because mark draws with whatever pen it finds, and on top of the lens already
    // filled with paper.
    p.setPen(QPen(colours.accent, 2, Qt::SolidLine, Qt::RoundCap));
    mark();
}

void drawZoom(QPainter &p, const Colours &colours, Symbol symbol)
{
    drawMagnifier(p, colours, [&] {
        // Reset shows two bars like an equals sign. The other two share the horizontal bar, a
        // minus, which the upright one turns into a plus for zooming in.
        if (symbol == Symbol::ZoomReset) {
            p.drawLine(QPointF(6.5, 8.5), QPointF(13.5, 8.5));
            p.drawLine(QPointF(6.5, 11.5), QPointF(13.5, 11.5));
            return;
        }
        p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
        if (symbol == Symbol::ZoomIn)
            p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
    });
}

void drawPrinter(QPainter &p, const Colours &colours)
{
    // A sheet in the printer and a printed one coming out at the front.
    drawPage(p, colours, QRectF(6.5, 2.5, 11, 7));
    p.setPen(inkPen(colours, 1.4));
    p.setBrush(colours.ink.lighter(170));
    // Covers the lower end of the sheet, which reaches down to 9.5; the printed sheet is drawn
    // later, over the body, from 13.5 on.
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 8), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colours.accent);
    p.drawEllipse(QPointF(18, 11.5), 1.2, 1.2);
    drawPage(p, colours, QRectF(6.5, 13.5, 11, 8));
    drawLines(p, colours, 8.5, 15.5, 16.5, 2);
}

void drawSidePane(QPainter &p, const Colours &colours)
{
    // A window whose left third is a pane with a list.
    drawPage(p, colours, QRectF(2.5, 4.5, 19, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(colours.accent);
    // Inset by 0.7, half the outline's width of 1.4, to leave the frame visible: 2.5 + 0.7 = 3.2
    // and 15 - 1.4 = 13.6. The right edge, at 9.5, lies under the dividing line drawn next.
    p.drawRect(QRectF(3.2, 5.2, 6.3, 13.6));
    p.setPen(inkPen(colours, 1.4));
    p.drawLine(QPointF(9.5, 4.5), QPointF(9.5, 19.5));
    // These lines stand on the accent colour, so they take the paper's colour instead of the ink.
    p.setPen(QPen(colours.paper, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(4.8, 8.5 + 3.5 * i), QPointF(7.8, 8.5 + 3.5 * i));
    drawLines(p, colours, 12, 19.5, 8.5, 3);
}

void drawMoreCommands(QPainter &p, const Colours &colours)
{
    // Two chevrons pointing on.
    p.setPen(inkPen(colours, 2));
    p.setBrush(Qt::NoBrush);
    for (const qreal x : {6.0, 13.0}) {
        const QPointF points[] = {{x, 6}, {x + 6, 12}, {x, 18}};
        p.drawPolyline(points, 3);
    }
}

void drawClearField(QPainter &p, const Colours &colours)
{
    // A cross on a round sign.
    p.setPen(Qt::NoPen);
    p.setBrush(colours.ink.lighter(160));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.setPen(QPen(colours.paper, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
}

void drawHelp(QPainter &p, const Colours &colours)
{
    // A question mark on a round sign.
    p.setPen(Qt::NoPen);
    p.setBrush(colours.accent);
    p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
    QPainterPath hook;
    hook.moveTo(8.5, 9.5);
    // The bow rises to 6.5 halfway between its ends at 9.5; the second curve leads down to 14.5,
    // above the dot.
    hook.cubicTo(8.5, 5.5, 15.5, 5.5, 15.5, 9.5);
    hook.cubicTo(15.5, 12, 12, 12, 12, 14.5);
    // Fixed white, not the palette's paper, so the mark keeps its colour on the blue sign under a
    // dark palette.
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 18), 1.6, 1.6);
}

// Without a default, a symbol added to the enum but not here leaves its icon empty.
void drawSymbol(QPainter &p, Symbol symbol, QIcon::Mode mode)
{
    const Colours colours = coloursFor(mode);
    switch (symbol) {
    case Symbol::Help:
        drawHelp(p, colours);
        break;
    case Symbol::Back:
    case Symbol::Forward:
        drawArrow(p, colours, symbol == Symbol::Back);
        break;
    case Symbol::Contents:
        drawContents(p, colours);
        break;
    case Symbol::Index:
        drawIndex(p, colours);
        break;
    case Symbol::Copy:
        drawCopy(p, colours);
        break;
    case Symbol::ZoomIn:
    case Symbol::ZoomOut:
    case Symbol::ZoomReset:
        drawZoom(p, colours, symbol);
        break;
    case Symbol::Print:
        drawPrinter(p, colours);
        break;
    case Symbol::SidePane:
        drawSidePane(p, colours);
        break;
    case Symbol::MoreCommands:
        drawMoreCommands(p, colours);
        break;
    case Symbol::ClearField:
        drawClearField(p, colours);
        break;
    }
}

class SymbolEngine : public QIconEngine
{
public:
    explicit SymbolEngine(Symbol symbol)
        : m_symbol(symbol)
    { }

    // The state is ignored: a checked command has the same symbol as an unchecked one.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = qMin(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Centres the square in the longer direction: a rectangle of 32 × 24 gives a side of 24
        // and a shift of 4 to the right. Moving comes before scaling, so the shift counts in the
        // target's units.
        painter->translate(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2);
        painter->scale(side / grid, side / grid);
        drawSymbol(*painter, m_symbol, mode);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }

    // QIcon asks for the size in device pixels and sets the pixel ratio itself.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        QPixmap pixmap(size);
        // A new pixmap's content is undefined; cleared, it lets the background show around the
        // symbol.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new SymbolEngine(m_symbol); }
    // The same for every symbol: it names the kind of engine, not the picture.
    QString key() const override { return QStringLiteral("helpviewer-symbol"); }

private:
    Symbol m_symbol;
};

} // namespace

QIcon symbolIcon(Symbol symbol)
{
    // The QIcon takes ownership of the engine. Nothing is drawn until the icon is shown or asked
    // for a pixmap.
    return QIcon(new SymbolEngine(symbol));
}

} // namespace helpviewer
