#pragma once

#include "common/qt/windowrules.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

namespace common {

constexpr QPoint pointFromTwips(int x, int y)
{
    return {pixelsFromTwips(x), pixelsFromTwips(y)};
}

// A rectangle given as left, top, width and height in twips, in pixels.
constexpr QRect rectFromTwips(const QRect &twips)
{
    return rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height());
}

// Places a new control of the window at left, top, width and height in twips, under the given
// object name; further arguments go to the control's constructor before the parent.
template<typename Control, typename... Args>
Control *place(QWidget *window, const char *name, const QRect &twips, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., window);
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(rectFromTwips(twips));
    return control;
}

} // namespace common
