#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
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

// The lists a reader can go through with the arrow keys, the page following the row he rests on.
enum class BrowsedList { Contents, Index, Hits };

// The pages a reader went through, as a browser keeps them: a new page drops the way forward;
// choosing the shown topic again replaces it instead of adding a step.
class History
{
public:
    void clear();
    void visit(const Page &page);
    // A page the reader rests on while going through a list with the keys. A browse is one
    // step, however many rows it rests on: its first page is visited, the next ones of the same
    // list replace it, until the reader does anything else with the history. Coming back to the
    // page the browse began on drops its step.
    void browse(const Page &page, BrowsedList list);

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
    // The current page no longer marks the hits of the search that led to it (only while not
    // empty): the reader searched anew.
    void unmarkCurrentPage();

    // Changes every page in place, the current one included (only while not empty): after the
    // help was read anew, its sections may have other places or be gone.
    void changePages(const std::function<void(Page &)> &change);

private:
    void endBrowse();

    std::vector<Page> m_pages;
    std::size_t m_position = 0;
    // The list of the browse going on, and whether the current page is its step.
    std::optional<BrowsedList> m_browsed;
    bool m_browseStepShown = false;
};

} // namespace helpviewer
