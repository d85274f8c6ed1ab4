#pragma once

#include <QProxyStyle>

namespace common {

// The platform's style, with the pictures of Qt's own extension buttons (the "more" arrow of a
// menu bar or tool bar too narrow for all its entries) read as PNG only. Qt reads them with
// the format left to detection, which loads every image-format plug-in installed, and every
// menu bar asks for one when it is made, before any window is shown.
//
// A push button's text may also take the room inside the button's bevel where the style's own
// margins leave less than a line: the fixed-layout windows have buttons 17 pixels high, drawn
// for Windows' 8-point system font, and Qt's Windows style keeps 4 pixels above and below the
// text of a dialog's button, leaving 9 for a line of 13, whose letters it then cuts.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

} // namespace common
