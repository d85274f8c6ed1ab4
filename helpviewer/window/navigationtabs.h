#pragma once

#include <QList>
#include <QStringList>
#include <QTabWidget>
#include <cstddef>

class QListView;
class QStringListModel;

namespace helpviewer {

class IndexPane;
class ListBrowsing;
class LoadedHelp;
struct Page;
class SearchPane;

// The widget and its descendants that Tab stops at, in the order they were made.
QList<QWidget *> tabStops(QWidget *root);

// The side pane's tabs: the help's contents, its index and the search in its topics. Each tab's
// access key leads into the tab, and the lists follow the page the window shows.
class NavigationTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit NavigationTabs(QWidget *parent = nullptr);

    // The help the tabs list and search; none empties them. It must outlive the tabs' use of
    // it, until the next call.
    void setHelp(LoadedHelp *help);

    // Shows a tab and puts the focus into it: 0 the contents, 1 the index, 2 the search.
    void goToTab(int tab);
    // The lists mark the entry the page was chosen by, or else contentsRow, the first of the
    // shown topic's entries (-1 for none).
    void markShownTopic(const Page &page, int contentsRow);
    // The index proposes the names near this one.
    void setIndexFilter(const QString &text);
    // The Tab stops of all tabs, tab by tab.
    QList<QWidget *> tabStopsOfTabs() const;

    void prepareSearchWhenIdle();

signals:
    // A tab is about to be entered: the pane must be shown.
    void entering();
    void contentsEntryChosen(int contentsRow);
    void contentsEntryRestedOn(int contentsRow);
    void indexItemChosen(int item);
    void indexItemRestedOn(int item);
    void hitChosen(std::size_t section, const QStringList &highlighted);
    void hitRestedOn(std::size_t section, const QStringList &highlighted);
    // A new search: the query whose hits it lists.
    void searchBegun(const QStringList &query);
    void leftWithEscape();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createContentsTab();

    QListView *m_contentsList = nullptr;
    QStringListModel *m_contentsModel = nullptr;
    ListBrowsing *m_contentsBrowsing = nullptr;
    IndexPane *m_indexPane = nullptr;
    SearchPane *m_searchPane = nullptr;
};

} // namespace helpviewer
