#include "pagenavigation.h"

#include "helpviewer/help/helppages.h"
#include "helpviewer/help/loadedhelp.h"
#include "helpviewer/window/navigationtabs.h"
#include "helpviewer/window/pagewriting.h"
#include "helpviewer/window/topicview.h"

#include <QScrollBar>

namespace helpviewer {

PageNavigation::PageNavigation(History &history, TopicView &text, NavigationTabs &tabs,
                               QObject *parent)
    : QObject(parent)
    , m_history(history)
    , m_text(text)
    , m_tabs(tabs)
{ }

void PageNavigation::setHelp(LoadedHelp *help)
{
    m_help = help;
}

void PageNavigation::showTopic(const QString &topic)
{
    if (!m_help)
        return;
    const Page page = topicPage(m_help, topic);
    if (page.kind == Page::Kind::Contents) {
        m_tabs.goToTab(0);
    } else if (page.kind == Page::Kind::Index) {
        // The whole index, as the page lists it: a filter typed earlier would narrow it unseen.
        m_tabs.setIndexFilter({});
        m_tabs.goToTab(1);
    } else {
        m_text.setFocus(); // the arrow keys scroll the topic at once
        if (page.kind == Page::Kind::Message) // the index shows the names near the one asked for
            m_tabs.setIndexFilter(topic.trimmed());
    }
    navigate(page);
}

void PageNavigation::showMessage(const QString &heading, const QString &message)
{
    Page page;
    page.kind = Page::Kind::Message;
    page.heading = heading;
    page.message = message;
    navigate(page);
}

void PageNavigation::showContentsEntry(int contentsRow, std::optional<BrowsedList> browsed)
{
    if (!m_help || contentsRow < 0 || contentsRow >= m_help->entries().size())
        return;
    navigate(contentsEntryPage(*m_help, contentsRow), browsed);
}

// The reader went through the list with the keys and stopped here: the page follows, unless it
// shows the topic already.
void PageNavigation::showRestedEntry(int contentsRow, BrowsedList browsed)
{
    if (!m_help || contentsRow < 0 || contentsRow >= m_help->entries().size())
        return;
    const auto section = m_help->sectionOfEntry(contentsRow);
    if (!m_history.isEmpty()) {
        const Page &shown = m_history.current();
        if (shown.contentsRow == contentsRow
            || (section && shown.kind == Page::Kind::Section && shown.section == *section))
            return;
    }
    showContentsEntry(contentsRow, browsed);
}

// An item of the index: its topic, or when several topics have it, a page that lists them.
void PageNavigation::showIndexItem(int item, std::optional<BrowsedList> browsed)
{
    const IndexItem *chosen = indexItem(item);
    if (!chosen)
        return;
    if (const std::optional<Page> page = indexItemPage(*m_help, *chosen))
        navigate(*page, browsed);
    else
        showContentsEntry(chosen->contentsRow, browsed); // missing topic and all
}

// The reader went through the index with the keys and stopped here: the page follows, unless
// it shows what the item leads to already.
void PageNavigation::showRestedItem(int item)
{
    const IndexItem *rested = indexItem(item);
    if (!rested)
        return;
    const std::vector<std::size_t> sections = topicsOfIndexItem(*rested, *m_help);
    if (sections.empty()) {
        showRestedEntry(rested->contentsRow, BrowsedList::Index);
        return;
    }
    if (!m_history.isEmpty()) {
        const Page &shown = m_history.current();
        if (shown.indexName == rested->name
            || (sections.size() == 1 && shown.kind == Page::Kind::Section
                && shown.section == sections.front()))
            return;
    }
    showIndexItem(item, BrowsedList::Index);
}

// The item the pane or the index page offered as this one, none without a help or such an item.
const IndexItem *PageNavigation::indexItem(int item) const
{
    if (!m_help)
        return nullptr;
    const std::vector<IndexItem> &items = m_help->index().items();
    return item >= 0 && static_cast<std::size_t>(item) < items.size()
        ? &items[static_cast<std::size_t>(item)]
        : nullptr;
}

// A link of a list the topic pane shows: its number is a contents row, an item of the index or
// a section, by the list.
void PageNavigation::chooseListedEntry(int entry)
{
    if (m_history.isEmpty() || entry < 0)
        return;
    const Page &page = m_history.current();
    if (page.kind == Page::Kind::Index)
        showIndexItem(entry);
    else if (page.kind == Page::Kind::IndexEntry)
        showSection(static_cast<std::size_t>(entry), {});
    else
        showContentsEntry(entry);
}

void PageNavigation::showSection(std::size_t section, const QStringList &highlighted,
                                 std::optional<BrowsedList> browsed)
{
    if (!m_help || section >= m_help->file().sections.size())
        return;
    Page page = sectionPage(*m_help, section);
    page.highlighted = highlighted;
    navigate(page, browsed);
}

// The reader went through the hits with the keys and stopped here.
void PageNavigation::showRestedHit(std::size_t section, const QStringList &highlighted)
{
    showSection(section, highlighted, BrowsedList::Hits);
}

// A new search began: the shown topic no longer marks what the one before found.
void PageNavigation::unmarkOtherSearch(const QStringList &query)
{
    if (m_history.isEmpty() || m_history.current().highlighted.isEmpty()
        || m_history.current().highlighted == query)
        return;
    m_history.unmarkCurrentPage();
    m_text.highlight({});
}

// A link to a bookmark of the shown topic: the page stays, scrolled to the bookmark, and Back
// returns to where the reader was on it.
void PageNavigation::showBookmark(const QString &name)
{
    if (m_history.isEmpty())
        return;
    rememberScrollPosition();
    Page page = m_history.current();
    page.bookmark = name;
    m_history.visit(page);
    m_text.scrollToBookmark(name);
    emit pageShown(page);
}

// A page the reader browsed to with the keys in one of the lists (browsed) joins the step that
// the browse made; any other is a step of its own.
void PageNavigation::navigate(const Page &page, std::optional<BrowsedList> browsed)
{
    rememberScrollPosition();
    if (browsed)
        m_history.browse(page, *browsed);
    else
        m_history.visit(page);
    render(page);
}

void PageNavigation::goBack()
{
    rememberScrollPosition();
    if (const Page *page = m_history.goBack())
        returnTo(*page);
}

void PageNavigation::goForward()
{
    rememberScrollPosition();
    if (const Page *page = m_history.goForward())
        returnTo(*page);
}

// Back on a page the reader has seen: where he was on it.
void PageNavigation::returnTo(const Page &page)
{
    render(page);
    m_text.verticalScrollBar()->setValue(page.scrollPosition);
}

void PageNavigation::rewriteForZoom()
{
    if (m_history.isEmpty())
        return;
    const Page &page = m_history.current();
    writePage(m_text, m_help, page);
    m_text.highlight(page.highlighted);
}

std::optional<Page> PageNavigation::shownPlace()
{
    if (!m_help || m_history.isEmpty())
        return std::nullopt;
    rememberScrollPosition();
    return m_history.current();
}

void PageNavigation::rememberScrollPosition()
{
    m_history.rememberScrollPosition(m_text.verticalScrollBar()->value());
}

void PageNavigation::render(const Page &page)
{
    writePage(m_text, m_help, page);
    m_text.setAccessibleDescription(pageTitle(page));
    m_text.scrollToTop();
    m_text.highlight(page.highlighted);
    markShownTopic(page);
    emit pageShown(page);
}

// The lists show the entry the page was chosen by, or the first of the shown topic's entries.
void PageNavigation::markShownTopic(const Page &page)
{
    int row = page.contentsRow;
    if (row < 0 && m_help && page.kind == Page::Kind::Section)
        row = m_help->entryOfSection(page.section);
    m_tabs.markShownTopic(page, row);
}

} // namespace helpviewer
