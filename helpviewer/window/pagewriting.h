#pragma once

#include "helpviewer/window/history.h"

namespace helpviewer {

class LoadedHelp;
class NavigationTabs;
class TopicView;

// Writes a page into the topic view: the list of the contents, of the index or of an index
// entry's topics, a topic's text, or a message. The lists' entries are named as the side pane
// names them. A message needs no help; every other page needs the help it is of.
void writePage(TopicView &view, const LoadedHelp *help, NavigationTabs &lists, const Page &page);

} // namespace helpviewer
