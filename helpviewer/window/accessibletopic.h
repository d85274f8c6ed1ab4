#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <vector>

namespace helpviewer {

class TopicView;

// Makes the topic pane reach a screen reader through AccessibleTopic, right after the pane is
// made (by whoever makes it, so that the pane needs nothing of its accessible interface); an
// interface Qt made for it before (while the pane was being constructed) is replaced.
void useAccessibleTopic(TopicView *view);

// A link or a heading of the shown topic: where its text is in the page.
struct TopicPart
{
    int start = 0;
    int end = 0;
    QAccessible::Role role = QAccessible::Link; // Link or Heading
    int level = 0; // a heading's, 1 the top
};

// The topic pane as a screen reader reads it: a read-only document with a caret, whose links
// and headings are its children of role Link and Heading, in the text's order (the
// accessibility bus of Linux in Qt 6.4 has no hypertext interface, so a reader finds links
// only as children, and headings as in a browser's page). Its text is the page's, offsets as in
// the page's document; its name is the view's (what the caret is on, else "Thema").
class AccessibleTopic : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleTopic(TopicView *view);
    ~AccessibleTopic() override;
    AccessibleTopic(const AccessibleTopic &) = delete;
    AccessibleTopic &operator=(const AccessibleTopic &) = delete;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // For the parts' own interfaces.
    TopicView *view() const;
    // The part's bounds on the screen.
    QRect screenRect(const TopicPart &part) const;

private:
    QString line(int offset, int *startOffset, int *endOffset) const;
    QString lineBeside(int offset, bool after, int *startOffset, int *endOffset) const;
    int placeOf(int offset) const;
    int widgetChildCount() const;
    const std::vector<TopicPart> &parts() const;
    void forgetParts(bool tell);

    QMetaObject::Connection m_pageWritten;
    // Found when a reader first asks, for the page shown then; each part's interface made when
    // it is first asked for (0 until then), registered with Qt by that id.
    mutable bool m_partsFound = false;
    mutable std::vector<TopicPart> m_parts;
    mutable std::vector<QAccessible::Id> m_partIds;
};

} // namespace helpviewer
