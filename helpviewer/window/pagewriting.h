#pragma once

#include "helpviewer/help/history.h"

namespace helpviewer {

class LoadedHelp;
class TopicView;

// Writes a page into the topic view: the list of the contents, of the index or of an index
// entry's topics, a topic's text, or a message. A message needs no help; every other page needs
// the help it is of.
void writePage(TopicView &view, LoadedHelp *help, const Page &page);

} // namespace helpviewer
