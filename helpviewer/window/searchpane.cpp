#include "searchpane.h"

#include "common/qt/waitcursor.h"
#include "helpviewer/rtf/ansitext.h"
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
    preparation_ = new QTimer(this);
    preparation_->setInterval(0);
    connect(preparation_, &QTimer::timeout, this, &SearchPane::prepareSlice);

    // Searches as the reader types, once a short pause shows the word is complete.
    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(typingPauseMs);
    connect(typingPause_, &QTimer::timeout, this, &SearchPane::run);
}

// The pane's controls are made when it is first shown: most readers never search, and the
// window comes up sooner without them.
void SearchPane::ensureControls()
{
    if (query_)
        return;
    query_ = new QLineEdit;
    query_->setObjectName(QStringLiteral("txtSuchbegriff"));
    query_->setPlaceholderText(QStringLiteral("Gesuchte Wörter"));
    query_->installEventFilter(this);
    query_->setAccessibleName(QStringLiteral("Suchbegriff"));
    query_->setAccessibleDescription(
        QStringLiteral("Die Wörter, nach denen alle Themen dieser Hilfe durchsucht werden."));
    searchButton_ = new QPushButton(QStringLiteral("Suchen"));
    searchButton_->setObjectName(QStringLiteral("cmdSuchen"));
    result_ = new QLabel;
    result_->setObjectName(QStringLiteral("lblSuchergebnis"));
    result_->setWordWrap(true);
    hits_ = new QTreeWidget;
    hits_->setObjectName(QStringLiteral("lstTreffer"));
    hits_->setAccessibleName(QStringLiteral("Suchergebnisse"));
    hits_->setAccessibleDescription(QStringLiteral(
        "Die Themen mit den gesuchten Wörtern, die besten zuerst. Die Eingabetaste zeigt das "
        "gewählte Thema."));
    hits_->setColumnCount(1);
    hits_->setHeaderHidden(true);
    hits_->setRootIsDecorated(false);
    hits_->setUniformRowHeights(true);
    hits_->setItemDelegate(new HitDelegate(contextRole, marksRole, hits_));
    browsing_ = new ListBrowsing(hits_);

    connect(query_, &QLineEdit::textEdited, typingPause_, qOverload<>(&QTimer::start));
    connect(query_, &QLineEdit::returnPressed, this, &SearchPane::run);
    connect(searchButton_, &QPushButton::clicked, this, &SearchPane::run);
    const auto chooseAtOnce = [this](QTreeWidgetItem *item) {
        browsing_->cancel();
        choose(item);
    };
    connect(hits_, &QTreeWidget::itemClicked, this, chooseAtOnce);
    connect(hits_, &QTreeWidget::itemActivated, this, chooseAtOnce);
    connect(browsing_, &ListBrowsing::restedOn, this,
            [this](const QModelIndex &index) { choose(hits_->topLevelItem(index.row())); });

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(query_);
    row->addWidget(searchButton_);
    layout->addLayout(row);
    layout->addWidget(result_);
    layout->addWidget(hits_);
    if (isVisible()) {
        for (QWidget *control :
             {static_cast<QWidget *>(query_), static_cast<QWidget *>(searchButton_),
              static_cast<QWidget *>(result_), static_cast<QWidget *>(hits_)})
            control->show();
    }
}

bool SearchPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == query_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        emit leftWithEscape();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SearchPane::focusQuery()
{
    ensureControls();
    query_->setFocus();
    query_->selectAll();
}

void SearchPane::showEvent(QShowEvent *event)
{
    ensureControls();
    QWidget::showEvent(event);
}

SearchPane::~SearchPane() = default;

void SearchPane::setHelp(const HelpFile *help)
{
    preparation_->stop();
    typingPause_->stop();
    if (hits_) {
        hits_->clear();
        result_->clear();
    }
    lastQuery_.reset();
    help_ = help;
    search_ = help ? std::make_unique<TopicSearch>(*help) : nullptr;
}

void SearchPane::prepareWhenIdle()
{
    if (search_)
        preparation_->start();
}

void SearchPane::prepareSlice()
{
    constexpr int slice = 15; // milliseconds: typing and scrolling stay smooth meanwhile
    if (!search_ || search_->prepare(QDeadlineTimer(slice)))
        preparation_->stop();
}

const std::vector<TopicKeyword> &SearchPane::keywords()
{
    static const std::vector<TopicKeyword> none;
    if (!search_)
        return none;
    if (!search_->hasAllKeywords()) {
        common::WaitCursor wait;
        return search_->keywords();
    }
    return search_->keywords();
}

const TopicSearch::Query &SearchPane::prepared(const QString &query)
{
    if (!lastQuery_ || lastQuery_->first != query)
        lastQuery_.emplace(query, search_->prepareQuery(query));
    return lastQuery_->second;
}

std::vector<std::pair<qsizetype, qsizetype>> SearchPane::marks(QStringView text,
                                                               const QString &query)
{
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    if (!search_ || !TopicSearch::hasWords(query))
        return ranges;
    for (const TextRange &range : search_->marks(text, prepared(query)))
        ranges.emplace_back(range.start, range.length);
    return ranges;
}

void SearchPane::run()
{
    typingPause_->stop();
    // Old rows go at once, and are not left drawn until the next repaint.
    hits_->clear();
    hits_->viewport()->update();
    if (!search_) {
        result_->setText(QStringLiteral("Es ist keine Hilfe geöffnet."));
        return;
    }
    const QString text = query_->text();
    if (!TopicSearch::hasWords(text)) {
        result_->setText(QStringLiteral("Geben Sie ein Wort ein, nach dem gesucht werden "
                                        "soll."));
        return;
    }
    std::vector<TopicSearch::Hit> hits;
    {
        common::WaitCursor wait;
        hits = search_->find(prepared(text));
    }
    if (hits.empty()) {
        result_->setText(
            QStringLiteral("Kein Thema enthält \u201E%1\u201C.").arg(text.simplified()));
        return;
    }
    result_->setText(hits.size() == 1 ? QStringLiteral("1 Thema gefunden.")
                                      : QStringLiteral("%1 Themen gefunden.").arg(hits.size()));
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(hits.size()));
    for (const TopicSearch::Hit &hit : hits) {
        auto *item = new QTreeWidgetItem({ansiText(help_->sections[hit.section].name)});
        item->setData(0, sectionRole, QVariant::fromValue<qulonglong>(hit.section));
        if (static_cast<std::size_t>(items.size()) < rowsWithContext) {
            const HitContext context = search_->context(hit.section, prepared(text));
            QVariantList marks;
            for (const TextRange &mark : context.marks)
                marks.append(QPoint(static_cast<int>(mark.start), static_cast<int>(mark.length)));
            item->setData(0, contextRole, context.line);
            item->setData(0, marksRole, marks);
            item->setToolTip(0, context.line);
        }
        items.append(item);
    }
    hits_->addTopLevelItems(items);
    browsing_->setCurrentQuietly(hits_->model()->index(0, 0));
}

void SearchPane::choose(QTreeWidgetItem *item)
{
    if (!item || !help_)
        return;
    const auto section = static_cast<std::size_t>(item->data(0, sectionRole).toULongLong());
    if (section < help_->sections.size())
        emit hitChosen(section, {query_->text()});
}

} // namespace helpviewer
