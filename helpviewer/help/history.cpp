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
}

void History::visit(const Page &page)
{
    if (!m_pages.empty() && m_pages[m_position].sameTopic(page)) {
        m_pages[m_position] = page;
        return;
    }
    if (!m_pages.empty())
        m_pages.erase(m_pages.begin() + static_cast<std::ptrdiff_t>(m_position) + 1, m_pages.end());
    m_pages.push_back(page);
    m_position = m_pages.size() - 1;
}

void History::rememberScrollPosition(int position)
{
    if (!m_pages.empty())
        m_pages[m_position].scrollPosition = position;
}

void History::changePages(const std::function<void(Page &)> &change)
{
    for (Page &page : m_pages)
        change(page);
}

const Page *History::goBack()
{
    if (!canGoBack())
        return nullptr;
    --m_position;
    return &m_pages[m_position];
}

const Page *History::goForward()
{
    if (!canGoForward())
        return nullptr;
    ++m_position;
    return &m_pages[m_position];
}

} // namespace helpviewer
