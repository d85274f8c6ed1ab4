/*
 * Lists the index entries of the open help and narrows them to those that contain what is typed in
 * the field. Controls and ordering are both put off until they are needed: ensureControls makes
 * the widgets once, and ensureOrder has the index read once for each help. Every change of the
 * text runs filter, which fills the model and, beside it, m_shown, where each row keeps the number
 * of its item in the full index. Signals carry that item number, never the row, so the model and
 * m_shown must change together.
 */
#include "indexpane.h"

#include "common/qt/waitcursor.h"
#include "helpviewer/help/loadedhelp.h"
#include "helpviewer/search/wordfold.h"
#include "helpviewer/window/accessiblegroups.h"
#include "helpviewer/window/announcement.h"
#include "helpviewer/window/listbrowsing.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>
#include <algorithm>

namespace helpviewer {

IndexPane::IndexPane(QWidget *parent)
    : QWidget(parent)
    , m_model(new QStringListModel(this))
{ }

// The pane's controls are made when it is first shown or its field is asked for: the window
// comes up sooner without them.
void IndexPane::ensureControls()
{
    // The field stands for all the controls: they are made together, so one test is enough.
    if (m_filter)
        return;
    m_filter = new QLineEdit;
    m_filter->setObjectName(QStringLiteral("txtStichwort"));
    m_filter->setPlaceholderText(QStringLiteral("Stichwort eingeben"));
    setClearButton(m_filter);
    m_filter->setAccessibleName(QStringLiteral("Stichwort"));
    m_filter->setAccessibleDescription(
        QStringLiteral("Zeigt im Index nur die Einträge, die das Stichwort enthalten."));
    m_filter->installEventFilter(this);
    connect(m_filter, &QLineEdit::textChanged, this, &IndexPane::filter);
    connect(m_filter, &QLineEdit::returnPressed, this, [this] {
        m_browsing->cancel();
        // With no current entry the row is -1, which itemOfRow turns into no choice.
        chooseRow(m_list->currentIndex().row());
    });

    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("lstIndex"));
    m_list->setAccessibleName(QStringLiteral("Index"));
    m_list->setAccessibleDescription(QStringLiteral(
        "Die Themen und Stichwörter dieser Hilfe nach dem Alphabet. Die Eingabetaste zeigt, "
        "wohin der gewählte Eintrag führt."));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    m_browsing = new ListBrowsing(m_list);
    const auto choose = [this](const QModelIndex &index) {
        m_browsing->cancel();
        if (index.isValid())
            chooseRow(index.row());
    };
    connect(m_list, &QListView::clicked, this, choose);
    connect(m_list, &QListView::activated, this, choose);
    connect(m_browsing, &ListBrowsing::restedOn, this, [this](const QModelIndex &index) {
        if (const int item = itemOfRow(index.row()); item >= 0)
            emit itemRestedOn(item);
    });

    m_noMatch = new QLabel;
    m_noMatch->setObjectName(QStringLiteral("lblKeinEintrag"));
    m_noMatch->setWordWrap(true);
    m_noMatch->setTextFormat(Qt::PlainText);
    m_noMatch->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_noMatch);
    layout->addWidget(m_list);
    // Qt does not show children at once when they join a parent that is already visible, and the
    // pane counts as visible by the time showEvent runs. The label stays hidden until there is
    // something to say.
    if (isVisible()) {
        m_filter->show();
        m_list->show();
    }
    if (m_ordered)
        filter(m_filter->text()); // marks the first entry
}

void IndexPane::setHelp(LoadedHelp *help)
{
    m_help = help;
    // These numbers point into the old help's items and would pick wrong entries, or none, in the
    // new one.
    m_shown.clear();
    m_ordered = false;
    m_model->setStringList({});
    if (isVisible())
        ensureOrder();
}

void IndexPane::focusFilter()
{
    ensureControls();
    m_filter->setFocus();
    // What the reader types next replaces the filter he sees, not narrows it further.
    m_filter->selectAll();
}

// Filters through textChanged, which also orders the index if the pane is still hidden. A text
// equal to the one in the field changes nothing.
void IndexPane::setFilterText(const QString &text)
{
    ensureControls();
    m_filter->setText(text);
}

void IndexPane::showEvent(QShowEvent *event)
{
    // The controls come first, so that the filter run by ensureOrder finds a list in which to mark
    // an entry.
    ensureControls();
    ensureOrder();
    QWidget::showEvent(event);
}

void IndexPane::ensureOrder()
{
    if (m_ordered)
        return;
    // Set before the call of filter below, which calls ensureOrder itself; set later, the two
    // would call each other without end.
    m_ordered = true;
    if (m_help && m_help->index().readsTopicsFirst()) {
        common::WaitCursor wait;
        // Called only so that the slow reading happens under the wait cursor; the filter then asks
        // for the same items.
        m_help->index().items();
    }
    filter(m_filter ? m_filter->text() : QString());
}

void IndexPane::filter(const QString &text)
{
    ensureOrder();
    // "oeff", "off" and "Öff" all find "Öffnen", as the full-text search would.
    const QString wanted = search::foldForSearch(text.trimmed());
    m_shown.clear();
    QStringList names;
    // A row of the narrowed list, not an item number. With "off" and the items "Datei öffnen",
    // "Kopieren" and "Öffnen", m_shown becomes 0, 2 and this becomes 1, so "Öffnen" is made
    // current although "Datei öffnen" stands above it. An empty text matches every entry and gives
    // row 0.
    int firstStarting = -1;
    const std::vector<IndexItem> &items = indexItems();
    for (int item = 0; item < static_cast<int>(items.size()); ++item) {
        const QString &name = items[static_cast<std::size_t>(item)].name;
        const QString folded = search::foldForSearch(name);
        if (!folded.contains(wanted))
            continue;
        if (firstStarting < 0 && folded.startsWith(wanted))
            firstStarting = static_cast<int>(names.size());
        m_shown.push_back(item);
        names.append(name);
    }
    m_model->setStringList(names);
    // The label and the browsing used below are made along with the list.
    if (!m_list)
        return;
    showWhetherAnythingMatches(text);
    if (!names.isEmpty()) {
        const QModelIndex current = m_model->index(std::max(firstStarting, 0));
        m_browsing->setCurrentQuietly(current);
        m_list->scrollTo(current, QAbstractItemView::PositionAtTop);
    }
}

void IndexPane::showWhetherAnythingMatches(const QString &text)
{
    // A text of blanks alone counts as no filter: no message is shown and nothing is announced.
    const QString wanted = text.simplified();
    const bool nothing = !wanted.isEmpty() && m_model->rowCount() == 0;
    m_noMatch->setText(nothing ? QStringLiteral("Kein Eintrag enthält \u201E%1\u201C.").arg(wanted)
                               : QString());
    m_noMatch->setVisible(nothing);
    // While the reader types, a screen reader tells him how many entries are left.
    if (!wanted.isEmpty())
        announce(m_noMatch, entriesFoundMessage(static_cast<std::size_t>(m_model->rowCount())));
}

void IndexPane::markEntry(int contentsRow)
{
    // A negative row or a missing help gives an empty name, which makes markItem clear the mark.
    markItem(m_help && contentsRow >= 0 ? m_help->entryName(contentsRow).trimmed() : QString());
}

void IndexPane::markItem(const QString &name)
{
    if (!m_list)
        return;
    // An index the window has ordered meanwhile (to show it as a page) is listed at once.
    if (!m_ordered && m_help && m_help->index().isOrdered())
        ensureOrder();
    // Marking alone does not cause the index to be read; a later showing of the pane does that.
    if (!m_ordered)
        return;
    const std::vector<IndexItem> &items = indexItems();
    // Walks the shown rows, so a match gives the row directly. Of several entries with the same
    // name the first is marked.
    for (std::size_t shown = 0; !name.isEmpty() && shown < m_shown.size(); ++shown) {
        if (items[static_cast<std::size_t>(m_shown[shown])].name == name) {
            m_browsing->setCurrentQuietly(m_model->index(static_cast<int>(shown)));
            return;
        }
    }
    // Not in the list as the filter narrows it: no entry is marked as if it were the page's.
    m_browsing->cancel();
    m_list->clearSelection();
}

// Returns a reference in either case, so that callers can loop without testing for a help; without
// one it is the empty m_noItems.
const std::vector<IndexItem> &IndexPane::indexItems()
{
    return m_help ? m_help->index().items() : m_noItems;
}

void IndexPane::stepSelection(int rows)
{
    const int count = m_model->rowCount();
    if (count == 0 || !m_list)
        return;
    // Stops at the ends: with five rows, down from row 4 stays at 4. With no current entry the row
    // is -1, and both directions lead to row 0.
    const int row = std::clamp(m_list->currentIndex().row() + rows, 0, count - 1);
    m_list->setCurrentIndex(m_model->index(row));
}

void IndexPane::chooseRow(int shownRow)
{
    if (const int item = itemOfRow(shownRow); item >= 0)
        emit itemChosen(item);
}

// With m_shown holding 0, 2, row 1 gives item 2, while rows -1 and 2 give -1, which callers take
// as nothing to show.
int IndexPane::itemOfRow(int shownRow) const
{
    return shownRow >= 0 && static_cast<std::size_t>(shownRow) < m_shown.size()
        ? m_shown[static_cast<std::size_t>(shownRow)]
        : -1;
}

bool IndexPane::eventFilter(QObject *watched, QEvent *event)
{
    // Catches the keys before the field gets them: the arrows move through the list while the
    // focus stays in the field, and returning true keeps the field from handling them as well.
    // Other keys pass on to it.
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            emit leftWithEscape();
            return true;
        }
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            stepSelection(key == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace helpviewer
