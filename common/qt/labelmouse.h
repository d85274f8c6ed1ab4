#pragma once

#include <QColor>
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

// Watches one label of a form's control array (the form designer's labels of one name, told
// apart by an index, that share one handler for each event): its presses, releases and clicks
// reach the form's handlers of the array with the label's index.
template<typename Form>
void watchLabelArrayMouse(QLabel *label, int index, Form *form, void (Form::*mouseDown)(int),
                          void (Form::*mouseUp)(int), void (Form::*click)(int))
{
    watchLabelMouse(label,
                    {[=] { (form->*mouseDown)(index); }, [=] { (form->*mouseUp)(index); },
                     [=] {
                         (form->*click)(index);
                     }});
}

// The text colours of the About dialogs' links: blue, dark red while the mouse is pressed on one.
inline const QColor linkColour {0, 0, 255};
inline const QColor pressedLinkColour {128, 0, 0};

void setTextColour(QLabel *label, const QColor &colour);

} // namespace common
