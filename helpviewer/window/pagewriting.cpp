/*
 * Fills the topic view with whichever page it is given. writePage settles the pages that need no
 * help first, then hands each remaining kind to one helper. The list helpers pair a number with
 * the name of each row: the place in the contents or in the index, or the section for an index
 * entry's topics.
 */
#include "pagewriting.h"

#include "common/qt/waitcursor.h"
#include "helpviewer/help/helppages.h"
#include "helpviewer/help/loadedhelp.h"
#include "helpviewer/window/topicview.h"

#include <utility>
#include <vector>

namespace helpviewer {

namespace {

void writeContents(TopicView &view, const LoadedHelp &help)
{
    std::vector<std::pair<int, QString>> entries;
    entries.reserve(static_cast<std::size_t>(help.entries().size()));
    for (int row = 0; row < help.entries().size(); ++row)
        entries.emplace_back(row, help.entryName(row));
    view.showEntryList(help.name(), entries,
                       QStringLiteral("Diese Hilfe hat kein Inhaltsverzeichnis."));
}

const std::vector<IndexItem> &orderedIndex(HelpIndex &index)
{
    // The wait cursor is shown only when the index has to read topics before it can list its
    // items. It lasts until items() has returned, since the local object is destroyed after the
    // return expression is evaluated.
    if (index.readsTopicsFirst()) {
        common::WaitCursor wait;
        return index.items();
    }
    return index.items();
}

void writeIndex(TopicView &view, LoadedHelp &help)
{
    const std::vector<IndexItem> &items = orderedIndex(help.index());
    std::vector<std::pair<int, QString>> entries;
    entries.reserve(items.size());
    for (std::size_t item = 0; item < items.size(); ++item)
        entries.emplace_back(static_cast<int>(item), items[item].name);
    view.showEntryList(QStringLiteral("Index"), entries,
                       QStringLiteral("Diese Hilfe hat keinen Index."));
}

void writeIndexEntry(TopicView &view, const LoadedHelp &help, const Page &page)
{
    std::vector<std::pair<int, QString>> topics;
    for (const std::size_t section : page.sections)
        topics.emplace_back(static_cast<int>(section), help.sectionName(section));
    view.showEntryList(pageTitle(page), topics, {});
}

void writeSection(TopicView &view, const LoadedHelp &help, const Page &page)
{
    const HelpFile &file = help.file();
    view.showBody(page.topic, file.body(file.sections[page.section]), file.kind == HelpKind::Rtf);
}

} // namespace

void writePage(TopicView &view, LoadedHelp *help, const Page &page)
{
    // Without a help, a page of any kind is shown as its heading, message and near topics, so the
    // cases below can dereference help.
    if (page.kind == Page::Kind::Message || !help) {
        view.showMessage(page.heading, page.message, page.nearTopics);
        return;
    }
    switch (page.kind) {
    case Page::Kind::Contents:
        writeContents(view, *help);
        break;
    case Page::Kind::Index:
        writeIndex(view, *help);
        break;
    case Page::Kind::IndexEntry:
        writeIndexEntry(view, *help, page);
        break;
    case Page::Kind::Section:
        writeSection(view, *help, page);
        break;
    case Page::Kind::Message:
        break;
    }
}

} // namespace helpviewer
