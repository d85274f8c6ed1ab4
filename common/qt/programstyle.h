#pragma once

#include <QProxyStyle>

namespace common {

// The platform's style, with the pictures of Qt's own extension buttons (the "more" arrow of a
// menu bar or tool bar too narrow for all its entries) read as PNG only. Qt reads them with
// the format left to detection, which loads every image-format plug-in installed, and every
// menu bar asks for one when it is made, before any window is shown.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace common
