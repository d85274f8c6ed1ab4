#pragma once

#include <QString>

class QToolBar;
class QWidget;

namespace helpviewer {

// Widgets that only hold and lay out controls reach a screen reader as a named group (role
// Grouping) instead of an unnamed, unknown node; a tool bar's separators as separators.
void showAsGroup(QWidget *container, const QString &name);
void nameSeparators(QToolBar *toolBar);

} // namespace helpviewer
