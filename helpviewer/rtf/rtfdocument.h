#pragma once

// The RTF of a help topic, shown formatted: paragraphs and their alignment, bold, italic,
// underline, strike-out, colours, font sizes, tabs and line breaks, code-page escapes (the ANSI
// code page) and Unicode escapes; pictures (PNG, JPEG and bitmaps; a framed note for what cannot
// be shown), tables with borders, shading and merged cells, nested tables, and hyperlink fields
// as links (see rtflinks.h). Font tables, document information and other destinations are left
// out; fonts are the viewer's own. Index entries (rtfindexentries.h) are not shown.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QTextFormat>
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

// Borders the topic gives no colour of their own are the reader's to colour, as text without a
// colour is: they are drawn black, as on paper, and a table cell's format names their sides in
// this property, so that a viewer can draw them in its page's text colour.
inline constexpr int readerBordersProperty = QTextFormat::UserProperty + 2;
enum ReaderBorder { TopBorder = 1, LeftBorder = 2, BottomBorder = 4, RightBorder = 8 };

// The names of the bookmarks in a paragraph (a QStringList in its block format): a link of the
// same text leads to them.
inline constexpr int bookmarksProperty = QTextFormat::UserProperty + 3;

// The size RTF assumes where a text names none (\fs24).
inline constexpr qreal defaultPointSize = 12.0;

} // namespace helpviewer
