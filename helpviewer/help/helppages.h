#pragma once

#include "helpviewer/help/helpindex.h"
#include "helpviewer/help/history.h"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <vector>

namespace helpviewer {

class LoadedHelp;

// The pages of a help as the window shows them, made without the window.

// The topics a caller asks for by name that are the viewer's own lists.
inline constexpr QStringView contentsTopic = u"Inhalt";
inline constexpr QStringView indexTopic = u"Index";

// A name in German quotation marks, as the pages name topics and files.
QString quoted(const QString &text);

Page contentsPage();
Page sectionPage(const LoadedHelp &help, std::size_t section);
// Tells that the help has no such topic and offers those of a near name.
Page notFoundPage(const LoadedHelp &help, const QString &topic);

// The page a topic's name asks for, the one way from a name to a page: "Inhalt" (or no name)
// the contents, "Index" the index, any other name the section of that name, or a message that
// the help has none. Without a help (its file cannot be read yet) a named topic is a message
// that names it, to be found once the help is read (see samePlaceInHelp).
Page topicPage(const LoadedHelp *help, const QString &topic);
// The page in the help now read: a section by its name, a missing topic found once it exists.
Page samePlaceInHelp(const LoadedHelp &help, const Page &page);

// What a screen reader tells of the shown page beside the pane's name.
QString pageTitle(const Page &page);

// The page a contents entry leads to: its topic, or a message where the help has no text for it.
Page contentsEntryPage(const LoadedHelp &help, int contentsRow);
// The page an item of the index leads to: its topic, or a page that lists its topics when
// several have it; none for an item that leads as its contents entry does.
std::optional<Page> indexItemPage(const LoadedHelp &help, const IndexItem &item);

// The topics an item of the index leads to: the contents' own topic first, then those that mark
// the name, each once. None for a contents entry alone, which leads as the contents do.
std::vector<std::size_t> topicsOfIndexItem(const IndexItem &item, const LoadedHelp &help);

} // namespace helpviewer
