#pragma once

#include <QString>

class QLineEdit;
class QToolBar;
class QWidget;

namespace helpviewer {

// Widgets that only hold and lay out controls reach a screen reader as a named group (role
// Grouping) instead of an unnamed, unknown node; a tool bar's separators as separators, and a
// splitter's handle as a separator too (Qt's own role for it reaches AT-SPI as "unknown").
void showAsGroup(QWidget *container, const QString &name);

// The parts Qt adds to a tool bar by itself, named: its separators and the button that shows
// the buttons a narrow window has no room for.
void nameToolBarParts(QToolBar *toolBar);

// A field's clear button, which Qt makes without a name; it is reached only while the field
// holds text, but a screen reader lists it then.
void setClearButton(QLineEdit *field);

} // namespace helpviewer
