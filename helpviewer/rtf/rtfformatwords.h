#pragma once

// Control words that set the look of characters, paragraphs and the cells of a table row.

#include "rtfcontent.h"

#include <QByteArrayView>
#include <optional>

namespace helpviewer {

class RtfStyleTables;
class RtfTableBuilder;

// Larger sizes only come from damaged files and would make a single letter fill the screen.
inline constexpr int maximumHalfPoints = 400;
inline constexpr int maximumTwips = 20 * 1440;
// A border farther from its text than an inch is no longer a box around it.
inline constexpr int maximumBorderSpace = 1440;

// Each returns whether the word was one of its kind.
bool charFormatWord(RtfCharFormat &format, QByteArrayView word, std::optional<int> parameter);
bool paragraphFormatWord(RtfParagraphFormat &paragraph, const RtfStyleTables &styles,
                         QByteArrayView word, std::optional<int> parameter);
// The words of a row definition after \trowd: the gap, the cells' shading, merging, padding
// and right edges.
// The borders of paragraphs (\brdrt ... \box) and of table cells (\clbrdrt ...): which one the
// words that follow describe, and how it looks. Without `tables` (in a footnote) cell borders
// are passed over.
bool borderWord(RtfParagraphFormat &paragraph, RtfTableBuilder *tables,
                const RtfStyleTables &styles, QByteArrayView word, std::optional<int> parameter);
bool rowDefinitionWord(RtfTableBuilder &tables, const RtfStyleTables &styles, QByteArrayView word,
                       std::optional<int> parameter);

} // namespace helpviewer
