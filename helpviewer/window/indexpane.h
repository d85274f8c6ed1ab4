#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;

namespace helpviewer {

class ListBrowsing;

// The "Index" tab: the contents' names in German alphabetical order, each once, narrowed by
// what the reader types into the field above them.
class IndexPane : public QWidget
{
    Q_OBJECT

public:
    explicit IndexPane(QWidget *parent = nullptr);

    // The names of the contents list, a contents row each. The order is made when it is first
    // needed: a help of thousands of topics need not sort them for a reader who never asks.
    void setEntries(const QStringList &entries);
    // Contents rows in index order.
    const std::vector<int> &orderedEntries();
    QString entryName(int contentsRow) const;
    void focusFilter();
    // Marks the entry of this contents row (none: -1) as the one the page shows, where the
    // filter lets it through.
    void markEntry(int contentsRow);

signals:
    void entryChosen(int contentsRow);
    // The reader went through the list with the keys and rests on this entry.
    void entryRestedOn(int contentsRow);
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
    int contentsRow(int shownRow) const; // -1 for none

    QStringList entries_;
    std::vector<int> order_; // contents rows, alphabetical, each name once
    std::vector<int> shown_; // the rows the filter lets through
    bool ordered_ = false;

    QLineEdit *filter_ = nullptr;
    QListView *list_ = nullptr;
    QLabel *noMatch_ = nullptr;
    ListBrowsing *browsing_ = nullptr;
    QStringListModel *model_ = nullptr;
};

} // namespace helpviewer
