#pragma once

// What the RTF parser hands its sinks: runs of text, paragraph ends, pictures and tables. The
// contents of a table's cells are kept as items, so that a sink can lay out the whole table
// once its last row is known.

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <variant>
#include <vector>

namespace helpviewer {

// Text raised or lowered off the line: \super and \up, \sub and \dn.
enum class RtfScript { Normal, Super, Sub };

struct RtfCharFormat
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    int font = -1; // number in the font table; -1 the document's default font
    bool monospace = false; // the font is of the "modern" family (fixed pitch); set on output
    bool strikeOut = false;
    bool hidden = false; // text formatted as hidden is not shown, as in the word processor
    RtfScript script = RtfScript::Normal;
    bool smallCaps = false;
    bool allCaps = false;
    int colour = 0; // index in the colour table; 0 the reader's own colour
    int background = 0; // the same for the background
    // Set on output from the colour table: 0xRRGGBB, or -1 for the reader's own colour.
    int foregroundRgb = -1;
    int backgroundRgb = -1;
    // The address of the hyperlink field this text is the result of; empty outside links.
    QString link;

    friend bool operator==(const RtfCharFormat &, const RtfCharFormat &) = default;
};

enum class RtfAlignment { Left, Centre, Right, Justify };

// A tab stop: where the text after a tab starts (Left), ends (Right) or is centred. A decimal
// tab stop is taken as a right one: numbers of the same length line up.
struct RtfTabStop
{
    enum class Kind { Left, Right, Centre };
    int position = 0; // twips from the left edge of the text, as \tx gives it
    Kind kind = Kind::Left;
};

// The sides of a paragraph's or a table cell's box, in the order their borders are kept.
namespace rtfside {
enum Side { Top, Left, Bottom, Right };
}
using RtfSide = rtfside::Side;

struct RtfBorder
{
    bool drawn = false;
    int width = 0; // twips
    int rgb = -1; // -1 the reader's own colour
    int space = 0; // \brsp: twips between a paragraph's border and its text

    friend bool operator==(const RtfBorder &, const RtfBorder &) = default;
};

// Spacing and indents in twips, as RTF gives them.
struct RtfParagraphFormat
{
    // Enough for any ruler a word processor writes; further stops are left out.
    static constexpr std::size_t maximumTabStops = 16;

    RtfAlignment alignment = RtfAlignment::Left;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0; // relative to leftIndent, negative for a hanging indent
    int lineSpacing = 0; // \sl: twips, or with lineSpacingMultiple 240ths of a line; 0 single
    bool lineSpacingMultiple = false;
    int backgroundRgb = -1; // 0xRRGGBB, -1 for none
    std::array<RtfBorder, 4> borders {}; // by RtfSide
    // Which of the borders the border words (\brdrs, \brdrw ...) describe: the side named last
    // by \brdrt, \brdrl, \brdrb or \brdrr, allBorders after \box, -1 none.
    int selectedBorder = -1;
    static constexpr int allBorders = 4;
    int tableLevel = 0; // 0 outside tables, 1 in a table, 2 in a table inside a table's cell ...
    // \outlinelevel: 0 for a document's top heading, up to 8; -1 for body text.
    int outlineLevel = -1;
    // Kept in place rather than on the heap: every group of the text copies its paragraph's
    // format.
    std::array<RtfTabStop, maximumTabStops> tabStops {};
    std::size_t tabStopCount = 0;
    RtfTabStop::Kind nextTabKind = RtfTabStop::Kind::Left; // \tqr or \tqc before its \tx
};

struct RtfPicture
{
    enum class Format {
        Unknown,
        Png,
        Jpeg,
        DeviceIndependentBitmap,
        DeviceBitmap,
        WindowsMetafile,
        EnhancedMetafile,
        Metafile, // Macintosh or OS/2
    };
    Format format = Format::Unknown;
    QByteArray data;
    int width = 0; // \picw: pixels for bitmaps, hundredths of a millimetre for metafiles
    int height = 0;
    int goalWidth = 0; // \picwgoal, twips
    int goalHeight = 0;
    int scaleX = 100; // per cent
    int scaleY = 100;
    // \piccropl and the others: twips cut off each side of the picture before it is scaled
    int cropLeft = 0;
    int cropTop = 0;
    int cropRight = 0;
    int cropBottom = 0;
    int bitsPerPixel = 1; // the bitmap of a device (\wbitmap) tells its own layout
    int bytesPerLine = 0;
    // What the picture shows, in words, for those who cannot see it: the shape property
    // "wzDescription" of its {\*\picprop} or of the shape it is; empty where it has none.
    QString description;
};

struct RtfCellDefinition
{
    using Side = RtfSide;
    int right = 0; // twips from the row's left edge
    std::array<RtfBorder, 4> borders;
    int shadingRgb = -1;
    std::array<int, 4> padding {-1, -1, -1, -1}; // twips; -1 the row's gap
    bool firstOfMerge = false; // \clmgf
    bool merged = false; // \clmrg: joins the cell on its left
    bool firstOfVerticalMerge = false; // \clvmgf
    bool verticallyMerged = false; // \clvmrg: joins the cell above
};

struct RtfRowDefinition
{
    int gap = 0; // \trgaph: half the space between the texts of two cells, twips
    int left = 0; // \trleft: where the row's first cell starts, twips from the margin
    RtfAlignment alignment = RtfAlignment::Left; // \trqc, \trqr: the row between the margins
    std::vector<RtfCellDefinition> cells;
};

struct RtfTable;

struct RtfTextItem
{
    QString text;
    RtfCharFormat format;
};

struct RtfParagraphEndItem
{
    RtfParagraphFormat format;
};

struct RtfPictureItem
{
    RtfPicture picture;
    RtfCharFormat format;
};

struct RtfBookmarkItem
{
    QString name;
};

using RtfItem = std::variant<RtfTextItem, RtfParagraphEndItem, RtfPictureItem, RtfBookmarkItem,
                             std::shared_ptr<const RtfTable>>;

struct RtfCell
{
    std::vector<RtfItem> items;
    RtfParagraphFormat lastParagraph; // the cell's last paragraph, ended by \cell
};

struct RtfRow
{
    RtfRowDefinition definition;
    std::vector<RtfCell> cells;
};

struct RtfTable
{
    std::vector<RtfRow> rows;
};

} // namespace helpviewer
