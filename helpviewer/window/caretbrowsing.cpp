#include "caretbrowsing.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QTextEdit>

namespace helpviewer {

namespace {

// Without keyboard selection there is no text cursor: the keys scroll the page.
constexpr Qt::TextInteractionFlags reading = Qt::TextBrowserInteraction;

} // namespace

CaretBrowsing::CaretBrowsing(QTextEdit &view)
    : QObject(&view)
    , m_view(view)
    , m_command(new QAction(QStringLiteral("Textcursor (F7)"), &view))
{
    m_view.setTextInteractionFlags(reading);
    m_command->setObjectName(QStringLiteral("cmdTextcursor"));
    m_command->setCheckable(true);
    m_command->setShortcut(QKeySequence(Qt::Key_F7));
    m_command->setShortcutContext(Qt::WindowShortcut);
    m_command->setShortcutVisibleInContextMenu(false); // the text names the key
    m_view.addAction(m_command);
    connect(m_command, &QAction::toggled, this, &CaretBrowsing::apply);
    // Switched by the reader, wherever the focus was: he goes on reading in the view.
    connect(m_command, &QAction::triggered, &m_view,
            [this] { m_view.setFocus(Qt::ShortcutFocusReason); });
    // A screen reader listening at the start reads by the cursor from the first page on.
    setOn(QAccessible::isActive());
}

bool CaretBrowsing::isOn() const
{
    return m_command->isChecked();
}

void CaretBrowsing::setOn(bool on)
{
    m_command->setChecked(on);
}

void CaretBrowsing::apply(bool on)
{
    m_view.setTextInteractionFlags(on ? reading | Qt::TextSelectableByKeyboard : reading);
    if (on)
        placeCursorInView();
    emit switched(on);
}

// The cursor starts where the reader is: at the top of the view unless it is in view already.
void CaretBrowsing::placeCursorInView()
{
    if (m_view.viewport()->rect().contains(m_view.cursorRect()))
        return;
    QTextCursor top = m_view.cursorForPosition(QPoint(1, 1));
    top.movePosition(QTextCursor::StartOfLine);
    m_view.setTextCursor(top);
}

} // namespace helpviewer
