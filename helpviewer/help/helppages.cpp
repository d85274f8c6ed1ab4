/*
 * Turns a topic name, a contents row or an index item into a Page value that says what to show.
 * Names go through topicPage(), rows through contentsEntryPage() and index items through
 * indexItemPage(); where one topic is found, all three fill the page in sectionPage(). When the
 * help has been read again, samePlaceInHelp() carries a page over by its topic's name, because
 * section and row numbers may have changed. The functions keep no state between calls.
 */
#include "helppages.h"

#include "helpviewer/help/loadedhelp.h"

#include <algorithm>

namespace helpviewer {

namespace {

QString notFoundHeading()
{
    return QStringLiteral("Thema nicht gefunden");
}

// A name that is no list of the viewer's own: its section, or that the help has none.
Page namedTopicPage(const LoadedHelp &help, const QString &topic)
{
    const auto section = help.findTopic(topic);
    return section ? sectionPage(help, *section) : notFoundPage(help, topic);
}

} // namespace

Page contentsPage()
{
    Page page;
    page.kind = Page::Kind::Contents;
    return page;
}

QString quoted(const QString &text)
{
    return u'\u201E' + text + u'\u201C';
}

Page topicPage(const LoadedHelp *help, const QString &topic)
{
    Page page;
    // The list names win over the help's sections: "Index" opens the viewer's index even if a
    // section has that name. The comparison is exact, so "index" is looked up as a topic.
    if (topic.isEmpty() || topic == contentsTopic) {
        page.kind = Page::Kind::Contents;
    } else if (topic == indexTopic) {
        page.kind = Page::Kind::Index;
    } else if (help) {
        page = namedTopicPage(*help, topic);
    } else {
        page.kind = Page::Kind::Message;
        page.topic = topic;
    }
    return page;
}

QString pageTitle(const Page &page)
{
    switch (page.kind) {
    case Page::Kind::Contents:
        return contentsTopic.toString();
    case Page::Kind::Index:
        return indexTopic.toString();
    case Page::Kind::Section:
        return page.topic;
    case Page::Kind::IndexEntry:
        return QStringLiteral("Themen zu %1").arg(quoted(page.heading));
    case Page::Kind::Message:
        return page.heading;
    }
    return {};
}

std::vector<std::size_t> topicsOfIndexItem(const IndexItem &item, const LoadedHelp &help)
{
    std::vector<std::size_t> sections;
    if (item.sections.empty())
        return sections;
    if (item.contentsRow >= 0) {
        if (const auto own = help.sectionOfEntry(item.contentsRow))
            sections.push_back(*own);
    }
    // The contents' own section is already in front, so a mark on it is skipped: own section 4
    // with marks 2, 4, 7 gives 4, 2, 7.
    for (const std::size_t section : item.sections) {
        if (std::find(sections.begin(), sections.end(), section) == sections.end())
            sections.push_back(section);
    }
    return sections;
}

Page contentsEntryPage(const LoadedHelp &help, int contentsRow)
{
    Page page;
    if (const auto section = help.sectionOfEntry(contentsRow)) {
        page = sectionPage(help, *section);
    } else {
        page.kind = Page::Kind::Message;
        page.heading = notFoundHeading();
        page.message = QStringLiteral("Das Thema %1 steht im Inhalt, aber die Hilfedatei enthält "
                                      "keinen Text dazu.")
                           .arg(quoted(help.entryName(contentsRow)));
    }
    // Set after the branches, since assigning the result of sectionPage() replaces the whole page
    // and would wipe a row set earlier.
    page.contentsRow = contentsRow;
    return page;
}

std::optional<Page> indexItemPage(const LoadedHelp &help, const IndexItem &item)
{
    std::vector<std::size_t> sections = topicsOfIndexItem(item, help);
    if (sections.empty())
        return std::nullopt;
    Page page;
    if (sections.size() == 1) {
        page = sectionPage(help, sections.front());
    } else {
        page.kind = Page::Kind::IndexEntry;
        page.heading = item.name;
        page.sections = std::move(sections);
    }
    page.indexName = item.name;
    return page;
}

Page samePlaceInHelp(const LoadedHelp &help, const Page &page)
{
    // A message that carries a topic is looked up again by name; one without, as
    // contentsEntryPage() makes, is kept with its text.
    const bool aboutATopic = page.kind == Page::Kind::Section
        || (page.kind == Page::Kind::Message && !page.topic.isEmpty());
    if (!aboutATopic) {
        Page same = page;
        same.contentsRow = -1; // the rows may have moved
        if (same.kind == Page::Kind::IndexEntry) {
            // Its topics may be others now, or elsewhere: the index shows the entry anew.
            same.kind = Page::Kind::Index;
            same.sections.clear();
            same.heading.clear();
            same.scrollPosition = 0;
        }
        return same;
    }
    // Bypasses the list names of topicPage(): a shown section called "Index" must stay a section
    // and not turn into the viewer's index.
    Page found = namedTopicPage(help, page.topic);
    found.highlighted = page.highlighted;
    found.indexName = page.indexName;
    found.bookmark = page.bookmark;
    // A scroll position fits only the same kind of page: when a section has become a not-found
    // message, or the reverse, the old offset means nothing.
    if (page.kind == found.kind)
        found.scrollPosition = page.scrollPosition;
    return found;
}

Page sectionPage(const LoadedHelp &help, std::size_t section)
{
    Page page;
    page.kind = Page::Kind::Section;
    page.section = section;
    page.topic = help.sectionName(section);
    return page;
}

Page notFoundPage(const LoadedHelp &help, const QString &topic)
{
    Page page;
    page.kind = Page::Kind::Message;
    page.topic = topic;
    page.heading = notFoundHeading();
    page.message = QStringLiteral("Das Thema %1 gibt es in dieser Hilfe nicht. Wählen Sie links "
                                  "ein Thema aus dem Inhalt oder dem Index, oder suchen Sie nach "
                                  "einem Stichwort.")
                       .arg(quoted(topic));
    page.nearTopics = help.nearTopics(topic);
    return page;
}

} // namespace helpviewer
