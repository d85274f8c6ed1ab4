#include "accessibletopic.h"

#include "helpviewer/window/accessibletopicpart.h"
#include "helpviewer/window/pageheadings.h"
#include "helpviewer/window/pagelinks.h"
#include "helpviewer/window/topicview.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>

namespace helpviewer {

namespace {

// A link's rectangle is the union of its characters' rectangles, as far as a long one needs.
constexpr int charactersMeasured = 200;

// Asked before Qt's own factory for each class of a widget, the most derived first.
QAccessibleInterface *topicInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String(TopicView::staticMetaObject.className()))
        return nullptr;
    auto *view = qobject_cast<TopicView *>(object);
    return view ? new AccessibleTopic(view) : nullptr;
}

// A place of the page: the document's paragraph breaks read as line breaks.
QString plain(QString text)
{
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace

void useAccessibleTopic(TopicView *view)
{
    QAccessible::installFactory(topicInterface); // a second install adds nothing
    // Qt may have made an interface of its own while the text browser was being constructed.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(view);
    if (made && !dynamic_cast<AccessibleTopic *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// The role is Document, which AT-SPI makes a document frame: screen readers read such a frame
// as a page, line by line at its caret, and look for links among its children as in a browser.
// EditableText (read-only) would reach AT-SPI as a text field, announced as one to fill in.
AccessibleTopic::AccessibleTopic(TopicView *view)
    : QAccessibleWidget(view, QAccessible::Document)
{
    m_pageWritten = QObject::connect(view, &TopicView::pageWritten, view, [this] {
        forgetParts(true);
        QAccessibleEvent reordered(this->view(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    });
}

AccessibleTopic::~AccessibleTopic()
{
    QObject::disconnect(m_pageWritten);
    // The pane is going: nobody is told, a reader would ask the links for a parent half gone.
    forgetParts(false);
}

TopicView *AccessibleTopic::view() const
{
    return static_cast<TopicView *>(widget());
}

void *AccessibleTopic::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTopic::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

const std::vector<TopicPart> &AccessibleTopic::parts() const
{
    if (m_partsFound)
        return m_parts;
    m_partsFound = true;
    for (const PageLink &link : pageLinks(*view()->document()))
        m_parts.push_back({link.start, link.end});
    for (const PageHeading &heading : pageHeadings(*view()->document()))
        m_parts.push_back({heading.start, heading.end, QAccessible::Heading, heading.level});
    std::stable_sort(m_parts.begin(), m_parts.end(),
                     [](const TopicPart &a, const TopicPart &b) { return a.start < b.start; });
    m_partIds.assign(m_parts.size(), 0);
    return m_parts;
}

// The parts of a page that went: Qt forgets their ids, and the screen reader is told if asked.
void AccessibleTopic::forgetParts(bool tell)
{
    for (const QAccessible::Id id : m_partIds) {
        QAccessibleInterface *part = id ? QAccessible::accessibleInterface(id) : nullptr;
        if (!part)
            continue; // never asked for, or Qt deleted it as the program ends
        if (tell) {
            QAccessibleEvent gone(part, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
        QAccessible::deleteAccessibleInterface(id);
    }
    m_partIds.clear();
    m_parts.clear();
    m_partsFound = false;
}

int AccessibleTopic::widgetChildCount() const
{
    return QAccessibleWidget::childCount();
}

// The pane's own widgets (its page and scroll bars) first, then the links and headings in the
// text's order.
int AccessibleTopic::childCount() const
{
    return widgetChildCount() + static_cast<int>(parts().size());
}

QAccessibleInterface *AccessibleTopic::child(int index) const
{
    const int widgets = widgetChildCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const auto part = static_cast<std::size_t>(index - widgets);
    if (part >= parts().size())
        return nullptr;
    QAccessible::Id &id = m_partIds[part];
    if (QAccessibleInterface *made = id ? QAccessible::accessibleInterface(id) : nullptr)
        return made;
    auto *self = const_cast<AccessibleTopic *>(this);
    id = QAccessible::registerAccessibleInterface(new AccessibleTopicPart(self, m_parts[part]));
    return QAccessible::accessibleInterface(id);
}

int AccessibleTopic::indexOfChild(const QAccessibleInterface *child) const
{
    const int widgets = widgetChildCount();
    for (std::size_t i = 0; i < m_partIds.size(); ++i) {
        if (m_partIds[i] != 0 && QAccessible::accessibleInterface(m_partIds[i]) == child)
            return widgets + static_cast<int>(i);
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface *AccessibleTopic::childAt(int x, int y) const
{
    const int offset = offsetAtPoint(QPoint(x, y));
    const std::vector<TopicPart> &all = parts();
    for (std::size_t i = 0; offset >= 0 && i < all.size(); ++i) {
        if (offset >= all[i].start && offset < all[i].end)
            return child(widgetChildCount() + static_cast<int>(i));
    }
    return QAccessibleWidget::childAt(x, y);
}

QRect AccessibleTopic::screenRect(const TopicPart &part) const
{
    QRect bounds;
    const int end = std::min(part.end, part.start + charactersMeasured);
    for (int offset = part.start; offset < end; ++offset)
        bounds = bounds.united(characterRect(offset));
    return bounds;
}

void AccessibleTopic::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    const QTextCursor cursor = view()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int AccessibleTopic::selectionCount() const
{
    return view()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleTopic::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleTopic::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = view()->textCursor();
    cursor.clearSelection();
    view()->setTextCursor(cursor);
}

void AccessibleTopic::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int last = characterCount();
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(std::clamp(startOffset, 0, last));
    cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

int AccessibleTopic::cursorPosition() const
{
    return view()->textCursor().position();
}

void AccessibleTopic::setCursorPosition(int position)
{
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    view()->setTextCursor(cursor);
}

QString AccessibleTopic::text(int startOffset, int endOffset) const
{
    const int last = characterCount();
    QTextCursor range(view()->document());
    range.setPosition(std::clamp(startOffset, 0, last));
    range.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    return plain(range.selectedText());
}

// The page's text without the paragraph mark that ends every document.
int AccessibleTopic::characterCount() const
{
    return std::max(0, view()->document()->characterCount() - 1);
}

// A line as the view shows it, with the break or blank after it: from the start of its line to
// the start of the next. The words a line holds depend on the layout (the pane's width, the
// zoom), which only the document's layout knows.
QString AccessibleTopic::line(int offset, int *startOffset, int *endOffset) const
{
    QTextDocument *page = view()->document();
    const int count = characterCount();
    const QTextBlock block = page->findBlock(std::clamp(offset, 0, count));
    page->documentLayout()->blockBoundingRect(block); // lays the paragraph out if not yet
    int start = block.position();
    int end = block.position() + block.length();
    const QTextLayout *layout = block.layout();
    const QTextLine shown
        = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
    if (shown.isValid()) {
        start = block.position() + shown.textStart();
        if (shown.lineNumber() + 1 < layout->lineCount())
            end = start + shown.textLength();
    }
    *startOffset = start;
    *endOffset = std::min(end, count);
    return text(*startOffset, *endOffset);
}

QString AccessibleTopic::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int *startOffset, int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    return line(placeOf(offset), startOffset, endOffset);
}

QString AccessibleTopic::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    return lineBeside(offset, false, startOffset, endOffset);
}

QString AccessibleTopic::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    return lineBeside(offset, true, startOffset, endOffset);
}

// The offset a reader asks for: -2 stands for the caret's place.
int AccessibleTopic::placeOf(int offset) const
{
    return offset == -2 ? cursorPosition() : offset;
}

// The line before or after the one at the offset (-2 the caret's place); none (offsets -1)
// before the first or after the last.
QString AccessibleTopic::lineBeside(int offset, bool after, int *startOffset, int *endOffset) const
{
    int start = 0;
    int end = 0;
    line(placeOf(offset), &start, &end);
    if (after ? end >= characterCount() : start == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return line(after ? end : start - 1, startOffset, endOffset);
}

// From the cursor's place at the character to the next place on the same line, on the screen.
QRect AccessibleTopic::characterRect(int offset) const
{
    const int count = characterCount();
    if (offset < 0 || offset >= count)
        return {};
    QTextCursor at(view()->document());
    at.setPosition(offset);
    QRect character = view()->cursorRect(at);
    at.setPosition(offset + 1);
    const QRect next = view()->cursorRect(at);
    if (next.top() == character.top() && next.left() > character.left())
        character.setRight(next.left() - 1);
    return QRect(view()->viewport()->mapToGlobal(character.topLeft()), character.size());
}

int AccessibleTopic::offsetAtPoint(const QPoint &point) const
{
    const QPoint inPane = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(inPane))
        return -1;
    return view()->cursorForPosition(inPane).position();
}

// Scrolls the view, not the caret: the reader's place stays where it was.
void AccessibleTopic::scrollToSubstring(int startIndex, int endIndex)
{
    const int count = characterCount();
    QTextCursor at(view()->document());
    at.setPosition(std::clamp(endIndex, 0, count));
    const QRect end = view()->cursorRect(at);
    const QRect pane = view()->viewport()->rect();
    QScrollBar *bar = view()->verticalScrollBar();
    if (end.bottom() > pane.bottom())
        bar->setValue(bar->value() + end.bottom() - pane.bottom());
    at.setPosition(std::clamp(startIndex, 0, count));
    const QRect start = view()->cursorRect(at);
    if (start.top() < pane.top())
        bar->setValue(bar->value() + start.top() - pane.top());
}

// No attributes: one run over the whole text, so that a reader asking run by run comes to an
// end.
QString AccessibleTopic::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace helpviewer
