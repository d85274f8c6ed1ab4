#pragma once

#include "helpviewer/window/accessibletopic.h"
#include "helpviewer/window/topicview.h"

#include <QAccessible>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

namespace helpviewer {

// One link or heading of the topic as a screen reader lists it. Not a QObject: registered with
// Qt by the topic's interface, which deletes it when the page changes or the pane goes. A link
// can be focused and pressed; a heading is only read (the reader reads on from it through the
// topic's text).
class AccessibleTopicPart : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleTopicPart(AccessibleTopic *topic, TopicPart part)
        : m_topic(topic)
        , m_view(topic->view())
        , m_part(part)
    { }

    bool isValid() const override { return !m_view.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override { return m_topic; }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        if (!m_view)
            return {};
        if (type == QAccessible::Name)
            return isLink() ? m_view->linkNameAt(m_part.start)
                            : m_topic->text(m_part.start, m_part.end).trimmed();
        if (type == QAccessible::Description && !isLink())
            return QStringLiteral("Ebene %1").arg(m_part.level);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return m_view ? m_topic->screenRect(m_part) : QRect(); }
    QAccessible::Role role() const override { return m_part.role; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = isLink();
        state.linked = isLink();
        state.readOnly = !isLink();
        if (!m_view)
            return state;
        const QRect pane(m_view->viewport()->mapToGlobal(QPoint(0, 0)), m_view->viewport()->size());
        state.offscreen = !pane.intersects(rect());
        state.focused = isLink() && m_view->hasFocus() && holdsCursor();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && isLink())
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &actionName) override
    {
        if (!m_view)
            return;
        if (actionName == pressAction())
            m_view->followLinkAt(m_part.start);
        else if (actionName == setFocusAction())
            m_view->chooseLinkAt(m_part.start);
    }
    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Return")};
        return {};
    }

private:
    bool isLink() const { return m_part.role == QAccessible::Link; }

    // The cursor stands on the link, or Tab chose it.
    bool holdsCursor() const
    {
        const int start = m_view->textCursor().selectionStart();
        return start >= m_part.start && start < m_part.end;
    }

    AccessibleTopic *m_topic;
    QPointer<TopicView> m_view;
    TopicPart m_part;
};

} // namespace helpviewer
