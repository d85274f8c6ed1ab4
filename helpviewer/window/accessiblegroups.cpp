#include "accessiblegroups.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>

namespace helpviewer {

namespace {

constexpr char groupProperty[] = "helpviewerAccessibleGroup";

// Asked before Qt's own factory for each class of a widget, the most derived first.
QAccessibleInterface *groupOrSeparator(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->property(groupProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == u"QToolBarSeparator" || className == u"QSplitterHandle")
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

// Before the first widget is asked for: an interface once made is kept for the widget's life.
void installFactory()
{
    QAccessible::installFactory(groupOrSeparator); // a second install adds nothing
}

} // namespace

void showAsGroup(QWidget *container, const QString &name)
{
    installFactory();
    container->setProperty(groupProperty, true);
    container->setAccessibleName(name);
}

void nameToolBarParts(QToolBar *toolBar)
{
    installFactory();
    for (QAction *action : toolBar->actions()) {
        if (!action->isSeparator())
            continue;
        if (QWidget *separator = toolBar->widgetForAction(action))
            separator->setAccessibleName(QStringLiteral("Trennlinie"));
    }
    // Qt's own name for the button that a tool bar shows once its buttons no longer fit.
    if (auto *more = toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("Weitere Schaltflächen"));
}

void setClearButton(QLineEdit *field)
{
    field->setClearButtonEnabled(true);
    for (auto *button : field->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        button->setAccessibleName(QStringLiteral("Eingabe löschen"));
}

} // namespace helpviewer
