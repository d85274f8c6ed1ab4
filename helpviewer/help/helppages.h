#pragma once

#include "helpviewer/window/history.h"
#include "helpviewer/window/indexpane.h"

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
// The page in the help now read: a section by its name, a missing topic found once it exists.
Page samePlaceInHelp(const LoadedHelp &help, const Page &page);

// What a screen reader tells of the shown page beside the pane's name.
QString pageTitle(const Page &page, const QString &topic);

// The page a contents entry leads to: its topic, or a message where the help has no text for it.
Page contentsEntryPage(const LoadedHelp &help, int contentsRow, const QString &entryName);
// The page an item of the index leads to: its topic, or a page that lists its topics when
// several have it; none for an item that leads as its contents entry does.
std::optional<Page> indexItemPage(const LoadedHelp &help, const IndexPane::Item &item);

// The topics an item of the index leads to: the contents' own topic first, then those that mark
// the name, each once. None for a contents entry alone, which leads as the contents do.
std::vector<std::size_t> topicsOfIndexItem(const IndexPane::Item &item, const LoadedHelp &help);

} // namespace helpviewer
