/*
 * Keeps the visited pages in one vector with an index to the current one, so going back or forward
 * only moves the index. Browsing adds its step through a visit, then overwrites that step row by
 * row. Visiting, clearing, going back and going forward each end a browse.
 */
#include "history.h"

namespace helpviewer {

bool Page::sameTopic(const Page &other) const
{
    if (kind != other.kind || bookmark != other.bookmark)
        return false;
    if (kind == Kind::Section)
        return section == other.section;
    if (kind == Kind::Message)
        return heading == other.heading && message == other.message;
    if (kind == Kind::IndexEntry)
        return heading == other.heading && sections == other.sections;
    return true;
}

void History::clear()
{
    m_pages.clear();
    m_position = 0;
    endBrowse();
}

void History::visit(const Page &page)
{
    endBrowse();
    if (!m_pages.empty() && m_pages[m_position].sameTopic(page)) {
        m_pages[m_position] = page;
        return;
    }
    // With pages A, B, C and B current, visiting D drops C and leaves A, B, D.
    if (!m_pages.empty())
        m_pages.erase(m_pages.begin() + static_cast<std::ptrdiff_t>(m_position) + 1, m_pages.end());
    m_pages.push_back(page);
    m_position = m_pages.size() - 1;
}

void History::browse(const Page &page, BrowsedList list)
{
    if (m_browsed == list && m_browseStepShown) {
        // The browse's step is the last page: the way forward went with its visit.
        if (m_position > 0 && m_pages[m_position - 1].sameTopic(page)) {
            // With A, B and B the step, resting on A again leaves A alone; the next other row is
            // then visited as a new step.
            m_pages.pop_back();
            --m_position;
            m_pages[m_position] = page;
            m_browseStepShown = false;
        } else {
            m_pages[m_position] = page;
        }
        return;
    }
    // Asked before the visit makes page the current one: where it only replaced its equal, no step
    // was added for later rows to overwrite.
    const bool shownAlready = !m_pages.empty() && current().sameTopic(page);
    visit(page);
    // Set after the visit, which ends any browse.
    m_browsed = list;
    m_browseStepShown = !shownAlready;
}

void History::endBrowse()
{
    m_browsed.reset();
    m_browseStepShown = false;
}

void History::rememberScrollPosition(int position)
{
    if (!m_pages.empty())
        m_pages[m_position].scrollPosition = position;
}

void History::unmarkCurrentPage()
{
    if (!m_pages.empty())
        m_pages[m_position].highlighted.clear();
}

void History::changePages(const std::function<void(Page &)> &change)
{
    for (Page &page : m_pages)
        change(page);
}

const Page *History::goBack()
{
    endBrowse();
    if (!canGoBack())
        return nullptr;
    --m_position;
    return &m_pages[m_position];
}

const Page *History::goForward()
{
    endBrowse();
    if (!canGoForward())
        return nullptr;
    ++m_position;
    return &m_pages[m_position];
}

} // namespace helpviewer
