#pragma once

#include <QString>
#include <QTextCursor>
#include <optional>
#include <vector>

class QTextBlock;
class QTextDocument;
class QTextDocumentFragment;
class QUrl;

namespace helpviewer {

// The links of a page the viewer shows, without the widget: where they lead and how a reader
// hears them. A link leads to an entry of the contents list (the viewer's own pages), to a topic
// of the same help or a bookmark of the shown topic ("#" and the name, as topics link to one
// another), or out to a web or mail address.

// The link to the entry of the contents list in that row, and the row a link leads to (none for
// another link).
QUrl entryLink(int contentsRow);
bool isEntryLink(const QUrl &url);
std::optional<int> linkedEntry(const QUrl &url);
// The link to a topic of the same help by its name.
QString topicLink(const QString &topic);

// Whether the address is the viewer's business: an entry of the contents or a topic by name.
bool isInternalLink(const QString &href);
// Only web and mail addresses are opened outside the viewer, never a file or a program.
bool isOpenedOutside(const QUrl &url);

// A link by where it leads, as a reader hears it: "Verweis: " and the topic (a contents entry's
// by its text in the block), "Webseite: " and the address, "E-Mail an " and the mail address;
// empty for none.
QString linkName(const QString &href, const QTextBlock &block);
// The name of the topic an internal link leads to, as "Namen des Themas kopieren" copies it (a
// contents entry's link by its text in the block).
QString linkedTopicName(const QString &href, const QTextBlock &block);

// The link's characters around the position, as a selection; no selection without a link. A link
// formatted in several pieces is one.
QTextCursor linkAt(QTextDocument &page, int position);

// A link of the page: where its text is.
struct PageLink
{
    int start = 0;
    int end = 0;
};
// The page's links in their order.
std::vector<PageLink> pageLinks(const QTextDocument &page);

// Makes the internal links of a copy of part of a page plain text, its links out kept: the
// viewer's own addresses mean nothing outside it. Whether it had any.
bool dropInternalLinks(QTextDocument &copy);

} // namespace helpviewer
