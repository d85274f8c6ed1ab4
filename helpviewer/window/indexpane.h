#pragma once

#include "helpviewer/search/topicsearch.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;

namespace helpviewer {

class ListBrowsing;

// The "Index" tab: the contents' names and the index entries the topics mark, in German
// alphabetical order, each name once, narrowed by what the reader types into the field above
// them.
class IndexPane : public QWidget
{
    Q_OBJECT

public:
    // A name of the index and where it leads: a contents row, the topics that mark it, or both
    // (a contents entry and an index entry of the same name are one item).
    struct Item
    {
        QString name;
        int contentsRow = -1;
        std::vector<std::size_t> sections; // the topics marking it, in the file's order
    };

    // Gives the index entries the topics mark, reading the topics first where needed.
    using KeywordSource = std::function<const std::vector<TopicKeyword> &()>;

    explicit IndexPane(QWidget *parent = nullptr);

    void setKeywordSource(KeywordSource source);
    // The names of the contents list, a contents row each. The order is made when it is first
    // needed, the topics' index entries taken then: a help of thousands of topics need not read
    // and sort them for a reader who never asks.
    void setEntries(const QStringList &entries);
    // The items in index order.
    const std::vector<Item> &items();
    void focusFilter();
    // Marks the entry of this contents row (none: -1) as the one the page shows, where the
    // filter lets it through.
    void markEntry(int contentsRow);
    // The same for the item of this name.
    void markItem(const QString &name);
    // Narrows the list as if the reader had typed the text.
    void setFilterText(const QString &text);

signals:
    // An item was chosen: its place in items().
    void itemChosen(int item);
    // The reader went through the list with the keys and rests on this item.
    void itemRestedOn(int item);
    // Esc in the field: the reader goes back to the topic.
    void leftWithEscape();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ensureControls();
    void ensureOrder();
    void filter(const QString &text);
    void showWhetherAnythingMatches(const QString &text);
    void stepSelection(int rows);
    void chooseRow(int shownRow);
    int itemOfRow(int shownRow) const; // -1 for none

    KeywordSource m_keywordSource;
    QStringList m_entries;
    std::vector<Item> m_items; // alphabetical, each name once
    std::vector<int> m_shown; // the items the filter lets through
    bool m_ordered = false;

    QLineEdit *m_filter = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_noMatch = nullptr;
    ListBrowsing *m_browsing = nullptr;
    QStringListModel *m_model = nullptr;
};

} // namespace helpviewer
