/*
 * Runs a full-text search over the open help and lists the hits. Typing restarts a pause timer
 * that ends in run(), while Enter and the button get there directly; run() announces the query and
 * listHits() fills the tree. m_searched holds the query the rows belong to and goes out with each
 * chosen or rested-on hit, so later typing does not change what is marked. A second timer prepares
 * the topics in slices between events. The controls are null until ensureControls() has run, so
 * whatever can be called earlier has to check for them or create them.
 */
#include "searchpane.h"

#include "announcement.h"
#include "common/qt/waitcursor.h"
#include "helpviewer/help/loadedhelp.h"
#include "hitdelegate.h"
#include "listbrowsing.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace helpviewer {

namespace {

constexpr int typingPauseMs = 300;
// Rows that get their context line at once; more are seldom looked at.
constexpr std::size_t rowsWithContext = 200;

} // namespace

SearchPane::SearchPane(QWidget *parent)
    : QWidget(parent)
{
    m_preparation = new QTimer(this);
    // With an interval of zero the timer fires whenever the event loop has handled its pending
    // events, and goes on until prepareSlice() stops it.
    m_preparation->setInterval(0);
    connect(m_preparation, &QTimer::timeout, this, &SearchPane::prepareSlice);

    // Searches as the reader types, once a short pause shows the word is complete.
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(typingPauseMs);
    connect(m_typingPause, &QTimer::timeout, this, &SearchPane::run);
}

// The pane's controls are made when it is first shown: most readers never search, and the
// window comes up sooner without them.
void SearchPane::ensureControls()
{
    // m_query stands for all the controls: they are created together, so one check is enough to
    // make repeated calls harmless.
    if (m_query)
        return;
    m_query = new QLineEdit;
    m_query->setObjectName(QStringLiteral("txtSuchbegriff"));
    m_query->setPlaceholderText(QStringLiteral("Gesuchte Wörter"));
    m_query->installEventFilter(this);
    m_query->setAccessibleName(QStringLiteral("Suchbegriff"));
    m_query->setAccessibleDescription(
        QStringLiteral("Die Wörter, nach denen alle Themen dieser Hilfe durchsucht werden."));
    m_searchButton = new QPushButton(QStringLiteral("Suchen"));
    m_searchButton->setObjectName(QStringLiteral("cmdSuchen"));
    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("lblSuchergebnis"));
    m_result->setWordWrap(true);
    m_hits = new QTreeWidget;
    m_hits->setObjectName(QStringLiteral("lstTreffer"));
    m_hits->setAccessibleName(QStringLiteral("Suchergebnisse"));
    m_hits->setAccessibleDescription(QStringLiteral(
        "Die Themen mit den gesuchten Wörtern, die besten zuerst. Die Eingabetaste zeigt das "
        "gewählte Thema."));
    m_hits->setColumnCount(1);
    m_hits->setHeaderHidden(true);
    m_hits->setRootIsDecorated(false);
    m_hits->setUniformRowHeights(true);
    m_hits->setItemDelegate(new HitDelegate(contextRole, marksRole, m_hits));
    m_browsing = new ListBrowsing(m_hits);

    // textEdited reports only the reader's own changes, not setText(). Each one restarts the
    // countdown: after keys at 0, 200 and 400 ms the search runs at about 700 ms.
    connect(m_query, &QLineEdit::textEdited, m_typingPause, qOverload<>(&QTimer::start));
    connect(m_query, &QLineEdit::returnPressed, this, &SearchPane::enterQuery);
    connect(m_searchButton, &QPushButton::clicked, this, &SearchPane::run);
    const auto chooseAtOnce = [this](QTreeWidgetItem *item) {
        m_browsing->cancel();
        choose(item);
    };
    connect(m_hits, &QTreeWidget::itemClicked, this, chooseAtOnce);
    connect(m_hits, &QTreeWidget::itemActivated, this, chooseAtOnce);
    connect(m_browsing, &ListBrowsing::restedOn, this, [this](const QModelIndex &index) {
        if (const QTreeWidgetItem *item = m_hits->topLevelItem(index.row()); item && m_help)
            emit hitRestedOn(sectionOf(item), {m_searched});
    });

    // The controls were created without a parent; the layout gives them the pane as theirs, which
    // then owns them.
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(m_query);
    row->addWidget(m_searchButton);
    layout->addLayout(row);
    layout->addWidget(m_result);
    layout->addWidget(m_hits);
    // Qt shows a widget's existing children before it sends the show event, so controls created
    // during that event would stay hidden without this. When focusQuery() creates them in a hidden
    // pane, they appear together with it.
    if (isVisible()) {
        for (QWidget *control :
             {static_cast<QWidget *>(m_query), static_cast<QWidget *>(m_searchButton),
              static_cast<QWidget *>(m_result), static_cast<QWidget *>(m_hits)})
            control->show();
    }
}

bool SearchPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_query && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            emit leftWithEscape();
            return true;
        }
        // With no hits, Down is not swallowed and goes on to the field as usual.
        if (key == Qt::Key_Down && m_hits->topLevelItemCount() > 0) {
            m_hits->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchPane::focusQuery()
{
    ensureControls();
    m_query->setFocus();
    m_query->selectAll();
}

void SearchPane::showEvent(QShowEvent *event)
{
    ensureControls();
    QWidget::showEvent(event);
}

void SearchPane::setHelp(LoadedHelp *help)
{
    // Both timers stop before m_help changes, so no slice or delayed search meant for the old help
    // runs on the new one. Preparation is not started again here; that takes another call of
    // prepareWhenIdle().
    m_preparation->stop();
    m_typingPause->stop();
    if (m_hits) {
        m_hits->clear();
        m_result->clear();
        m_result->setAccessibleName({});
    }
    m_help = help;
    // A help read anew (rebuilt by its author) lists the hits it has now, not none.
    if (m_hits && !m_searched.isEmpty())
        listHits();
}

void SearchPane::prepareWhenIdle()
{
    if (m_help)
        m_preparation->start();
}

void SearchPane::prepareSlice()
{
    constexpr int slice = 15; // milliseconds: typing and scrolling stay smooth meanwhile
    // prepare() gets 15 ms per call, and the timer stops once it returns true. Until then the
    // timer fires again after pending events have been handled.
    if (!m_help || m_help->search().topics().prepare(QDeadlineTimer(slice)))
        m_preparation->stop();
}

void SearchPane::run()
{
    // Enter or the button may come during the typing pause; without this stop the same query would
    // be searched a second time when the pause ends.
    m_typingPause->stop();
    emit searchBegun({m_query->text()});
    listHits();
}

// Enter on the query the hits are listed for opens the chosen hit, as in the index's field;
// any other query is searched.
void SearchPane::enterQuery()
{
    // For example, with hits listed for "druck" and "drucker" now in the field, Enter searches;
    // pressed again on the unchanged text, it opens the current hit. Without any hit it always
    // searches.
    QTreeWidgetItem *hit = chosenHit();
    if (!hit || m_query->text() != m_searched) {
        run();
        return;
    }
    m_typingPause->stop();
    m_browsing->cancel();
    choose(hit);
}

QTreeWidgetItem *SearchPane::chosenHit() const
{
    // The first row stands in when none is current; the result is null only for an empty list.
    QTreeWidgetItem *current = m_hits->currentItem();
    return current ? current : m_hits->topLevelItem(0);
}

void SearchPane::listHits()
{
    // The reader stays on his hit where the list has it again.
    const QTreeWidgetItem *current = m_hits->currentItem();
    // The section number is copied because clear() deletes the items, current included. The
    // separate flag is needed since 0 is itself a valid section.
    const bool hadChoice = current != nullptr;
    const std::size_t chosenSection = hadChoice ? sectionOf(current) : 0;
    // Old rows go at once, and are not left drawn until the next repaint.
    m_hits->clear();
    m_hits->viewport()->update();
    if (!m_help) {
        tellResult(QStringLiteral("Es ist keine Hilfe geöffnet."));
        return;
    }
    const QString text = m_query->text();
    // Set before the checks below, so a query without words or without hits also replaces the
    // previous one.
    m_searched = text;
    if (!TopicSearch::hasWords(text)) {
        tellResult(QStringLiteral("Geben Sie ein Wort ein, nach dem gesucht werden soll."));
        return;
    }
    HelpSearch &search = m_help->search();
    std::vector<TopicSearch::Hit> hits;
    {
        common::WaitCursor wait;
        hits = search.topics().find(search.prepared(text));
    }
    if (hits.empty()) {
        tellResult(QStringLiteral("Kein Thema enthält \u201E%1\u201C.").arg(text.simplified()),
                   topicsFoundMessage(0));
        return;
    }
    tellResult(topicsFoundMessage(hits.size()) + u'.', topicsFoundMessage(hits.size()));
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(hits.size()));
    for (const TopicSearch::Hit &hit : hits) {
        auto *item = new QTreeWidgetItem({m_help->sectionName(hit.section)});
        item->setData(0, sectionRole, QVariant::fromValue<qulonglong>(hit.section));
        // items.size() is the number of rows finished so far: of 250 hits, rows 0 to 199 get a
        // line, marks and a tooltip, and the last 50 only their name.
        if (static_cast<std::size_t>(items.size()) < rowsWithContext) {
            const HitContext context = search.topics().context(hit.section, search.prepared(text));
            QVariantList marks;
            // A mark is stored as a point, x being its start and y its length: a word of 5
            // characters at position 12 becomes (12, 5).
            for (const TextRange &mark : context.marks)
                marks.append(QPoint(static_cast<int>(mark.start), static_cast<int>(mark.length)));
            item->setData(0, contextRole, context.line);
            item->setData(0, marksRole, marks);
            item->setToolTip(0, context.line);
        }
        items.append(item);
    }
    // Added in one call, so the view handles a single insertion and not one for each hit.
    m_hits->addTopLevelItems(items);
    int row = 0;
    // If the old hit is gone, or there was none, row stays 0 and the first hit becomes current.
    for (int i = 0; hadChoice && i < m_hits->topLevelItemCount(); ++i) {
        if (sectionOf(m_hits->topLevelItem(i)) == chosenSection) {
            row = i;
            break;
        }
    }
    m_browsing->setCurrentQuietly(m_hits->model()->index(row, 0));
}

// Shown under the query, and spoken by a screen reader while the reader stays in the query.
void SearchPane::tellResult(const QString &shown, const QString &spoken)
{
    m_result->setText(shown);
    announce(m_result, spoken.isEmpty() ? shown : spoken);
}

std::size_t SearchPane::sectionOf(const QTreeWidgetItem *item) const
{
    return static_cast<std::size_t>(item->data(0, sectionRole).toULongLong());
}

void SearchPane::choose(QTreeWidgetItem *item)
{
    if (!item || !m_help)
        return;
    const std::size_t section = sectionOf(item);
    // A row's section is checked against the help's present sections before anyone is told to open
    // it.
    if (section < m_help->file().sections.size())
        emit hitChosen(section, {m_searched});
}

} // namespace helpviewer
