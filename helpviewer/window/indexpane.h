#pragma once

#include "helpviewer/help/helpindex.h"

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;

namespace helpviewer {

class ListBrowsing;
class LoadedHelp;

// The "Index" tab: the help's index (its contents' names and the index entries its topics mark),
// narrowed by what the reader types into the field above it.
class IndexPane : public QWidget
{
    Q_OBJECT

public:
    explicit IndexPane(QWidget *parent = nullptr);

    // The help whose index the pane lists (none: nothing is open); it must outlive the pane's
    // use of it, until the next call. Its index is ordered once the pane is first shown.
    void setHelp(LoadedHelp *help);
    // Puts the focus into the field, its text selected to be typed over.
    void focusFilter();
    // Marks the entry of this contents row (none: -1) as the one the page shows, where the
    // filter lets it through.
    void markEntry(int contentsRow);
    // The same for the item of this name.
    void markItem(const QString &name);
    // Narrows the list as if the reader had typed the text.
    void setFilterText(const QString &text);

signals:
    // An item was chosen: its place in the help's index.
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
    const std::vector<IndexItem> &indexItems();

    LoadedHelp *m_help = nullptr;
    const std::vector<IndexItem> m_noItems; // the index while no help is open
    std::vector<int> m_shown; // the items the filter lets through
    bool m_ordered = false; // the help's index is ordered and listed

    QLineEdit *m_filter = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_noMatch = nullptr;
    ListBrowsing *m_browsing = nullptr;
    QStringListModel *m_model = nullptr;
};

} // namespace helpviewer
