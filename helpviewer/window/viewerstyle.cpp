#include "viewerstyle.h"

#include "helpviewer/window/symbols.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

namespace helpviewer {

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

} // namespace helpviewer
