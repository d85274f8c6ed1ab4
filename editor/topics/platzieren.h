#pragma once

#include "common/qt/windowrules.h"

#include <QString>
#include <QWidget>
#include <utility>

// Places a new control of the window at left, top, width and height in twips, under the given
// object name; further arguments go to the control's constructor before the parent.
template<typename Control, typename... Args>
Control *platzieren(QWidget *window, const char *name, QRect twips, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., window);
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(
        common::rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()));
    return control;
}
