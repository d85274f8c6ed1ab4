/*
 * Puts a row of widgets in front of the view's text search: the view holds the hits, and the bar
 * keeps none of them itself. Typing, opening the bar and a newly written page lead to find(),
 * which hands the typed text to the view; Enter and the two buttons lead to findNext(), which
 * steps through the hits. Both end in showCount(), so the label and the buttons follow what the
 * view reports. While hidden, the bar ignores new pages, and open() makes up for it by searching
 * again.
 */
#include "findbar.h"

#include "helpviewer/window/accessiblegroups.h"
#include "helpviewer/window/topicview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace helpviewer {

FindBar::FindBar(TopicView *view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("fraTextSuche"));
    showAsGroup(this, QStringLiteral("Suche im Thema"));
    auto *label = new QLabel(QStringLiteral("Im &Thema suchen:"));
    m_text = new QLineEdit;
    m_text->setObjectName(QStringLiteral("txtTextSuche"));
    setClearButton(m_text);
    // Escape and Enter are taken in eventFilter() before the field handles them.
    m_text->installEventFilter(this);
    m_text->setAccessibleName(QStringLiteral("Im Thema suchen"));
    m_text->setAccessibleDescription(
        QStringLiteral("Markiert jedes Vorkommen des Textes im gezeigten Thema."));
    label->setBuddy(m_text);
    m_previous = new QToolButton;
    m_previous->setObjectName(QStringLiteral("cmdVorherigerTreffer"));
    m_previous->setText(QStringLiteral("Vorheriger"));
    m_previous->setToolTip(QStringLiteral("Vorheriger Treffer (Umschalt+F3)"));
    m_previous->setAccessibleName(QStringLiteral("Vorheriger Treffer"));
    m_next = new QToolButton;
    m_next->setObjectName(QStringLiteral("cmdNächsterTreffer"));
    m_next->setText(QStringLiteral("Nächster"));
    m_next->setToolTip(QStringLiteral("Nächster Treffer (F3)"));
    m_next->setAccessibleName(QStringLiteral("Nächster Treffer"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("lblTextTreffer"));
    m_count->setAccessibleName(QStringLiteral("Kein Suchtext"));
    // Room for the longest fixed text, so that the row does not shift as the count changes to
    // "Nicht gefunden" and back.
    m_count->setMinimumWidth(
        m_count->fontMetrics().horizontalAdvance(QStringLiteral("Nicht gefunden")));
    auto *closeButton = new QToolButton;
    closeButton->setObjectName(QStringLiteral("cmdSucheSchließen"));
    closeButton->setText(QStringLiteral("Schließen"));
    closeButton->setToolTip(QStringLiteral("Suche schließen (Esc)"));
    closeButton->setAccessibleName(QStringLiteral("Suche schließen"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_count);
    layout->addStretch();
    layout->addWidget(closeButton);

    connect(m_text, &QLineEdit::textChanged, this, &FindBar::find);
    connect(m_previous, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(m_next, &QToolButton::clicked, this, [this] { findNext(false); });
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    // The count belongs to the page it was taken from, so a new page is searched for the same text
    // at once.
    connect(m_view, &TopicView::pageWritten, this, [this] {
        if (isVisible())
            find();
    });
    hide();
}

void FindBar::open()
{
    show();
    m_text->setFocus();
    m_text->selectAll();
    find();
}

// The view is asked to find an empty text in place of the typed one, which stays in the field and
// is sought again by the next open().
void FindBar::close()
{
    hide();
    m_view->findAll({});
    m_view->setFocus();
}

// On a hidden bar the first call only opens it and searches, without stepping on from the current
// hit.
void FindBar::findNext(bool backwards)
{
    if (!isVisible()) {
        open();
        return;
    }
    m_view->findNext(backwards);
    showCount();
}

void FindBar::find()
{
    m_view->findAll(m_text->text());
    showCount();
}

void FindBar::showCount()
{
    const int count = m_view->findCount();
    const bool found = count > 0;
    // With a single hit there is no other to step to, so both buttons need at least two.
    m_previous->setEnabled(count > 1);
    m_next->setEnabled(count > 1);
    // Empty, the count is still a node a screen reader reaches: it tells that nothing is sought.
    m_count->setAccessibleName(m_text->text().isEmpty() ? QStringLiteral("Kein Suchtext")
                                                        : QString());
    // With text in the field the accessible name above is empty, and a screen reader gets the
    // label's own text instead. currentFind() counts from 0: the first of three hits, 0, is shown
    // as "1 von 3".
    if (m_text->text().isEmpty())
        m_count->clear();
    else if (!found)
        m_count->setText(QStringLiteral("Nicht gefunden"));
    else
        m_count->setText(QStringLiteral("%1 von %2").arg(m_view->currentFind() + 1).arg(count));
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift turns the step backwards. Returning true keeps the key from the field and from
            // the widgets around it.
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace helpviewer
