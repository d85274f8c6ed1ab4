#include "viewerstyle.h"

#include "helpviewer/window/symbols.h"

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

} // namespace helpviewer
