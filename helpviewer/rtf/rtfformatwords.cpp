/*
 * Translates control words into fields of the character format, the paragraph format and the table
 * builder. RtfParser::controlWord offers a word to charFormatWord, paragraphFormatWord and
 * borderWord in turn, and through tableWord to rowDefinitionWord; a false return leaves the word
 * to the next. Some words work across calls: a tab kind waits in the paragraph for its \tx, and a
 * selected border waits for the words that describe it.
 */
#include "rtfformatwords.h"

#include "rtfstyletables.h"
#include "rtftablebuilder.h"

#include <algorithm>
#include <utility>

namespace helpviewer {

bool charFormatWord(RtfCharFormat &format, QByteArrayView word, std::optional<int> parameter)
{
    // A toggle without a number is on: \b and \b1 turn bold on, \b0 turns it off.
    const bool on = parameter.value_or(1) != 0;
    if (word == "b") {
        format.bold = on;
    } else if (word == "i") {
        format.italic = on;
    } else if (word == "ulnone") {
        format.underline = false;
    } else if (word.startsWith("ul") && word != "ulc") {
        format.underline = on;
    } else if (word == "fs") {
        // In half points: \fs24 is 12 points and \fs900 is held at 400. No number, zero or a
        // negative one gives the default size.
        format.halfPoints = parameter.value_or(0) > 0 ? std::min(*parameter, maximumHalfPoints)
                                                      : RtfCharFormat().halfPoints;
    } else if (word == "f") {
        format.font = parameter.value_or(-1);
    } else if (word == "strike") {
        format.strikeOut = on;
    } else if (word == "v") {
        format.hidden = on;
    } else if (word == "nosupersub") {
        format.script = RtfScript::Normal;
    } else if (word == "super" || word == "sub" || word == "up" || word == "dn") {
        // \up and \dn raise and lower by so many half points: drawn as the word processor's
        // superscript and subscript.
        const bool raised = word == "super" || word == "up";
        format.script = !on ? RtfScript::Normal : raised ? RtfScript::Super : RtfScript::Sub;
    } else if (word == "scaps") {
        format.smallCaps = on;
    } else if (word == "caps") {
        format.allCaps = on;
    } else if (word == "cf") {
        // Kept as a number, whereas paragraph and cell shading are turned into a colour at once by
        // rgbOf.
        format.colour = parameter.value_or(0);
    } else if (word == "highlight" || word == "cb" || word == "chcbpat") {
        // A marker, or the characters' shading as word processors write it (\chcbpat).
        format.background = parameter.value_or(0);
    } else if (word == "plain") {
        // \plain resets the characters' look, not the link they are part of.
        QString link = std::move(format.link);
        format = RtfCharFormat();
        format.link = std::move(link);
    } else {
        return false;
    }
    return true;
}

namespace {

void addTabStop(RtfParagraphFormat &paragraph, int position)
{
    // The kind holds for one stop: after \tqr\tx2000\tx4000 the stop at 2000 is right-aligned and
    // the one at 4000 left-aligned. It is used up even when the array is full and the stop is
    // dropped.
    const RtfTabStop::Kind kind = std::exchange(paragraph.nextTabKind, RtfTabStop::Kind::Left);
    if (paragraph.tabStopCount < paragraph.tabStops.size())
        paragraph.tabStops[paragraph.tabStopCount++] = {position, kind};
}

} // namespace

// Changes the format in place; for a word it knows, the parser counts a new paragraph edit. \pard
// replaces the whole struct, table level and selected border included, so \intbl has to come after
// it. \intbl raises the level to at least 1 and keeps a deeper one: \itap2\intbl stays at 2.
bool paragraphFormatWord(RtfParagraphFormat &paragraph, const RtfStyleTables &styles,
                         QByteArrayView word, std::optional<int> parameter)
{
    // Within 20 inches either way: \li99999 becomes 28800. A missing number counts as 0 here, but
    // as 1 for \slmult and \itap, which read the parameter themselves.
    const int twips = std::clamp(parameter.value_or(0), -maximumTwips, maximumTwips);
    if (word == "pard")
        paragraph = RtfParagraphFormat();
    else if (word == "ql")
        paragraph.alignment = RtfAlignment::Left;
    else if (word == "qc")
        paragraph.alignment = RtfAlignment::Centre;
    else if (word == "qr")
        paragraph.alignment = RtfAlignment::Right;
    else if (word == "qj")
        paragraph.alignment = RtfAlignment::Justify;
    else if (word == "sb")
        paragraph.spaceBefore = std::max(0, twips);
    else if (word == "sa")
        paragraph.spaceAfter = std::max(0, twips);
    else if (word == "li")
        paragraph.leftIndent = twips;
    else if (word == "ri")
        paragraph.rightIndent = twips;
    else if (word == "fi")
        paragraph.firstLineIndent = twips;
    else if (word == "sl")
        paragraph.lineSpacing = twips;
    else if (word == "cbpat") // the paragraph's shading, as a note or a code sample has
        paragraph.backgroundRgb = styles.rgbOf(parameter.value_or(0));
    else if (word == "slmult")
        paragraph.lineSpacingMultiple = parameter.value_or(1) != 0;
    else if (word == "tqr" || word == "tqdec")
        paragraph.nextTabKind = RtfTabStop::Kind::Right;
    else if (word == "tqc")
        paragraph.nextTabKind = RtfTabStop::Kind::Centre;
    else if (word == "tx")
        addTabStop(paragraph, std::max(0, twips));
    else if (word == "outlinelevel") // 9, or a damaged level, is body text
        paragraph.outlineLevel
            = parameter.value_or(0) >= 0 && parameter.value_or(0) <= 8 ? parameter.value_or(0) : -1;
    else if (word == "intbl")
        paragraph.tableLevel = std::max(paragraph.tableLevel, 1);
    else if (word == "itap")
        paragraph.tableLevel = std::clamp(parameter.value_or(1), 0, RtfTableBuilder::maximumLevel);
    else
        return false;
    return true;
}

// Words before a \cellx describe the cell that it ends, so \clcbpat2\cellx3000 shades the cell
// whose right edge is at 3000.
bool rowDefinitionWord(RtfTableBuilder &tables, const RtfStyleTables &styles, QByteArrayView word,
                       std::optional<int> parameter)
{
    const int twips = std::clamp(parameter.value_or(0), -maximumTwips, maximumTwips);
    RtfCellDefinition &cell = tables.cellBeingDefined();
    using Side = RtfCellDefinition::Side;
    if (word == "trgaph") {
        tables.rowBeingDefined().gap = std::max(0, twips);
    } else if (word == "trleft") {
        tables.rowBeingDefined().left = twips;
    } else if (word == "trql" || word == "trqc" || word == "trqr") {
        tables.rowBeingDefined().alignment = word == "trqc" ? RtfAlignment::Centre
            : word == "trqr"                                ? RtfAlignment::Right
                                                            : RtfAlignment::Left;
    } else if (word == "cellx") {
        // An edge lies beyond the cells before it, hence a limit four times as wide, 115200 twips.
        tables.endCellDefinition(
            std::clamp(parameter.value_or(0), -4 * maximumTwips, 4 * maximumTwips));
    } else if (word == "clcbpat") {
        cell.shadingRgb = styles.rgbOf(parameter.value_or(0));
    } else if (word == "clmgf") {
        cell.firstOfMerge = true;
    } else if (word == "clmrg") {
        cell.merged = true;
    } else if (word == "clvmgf") {
        cell.firstOfVerticalMerge = true;
    } else if (word == "clvmrg") {
        cell.verticallyMerged = true;
    } else if (word == "clpadl" || word == "clpadt" || word == "clpadb" || word == "clpadr") {
        // Word processors write the top padding as \clpadl and the left one as \clpadt.
        const Side side = word == "clpadl" ? Side::Top
            : word == "clpadt"             ? Side::Left
            : word == "clpadb"             ? Side::Bottom
                                           : Side::Right;
        cell.padding[side] = std::max(0, twips);
    } else {
        return false;
    }
    return true;
}

namespace {

struct BorderName
{
    QByteArrayView word;
    int side;
};

constexpr BorderName paragraphBorderNames[] = {
    {"brdrt", RtfSide::Top},
    {"brdrl", RtfSide::Left},
    {"brdrb", RtfSide::Bottom},
    {"brdrr", RtfSide::Right},
    {"box", RtfParagraphFormat::allBorders},
};

constexpr BorderName cellBorderNames[] = {
    {"clbrdrt", RtfSide::Top},
    {"clbrdrl", RtfSide::Left},
    {"clbrdrb", RtfSide::Bottom},
    {"clbrdrr", RtfSide::Right},
};

std::optional<int> sideNamed(QByteArrayView word, const auto &names)
{
    for (const BorderName &name : names) {
        if (word == name.word)
            return name.side;
    }
    return std::nullopt;
}

// Words come one at a time and each sets one property: \brdrs\brdrw300\brdrcf1 draws the border,
// holds its width at 255 and colours it. Another style word, such as \brdrdb, also turns drawing
// on, apart from the three that turn it off; a width alone does not.
void describeBorder(RtfBorder &border, const RtfStyleTables &styles, QByteArrayView word,
                    std::optional<int> parameter)
{
    if (word == "brdrw")
        border.width = std::clamp(parameter.value_or(0), 0, 255);
    else if (word == "brdrcf")
        border.rgb = styles.rgbOf(parameter.value_or(0));
    else if (word == "brsp")
        border.space = std::clamp(parameter.value_or(0), 0, maximumBorderSpace);
    else
        border.drawn = word != "brdrnone" && word != "brdrnil" && word != "brdrtbl";
}

} // namespace

// A side's word selects a border and the words after it describe that one, as in
// \brdrb\brdrs\brdrw15. Selecting a paragraph's border deselects the cell's, and the other way
// round. The first selection lives in the paragraph format, which the parser restores when a group
// closes; the second lives in the table builder, which it does not restore.
bool borderWord(RtfParagraphFormat &paragraph, RtfTableBuilder *tables,
                const RtfStyleTables &styles, QByteArrayView word, std::optional<int> parameter)
{
    const auto selectCellBorder = [tables](int side) {
        if (tables)
            tables->selectBorder(side);
    };
    if (const std::optional<int> side = sideNamed(word, paragraphBorderNames)) {
        paragraph.selectedBorder = *side;
        selectCellBorder(-1);
    } else if (const std::optional<int> cellSide = sideNamed(word, cellBorderNames)) {
        paragraph.selectedBorder = -1;
        selectCellBorder(*cellSide);
    } else if (word.startsWith("trbrdr") || word == "brdrbtw" || word == "brdrbar") {
        // The borders of whole rows, between paragraphs and beside them are not drawn.
        paragraph.selectedBorder = -1;
        // With nothing selected, the words describing this border change nothing; otherwise they
        // would alter the side chosen before.
        selectCellBorder(-1);
    } else if (!word.startsWith("brdr") && word != "brsp") {
        // Side names start with "brdr" too, so they have to be tried above.
        return false;
    } else if (paragraph.selectedBorder == RtfParagraphFormat::allBorders) {
        for (RtfBorder &border : paragraph.borders)
            describeBorder(border, styles, word, parameter);
    } else if (paragraph.selectedBorder >= 0) {
        describeBorder(paragraph.borders[static_cast<std::size_t>(paragraph.selectedBorder)],
                       styles, word, parameter);
    } else if (RtfBorder *cellBorder = tables ? tables->selectedBorder() : nullptr;
               cellBorder && word != "brsp") {
        describeBorder(*cellBorder, styles, word, parameter);
    }
    // Also reached when nothing is selected, so that the word is not tried as a table or character
    // word.
    return true;
}

} // namespace helpviewer
