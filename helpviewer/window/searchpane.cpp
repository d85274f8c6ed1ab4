#include "searchpane.h"

#include "common/qt/waitcursor.h"
#include "helpviewer/rtf/ansitext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace helpviewer {

SearchPane::SearchPane(QWidget *parent)
    : QWidget(parent)
{
    preparation_ = new QTimer(this);
    preparation_->setInterval(0);
    connect(preparation_, &QTimer::timeout, this, &SearchPane::prepareSlice);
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
    searchButton_ = new QPushButton(QStringLiteral("Suchen"));
    searchButton_->setObjectName(QStringLiteral("cmdSuchen"));
    result_ = new QLabel;
    result_->setObjectName(QStringLiteral("lblSuchergebnis"));
    result_->setWordWrap(true);
    hits_ = new QTreeWidget;
    hits_->setObjectName(QStringLiteral("lstTreffer"));
    hits_->setColumnCount(2);
    hits_->setHeaderLabels({QStringLiteral("Thema"), QStringLiteral("Treffer")});
    hits_->setRootIsDecorated(false);
    hits_->setUniformRowHeights(true);
    hits_->header()->setStretchLastSection(false);
    hits_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    hits_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    connect(query_, &QLineEdit::returnPressed, this, &SearchPane::run);
    connect(searchButton_, &QPushButton::clicked, this, &SearchPane::run);
    connect(hits_, &QTreeWidget::itemClicked, this, &SearchPane::choose);
    connect(hits_, &QTreeWidget::itemActivated, this, &SearchPane::choose);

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

void SearchPane::showEvent(QShowEvent *event)
{
    ensureControls();
    QWidget::showEvent(event);
}

SearchPane::~SearchPane() = default;

void SearchPane::setHelp(const HelpFile *help)
{
    preparation_->stop();
    if (hits_) {
        hits_->clear();
        result_->clear();
    }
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

void SearchPane::run()
{
    hits_->clear();
    if (!search_) {
        result_->setText(QStringLiteral("Es ist keine Hilfe geöffnet."));
        return;
    }
    const QStringList words = TopicSearch::words(query_->text());
    if (words.isEmpty()) {
        result_->setText(QStringLiteral("Geben Sie ein Wort ein, nach dem gesucht werden "
                                        "soll."));
        return;
    }
    std::vector<TopicSearch::Hit> hits;
    {
        common::WaitCursor wait;
        hits = search_->find(query_->text());
    }
    if (hits.empty()) {
        result_->setText(
            QStringLiteral("Kein Thema enthält \u201E%1\u201C.").arg(query_->text().simplified()));
        return;
    }
    result_->setText(hits.size() == 1 ? QStringLiteral("1 Thema gefunden.")
                                      : QStringLiteral("%1 Themen gefunden.").arg(hits.size()));
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(hits.size()));
    for (const TopicSearch::Hit &hit : hits) {
        auto *item = new QTreeWidgetItem(
            {ansiText(help_->sections[hit.section].name), QString::number(hit.partsFound)});
        item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(hit.section));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    hits_->addTopLevelItems(items);
    hits_->setCurrentItem(items.first());
}

void SearchPane::choose(QTreeWidgetItem *item)
{
    if (!item || !help_)
        return;
    const auto section = static_cast<std::size_t>(item->data(0, Qt::UserRole).toULongLong());
    if (section < help_->sections.size())
        emit hitChosen(section, TopicSearch::words(query_->text()));
}

} // namespace helpviewer
