#include "indexpane.h"

#include "helpviewer/search/wordfold.h"
#include "helpviewer/window/listbrowsing.h"

#include <QCollator>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QStringListModel>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace helpviewer {

namespace {

// The contents' names and the topics' index entries, one item per name, in German order.
std::vector<IndexPane::Item> sortedItems(const QStringList &contents,
                                         const std::vector<TopicKeyword> &keywords)
{
    std::vector<IndexPane::Item> items;
    QHash<QString, std::size_t> itemOfName;
    for (int row = 0; row < static_cast<int>(contents.size()); ++row) {
        const QString name = contents.at(row).trimmed();
        if (name.isEmpty() || itemOfName.contains(name))
            continue;
        itemOfName.insert(name, items.size());
        items.push_back({name, row, {}});
    }
    for (const TopicKeyword &keyword : keywords) {
        const auto known = itemOfName.constFind(keyword.name);
        if (known == itemOfName.constEnd()) {
            itemOfName.insert(keyword.name, items.size());
            items.push_back({keyword.name, -1, {keyword.section}});
            continue;
        }
        // The keywords come in the file's order, each once per topic.
        std::vector<std::size_t> &sections = items[*known].sections;
        if (sections.empty() || sections.back() != keyword.section)
            sections.push_back(keyword.section);
    }

    QCollator collator {QLocale(QLocale::German)};
    collator.setNumericMode(true);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(items.size());
    for (const IndexPane::Item &item : items)
        keys.push_back(collator.sortKey(item.name));
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        return keys[a].compare(keys[b]) < 0;
    });
    std::vector<IndexPane::Item> sorted;
    sorted.reserve(items.size());
    for (const std::size_t item : order)
        sorted.push_back(std::move(items[item]));
    return sorted;
}

} // namespace

IndexPane::IndexPane(QWidget *parent)
    : QWidget(parent)
    , model_(new QStringListModel(this))
{ }

// The pane's controls are made when it is first shown or its field is asked for: the window
// comes up sooner without them.
void IndexPane::ensureControls()
{
    if (filter_)
        return;
    filter_ = new QLineEdit;
    filter_->setObjectName(QStringLiteral("txtStichwort"));
    filter_->setPlaceholderText(QStringLiteral("Stichwort eingeben"));
    filter_->setClearButtonEnabled(true);
    filter_->setAccessibleName(QStringLiteral("Stichwort"));
    filter_->setAccessibleDescription(
        QStringLiteral("Zeigt im Index nur die Einträge, die das Stichwort enthalten."));
    filter_->installEventFilter(this);
    connect(filter_, &QLineEdit::textChanged, this, &IndexPane::filter);
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        browsing_->cancel();
        chooseRow(list_->currentIndex().row());
    });

    list_ = new QListView;
    list_->setObjectName(QStringLiteral("lstIndex"));
    list_->setAccessibleName(QStringLiteral("Index"));
    list_->setAccessibleDescription(QStringLiteral(
        "Die Themen und Stichwörter dieser Hilfe nach dem Alphabet. Die Eingabetaste zeigt, "
        "wohin der gewählte Eintrag führt."));
    list_->setModel(model_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    browsing_ = new ListBrowsing(list_);
    const auto choose = [this](const QModelIndex &index) {
        browsing_->cancel();
        if (index.isValid())
            chooseRow(index.row());
    };
    connect(list_, &QListView::clicked, this, choose);
    connect(list_, &QListView::activated, this, choose);
    connect(browsing_, &ListBrowsing::restedOn, this, [this](const QModelIndex &index) {
        if (const int item = itemOfRow(index.row()); item >= 0)
            emit itemRestedOn(item);
    });

    noMatch_ = new QLabel;
    noMatch_->setObjectName(QStringLiteral("lblKeinEintrag"));
    noMatch_->setWordWrap(true);
    noMatch_->setTextFormat(Qt::PlainText);
    noMatch_->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(noMatch_);
    layout->addWidget(list_);
    if (isVisible()) {
        filter_->show();
        list_->show();
    }
    if (ordered_)
        filter(filter_->text()); // marks the first entry
}

void IndexPane::setKeywordSource(KeywordSource source)
{
    keywordSource_ = std::move(source);
}

void IndexPane::setEntries(const QStringList &entries)
{
    entries_ = entries;
    items_.clear();
    shown_.clear();
    ordered_ = false;
    model_->setStringList({});
    if (isVisible())
        ensureOrder();
}

const std::vector<IndexPane::Item> &IndexPane::items()
{
    ensureOrder();
    return items_;
}

void IndexPane::focusFilter()
{
    ensureControls();
    filter_->setFocus();
}

void IndexPane::setFilterText(const QString &text)
{
    ensureControls();
    filter_->setText(text);
}

void IndexPane::showEvent(QShowEvent *event)
{
    ensureControls();
    ensureOrder();
    QWidget::showEvent(event);
}

void IndexPane::ensureOrder()
{
    if (ordered_)
        return;
    ordered_ = true;
    items_ = keywordSource_ ? sortedItems(entries_, keywordSource_()) : sortedItems(entries_, {});
    filter(filter_ ? filter_->text() : QString());
}

void IndexPane::filter(const QString &text)
{
    ensureOrder();
    // "oeff", "off" and "Öff" all find "Öffnen", as the full-text search would.
    const QString wanted = search::foldForSearch(text.trimmed());
    shown_.clear();
    QStringList names;
    int firstStarting = -1;
    for (int item = 0; item < static_cast<int>(items_.size()); ++item) {
        const QString &name = items_[static_cast<std::size_t>(item)].name;
        const QString folded = search::foldForSearch(name);
        if (!folded.contains(wanted))
            continue;
        if (firstStarting < 0 && folded.startsWith(wanted))
            firstStarting = static_cast<int>(names.size());
        shown_.push_back(item);
        names.append(name);
    }
    model_->setStringList(names);
    if (!list_)
        return;
    showWhetherAnythingMatches(text);
    if (!names.isEmpty()) {
        const QModelIndex current = model_->index(std::max(firstStarting, 0));
        browsing_->setCurrentQuietly(current);
        list_->scrollTo(current, QAbstractItemView::PositionAtTop);
    }
}

void IndexPane::showWhetherAnythingMatches(const QString &text)
{
    const QString wanted = text.simplified();
    const bool nothing = !wanted.isEmpty() && model_->rowCount() == 0;
    noMatch_->setText(nothing ? QStringLiteral("Kein Eintrag enthält \u201E%1\u201C.").arg(wanted)
                              : QString());
    noMatch_->setVisible(nothing);
}

void IndexPane::markEntry(int contentsRow)
{
    markItem(contentsRow >= 0 ? entries_.value(contentsRow).trimmed() : QString());
}

void IndexPane::markItem(const QString &name)
{
    if (!list_ || !ordered_)
        return;
    for (std::size_t shown = 0; !name.isEmpty() && shown < shown_.size(); ++shown) {
        if (items_[static_cast<std::size_t>(shown_[shown])].name == name) {
            browsing_->setCurrentQuietly(model_->index(static_cast<int>(shown)));
            return;
        }
    }
    // Not in the list as the filter narrows it: no entry is marked as if it were the page's.
    browsing_->cancel();
    list_->clearSelection();
}

void IndexPane::stepSelection(int rows)
{
    const int count = model_->rowCount();
    if (count == 0 || !list_)
        return;
    const int row = std::clamp(list_->currentIndex().row() + rows, 0, count - 1);
    list_->setCurrentIndex(model_->index(row));
}

void IndexPane::chooseRow(int shownRow)
{
    if (const int item = itemOfRow(shownRow); item >= 0)
        emit itemChosen(item);
}

int IndexPane::itemOfRow(int shownRow) const
{
    return shownRow >= 0 && static_cast<std::size_t>(shownRow) < shown_.size()
        ? shown_[static_cast<std::size_t>(shownRow)]
        : -1;
}

bool IndexPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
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
