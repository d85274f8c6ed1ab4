#pragma once

#include <QObject>
#include <functional>

class QLabel;

namespace common {

// What a label does with the mouse, as a label of the About dialogs reacts to it.
struct LabelMouseHandlers
{
    std::function<void()> pressed;
    std::function<void()> released;
    std::function<void()> clicked;
};

// Watches `label` for presses and releases of any button and calls `pressed` and `released`;
// a left press and release on the label calls `clicked`. The second press of a double-click
// is pressed like the first but clicks no more: one double-click is one click. The watcher
// lives as long as the label.
void watchLabelMouse(QLabel *label, LabelMouseHandlers handlers);

} // namespace common
