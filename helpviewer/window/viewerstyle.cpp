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

// Draws by `draw(piece)`, clipped piece by piece along the edges of `area`, where frames and
// lines are, and once for the inside, which such elements only fill.
template<typename Draw> void drawInPieces(QPainter &painter, const QRect &area, Draw draw)
{
    const QRect inside = area.adjusted(pieceSize, pieceSize, -pieceSize, -pieceSize);
    const auto drawClipped = [&](const QRect &piece) {
        painter.save();
        painter.setClipRect(piece, Qt::IntersectClip);
        draw(piece);
        painter.restore();
    };
    for (int top = area.top(); top <= area.bottom(); top += pieceSize) {
        for (int left = area.left(); left <= area.right(); left += pieceSize) {
            const QRect piece = QRect(left, top, pieceSize, pieceSize) & area;
            if (!inside.isValid() || !inside.contains(piece))
                drawClipped(piece);
        }
    }
    if (inside.isValid())
        drawClipped(inside);
}

// A frame's lines lie within this reach of its edges.
constexpr int frameReach = 8;

// The part of `frame` that `piece` shows, drawn as the frame of a rectangle whose edges far
// from the piece are moved to just beyond it: Qt walks every pixel of a frame's lines, also
// outside the clip, and a tall frame in many pieces would be walked many times over.
QRect frameNear(const QRect &frame, const QRect &piece)
{
    QRect near = frame;
    if (piece.left() - frame.left() > frameReach)
        near.setLeft(piece.left() - frameReach);
    if (frame.right() - piece.right() > frameReach)
        near.setRight(piece.right() + frameReach);
    if (piece.top() - frame.top() > frameReach)
        near.setTop(piece.top() - frameReach);
    if (frame.bottom() - piece.bottom() > frameReach)
        near.setBottom(piece.bottom() + frameReach);
    return near;
}

// A frame in fewer, longer pieces: bands along its four edges, each as deep as twice the
// frame's reach and cut into lengths that, with a corner's run across, stay below Qt's split;
// then the inside, which the frame only fills.
template<typename Draw> void drawFrameInPieces(QPainter &painter, const QRect &frame, Draw draw)
{
    constexpr int depth = 2 * frameReach;
    constexpr int length = 72;
    const auto drawClipped = [&](const QRect &piece) {
        painter.save();
        painter.setClipRect(piece, Qt::IntersectClip);
        draw(frameNear(frame, piece));
        painter.restore();
    };
    const QRect inside = frame.adjusted(depth, depth, -depth, -depth);
    if (!inside.isValid()) {
        drawInPieces(painter, frame, [&](const QRect &piece) { draw(frameNear(frame, piece)); });
        return;
    }
    for (int left = frame.left(); left <= frame.right(); left += length) {
        drawClipped(QRect(left, frame.top(), length, depth) & frame);
        drawClipped(QRect(left, inside.bottom() + 1, length, depth) & frame);
    }
    for (int top = inside.top(); top <= inside.bottom(); top += length) {
        drawClipped(QRect(frame.left(), top, depth, length) & inside.adjusted(-depth, 0, 0, 0));
        drawClipped(QRect(inside.right() + 1, top, depth, length)
                    & inside.adjusted(0, 0, depth, 0));
    }
    drawClipped(inside);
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
    const auto *tabFrame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
    if (element == PE_FrameTabWidget && tabFrame != nullptr && drawsLinesOfPixels()) {
        drawFrameInPieces(*painter, option->rect, [&](const QRect &near) {
            QStyleOptionTabWidgetFrame nearFrame = *tabFrame;
            nearFrame.rect = near;
            QProxyStyle::drawPrimitive(element, &nearFrame, painter, widget);
        });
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
    if (element == CE_ToolBar && drawsLinesOfPixels()) {
        // Its background may be a gradient over the whole bar: drawn whole in each piece.
        drawInPieces(*painter, option->rect, [&](const QRect &) {
            QProxyStyle::drawControl(element, option, painter, widget);
        });
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The Fusion style draws these frames and lines pixel by pixel; others (the Windows styles)
// draw them from the system's pictures, which Qt does not split.
bool ViewerStyle::drawsLinesOfPixels() const
{
    return baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0;
}

} // namespace helpviewer
