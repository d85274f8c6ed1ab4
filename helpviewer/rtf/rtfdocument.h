#pragma once

// The RTF of a help topic, shown formatted: paragraphs and their alignment, bold, italic,
// underline, strike-out, colours, font sizes, tabs and line breaks, code-page escapes (the ANSI
// code page) and Unicode escapes; pictures (PNG, JPEG and bitmaps; a framed note for what cannot
// be shown), tables with borders, shading and merged cells, nested tables, paragraphs with
// borders in boxes, and hyperlink fields as links (see rtflinks.h) with the bookmarks they lead
// to. Font tables, document information and other destinations are left out; fonts are the
// viewer's own. Index entries (rtfindexentries.h) are not shown.

#include "documentformats.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

class QTextDocument;

namespace helpviewer {

// Whether the text is RTF at all (it starts with "{\rtf", blanks and line ends before it
// allowed); a help file edited by hand may hold plain text in a section.
bool looksLikeRtf(QByteArrayView text);

// Replaces the document's content. fontScale multiplies every font size and the sizes of
// pictures and tables, so that zooming keeps the proportions the topic's author gave. Pictures
// are decoded here, when the topic is shown.
void renderRtf(QByteArrayView rtf, QTextDocument &document, qreal fontScale = 1.0);

// The text alone, a line end after each paragraph and each table cell: what the search looks
// through. It holds the same text as the document renderRtf makes, pictures adding none.
QString rtfPlainText(QByteArrayView rtf);

// A topic's text as rtfPlainText reads it, and the index entries marked in it (each its main
// entry and subentries, see rtfindexentries.h) in the order they stand, which are no text.
struct RtfTopicText
{
    QString text;
    std::vector<QStringList> indexEntries;
};
RtfTopicText rtfTopicText(QByteArrayView rtf);
// The index entries alone, sooner.
std::vector<QStringList> rtfIndexEntries(QByteArrayView rtf);

} // namespace helpviewer
