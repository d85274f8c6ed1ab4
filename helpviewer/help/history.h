#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <vector>

namespace helpviewer {

// What the topic pane shows: one of the help's own lists, a section, the topics an index entry
// leads to, or a message of the viewer's own (a file that cannot be read, a topic that does not
// exist).
struct Page
{
    enum class Kind { Contents, Index, Section, IndexEntry, Message };
    Kind kind = Kind::Message;
    std::size_t section = 0;
    std::vector<std::size_t> sections; // the topics of an index entry
    // The section's name; of a message, the name of the topic it did not find (else empty).
    QString topic;
    QString heading; // of a message; the index entry's name
    QString message;
    QStringList nearTopics; // of a message: names of topics the reader may have meant
    QStringList highlighted; // the query of the search that led here
    int contentsRow = -1; // the entry of the contents list it was chosen by, if any
    QString indexName; // the item of the index it was chosen by, if any
    int scrollPosition = 0; // where the reader was when he left the page
    QString bookmark; // the bookmark of the topic a link led to, if any

    // The same place to a reader, whatever marks it carries: the same topic at the same
    // bookmark.
    bool sameTopic(const Page &other) const;
};

// The pages a reader went through, as a browser keeps them: a new page drops the way forward;
// choosing the shown topic again replaces it instead of adding a step.
class History
{
public:
    void clear();
    void visit(const Page &page);

    bool isEmpty() const { return m_pages.empty(); }
    bool canGoBack() const { return m_position > 0; }
    bool canGoForward() const { return m_position + 1 < m_pages.size(); }

    // Each moves one step and returns the page now current; at either end it stays put and
    // returns nothing.
    const Page *goBack();
    const Page *goForward();
    // Only while the history is not empty.
    const Page &current() const { return m_pages[m_position]; }
    // Keeps where the reader is on the current page, for coming back to it.
    void rememberScrollPosition(int position);

    // Changes every page in place, the current one included (only while not empty): after the
    // help was read anew, its sections may have other places or be gone.
    void changePages(const std::function<void(Page &)> &change);

private:
    std::vector<Page> m_pages;
    std::size_t m_position = 0;
};

} // namespace helpviewer
