#pragma once

// What the formats of a topic's document carry for the viewer that shows it, beside what Qt
// draws by itself.

#include <QTextFormat>

namespace helpviewer {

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
