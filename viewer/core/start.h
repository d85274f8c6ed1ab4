#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// Module Start (a module is the form designer's code that belongs to no window): the help file
// beside the program, and the conventions every window follows.
namespace viewer::Start {

// The help file beside the program; every help topic of the viewer is one of its topics.
QString hilfedatei();
void hilfeOeffnen(const QString &thema);

// The main window's icon, which every other window takes in its load step (what a form does
// once when it is made, before it is first shown), so that all windows show the same icon, also
// after the main window has been closed.
QIcon hauptfenstersymbol();

// The rules of every window but the main window: the main window's icon, and the keys the
// window sees before its focused control: F1 opens its help topic, Esc closes it, whatever the
// state of Shift, Ctrl and Alt. Every other key is left to the controls.
void fensterkonventionAnwenden(QWidget *fenster, const QString &hilfethema);

} // namespace viewer::Start
