#pragma once

#include "helpviewer/help/history.h"

#include <QObject>
#include <QStringList>
#include <cstddef>
#include <optional>

namespace helpviewer {

struct IndexItem;
class LoadedHelp;
class NavigationTabs;
class TopicView;

// The reader's way through the help's pages: each page he asks for (by name, by a row of the
// side pane's lists, by a link of the topic) becomes a step in the history and is written into
// the topic view, and Back and Forward return to where he was on a page. The window owns the
// history, the topic view and the tabs, and hands them over; the history outlives this object.
class PageNavigation : public QObject
{
    Q_OBJECT

public:
    PageNavigation(History &history, TopicView &text, NavigationTabs &tabs,
                   QObject *parent = nullptr);

    // The help whose pages are shown; none while no help is read (only messages are shown
    // then). It must outlive its use here, until the next call.
    void setHelp(LoadedHelp *help);

    // A topic named as for HelpWindow::openHelp; the contents and the index lead into their tab.
    void showTopic(const QString &topic);
    // A message of the viewer's own in place of a topic.
    void showMessage(const QString &heading, const QString &message);
    void showContentsEntry(int contentsRow, std::optional<BrowsedList> browsed = std::nullopt);
    void showRestedEntry(int contentsRow, BrowsedList browsed);
    void showIndexItem(int item, std::optional<BrowsedList> browsed = std::nullopt);
    void showRestedItem(int item);
    void chooseListedEntry(int entry);
    void showSection(std::size_t section, const QStringList &highlighted,
                     std::optional<BrowsedList> browsed = std::nullopt);
    void showRestedHit(std::size_t section, const QStringList &highlighted);
    void unmarkOtherSearch(const QStringList &query);
    void showBookmark(const QString &name);

    void navigate(const Page &page, std::optional<BrowsedList> browsed = std::nullopt);
    void goBack();
    void goForward();
    void returnTo(const Page &page);
    // The current page written anew at the view's zoom.
    void rewriteForZoom();

    // The page shown and where the reader is on it; none while no help is shown.
    std::optional<Page> shownPlace();

signals:
    // A page was shown, or the reader moved to a bookmark on it: the history changed.
    void pageShown(const Page &page);

private:
    const IndexItem *indexItem(int item) const;
    void rememberScrollPosition();
    void render(const Page &page);
    void markShownTopic(const Page &page);

    History &m_history;
    TopicView &m_text;
    NavigationTabs &m_tabs;
    LoadedHelp *m_help = nullptr;
};

} // namespace helpviewer
