#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QTextDocument;

namespace helpviewer {

// The viewer's own pages, written into the page in the look of the help's topics (PageLook) at
// the zoom; whatever the page held before is gone. Their links lead to entries of the contents
// list and topics by name (pagelinks.h).

// A heading and, one a line, links to entries of the contents list, each a contents row with
// its name; emptyText instead when there are none. A help of thousands of topics would take a
// moment to lay out in full: the first few hundred are listed, the lists beside the text hold
// them all.
void writeEntryList(QTextDocument &page, qreal zoom, const QString &heading,
                    const std::vector<std::pair<int, QString>> &entries, const QString &emptyText);
// A plain-text topic under its title: its own lines and empty lines, no spacing added to them.
void writePlainTopic(QTextDocument &page, qreal zoom, const QString &title, const QString &text);
// A message of the viewer's own, with links to the topics named below it.
void writeMessage(QTextDocument &page, qreal zoom, const QString &heading, const QString &message,
                  const QStringList &nearTopics);

} // namespace helpviewer
