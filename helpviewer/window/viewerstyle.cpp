#include "viewerstyle.h"

#include "helpviewer/window/symbols.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

namespace helpviewer {

namespace {

// Qt splits a drawing among its threads from about 96 pixel rows or runs on; a piece of this
// size holds fewer, even where two of a frame's lines cross it.
constexpr int pieceSize = 40;

// Draws by `draw`, clipped piece by piece along the edges of `area`, where frames and lines
// are, and once for the inside, which such elements only fill.
template<typename Draw> void drawInPieces(QPainter &painter, const QRect &area, Draw draw)
{
    const QRect inside = area.adjusted(pieceSize, pieceSize, -pieceSize, -pieceSize);
    for (int top = area.top(); top <= area.bottom(); top += pieceSize) {
        for (int left = area.left(); left <= area.right(); left += pieceSize) {
            const QRect piece = QRect(left, top, pieceSize, pieceSize) & area;
            if (inside.isValid() && inside.contains(piece))
                continue;
            painter.save();
            painter.setClipRect(piece, Qt::IntersectClip);
            draw();
            painter.restore();
        }
    }
    if (!inside.isValid())
        return;
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    draw();
    painter.restore();
}

} // namespace

QIcon ViewerStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                const QWidget *widget) const
{
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
        return symbolIcon(Symbol::MoreCommands);
    case SP_LineEditClearButton:
        return symbolIcon(Symbol::ClearField);
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void ViewerStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameTabWidget) {
        drawInPieces(*painter, option->rect,
                     [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_Frame || !(option->state & State_HasFocus)
        || !qobject_cast<const QAbstractScrollArea *>(widget))
        return;
    const int width = std::max(1, pixelMetric(PM_DefaultFrameWidth, option, widget));
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), width,
                         Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    const qreal inset = width / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

void ViewerStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element == CE_ToolBar) {
        drawInPieces(*painter, option->rect,
                     [&] { QProxyStyle::drawControl(element, option, painter, widget); });
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace helpviewer
