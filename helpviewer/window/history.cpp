/*
 * Keeps the visited pages in a list with a current position, as a browser does: visit adds, goBack
 * and goForward move. Whenever the list is not empty, the position is a valid index into it.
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
    pages_.clear();
    position_ = 0;
}

// The same topic shown again overwrites its entry and keeps the pages ahead. Another topic drops
// them: with A, B, C and position 0, visiting D leaves A, D and position 1.
void History::visit(const Page &page)
{
    if (!pages_.empty() && pages_[position_].sameTopic(page)) {
        pages_[position_] = page;
        return;
    }
    if (!pages_.empty())
        pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, pages_.end());
    pages_.push_back(page);
    position_ = pages_.size() - 1;
}

// Writes to the current page, so call it before moving on to another.
void History::rememberScrollPosition(int position)
{
    if (!pages_.empty())
        pages_[position_].scrollPosition = position;
}

void History::changePages(const std::function<void(Page &)> &change)
{
    for (Page &page : pages_)
        change(page);
}

// The pointer leads into the list and holds only until the next visit or clear.
const Page *History::goBack()
{
    if (!canGoBack())
        return nullptr;
    --position_;
    return &pages_[position_];
}

const Page *History::goForward()
{
    if (!canGoForward())
        return nullptr;
    ++position_;
    return &pages_[position_];
}

} // namespace helpviewer
