#include "documentsink.h"

#include "documentformats.h"
#include "documentstage.h"
#include "rtftablelayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace helpviewer {

namespace {

// More than a paragraph has, even in a table of contents; the rest come from a damaged file.
constexpr qsizetype maximumBookmarksPerParagraph = 64;
// Between a list's number and its text where the number does not fit the hanging indent.
constexpr int labelGap = 90; // twips
// Three lines, or an inch: more is no longer a line's spacing but a gap.
constexpr qreal maximumLineSpacing = 300; // per cent
constexpr int maximumLeastLineSpacing = 1440; // twips
// Qt lays out a word too long for a line by searching it for a place to break, once for each
// line it fills: a word of a quarter of a million letters blocks the viewer for seconds. No
// word is that long; a longer run of letters may break after this many.
constexpr qsizetype longestUnbrokenRun = 2000;
// Invisible, and left out by the search as by the shown topic's marks.
constexpr QChar zeroWidthSpace(0x200B);

Qt::Alignment qtAlignment(RtfAlignment alignment)
{
    switch (alignment) {
    case RtfAlignment::Centre:
        return Qt::AlignHCenter;
    case RtfAlignment::Right:
        return Qt::AlignRight;
    case RtfAlignment::Justify:
        return Qt::AlignJustify;
    case RtfAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// A table whose cells draw their own borders and keep their own padding, as word processors
// write them.
QTextTableFormat unframedTable()
{
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    return format;
}

// Whether two places are in the same frame, and in a table in the same cell.
bool sameFlow(const QTextCursor &a, const QTextCursor &b)
{
    if (a.currentFrame() != b.currentFrame())
        return false;
    const QTextTable *table = a.currentTable();
    return !table || table->cellAt(a) == table->cellAt(b);
}

// The space inside a cell's or a box's borders, side by side.
template<typename PaddingOf> void setPadding(QTextTableCellFormat &format, PaddingOf paddingOf)
{
    format.setTopPadding(paddingOf(RtfSide::Top));
    format.setLeftPadding(paddingOf(RtfSide::Left));
    format.setBottomPadding(paddingOf(RtfSide::Bottom));
    format.setRightPadding(paddingOf(RtfSide::Right));
}

void setShading(QTextTableCellFormat &format, int rgb)
{
    if (rgb >= 0)
        format.setBackground(QColor(QRgb(rgb)));
}

void setLink(QTextCharFormat &format, const QString &link)
{
    if (link.isEmpty())
        return;
    format.setAnchor(true);
    format.setAnchorHref(link);
}

// What a screen reader says of a picture: what it shows, as the topic describes it, and, for a
// box, why the box stands for the picture ("Bild beschädigt: Fenster „Info“").
QString pictureDescription(const QString &note, const QString &description)
{
    if (note.isEmpty())
        return description.isEmpty() ? QStringLiteral("Bild")
                                     : QStringLiteral("Bild: ") + description;
    if (description.isEmpty())
        return note.startsWith(u"Bild") ? note : QStringLiteral("Bild: ") + note;
    if (note.startsWith(u"Bild"))
        return note + QStringLiteral(": ") + description;
    return QStringLiteral("Bild: ") + description + QStringLiteral(" (") + note + u')';
}

} // namespace

DocumentSink::DocumentSink(QTextCursor cursor, qreal fontScale, DocumentPictures &pictures,
                           DocumentStage *stage)
    : m_cursor(std::move(cursor))
    , m_fontScale(fontScale)
    , m_pictures(pictures)
    , m_stage(stage)
{ }

// What stands before the paragraph where a frame is to be inserted goes onto the page. A box
// in an empty line right after a paragraph moves up to it, which must stay on the stage.
void DocumentSink::moveStageToPageIfFull(FrameKind kind)
{
    if (!m_stage || !m_stage->isFull())
        return;
    const QTextBlock previous = m_cursor.block().previous();
    if (kind == FrameKind::Box && previous.isValid() && sameFlow(QTextCursor(previous), m_cursor))
        return;
    m_stage->moveToPageBefore(m_cursor);
    m_box = nullptr; // on the page, no paragraph joins it any more
}

void DocumentSink::text(const QString &text, const RtfCharFormat &format)
{
    QTextCharFormat charFormat;
    charFormat.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    charFormat.setFontItalic(format.italic);
    charFormat.setFontUnderline(format.underline);
    charFormat.setFontPointSize(format.halfPoints / 2.0 * m_fontScale);
    if (format.monospace)
        charFormat.setFontFamilies({monospaceFamily()});
    charFormat.setFontFixedPitch(format.monospace);
    charFormat.setFontStrikeOut(format.strikeOut);
    if (format.script != RtfScript::Normal)
        charFormat.setVerticalAlignment(format.script == RtfScript::Super
                                            ? QTextCharFormat::AlignSuperScript
                                            : QTextCharFormat::AlignSubScript);
    if (format.smallCaps || format.allCaps)
        charFormat.setFontCapitalization(format.allCaps ? QFont::AllUppercase : QFont::SmallCaps);
    if (format.foregroundRgb >= 0)
        charFormat.setForeground(QColor(QRgb(format.foregroundRgb)));
    if (format.backgroundRgb >= 0)
        charFormat.setBackground(QColor(QRgb(format.backgroundRgb)));
    setLink(charFormat, format.link);
    const QString shown = withLineBreakOpportunities(text);
    if (!m_pendingRuns.empty() && m_pendingRuns.back().second == charFormat)
        m_pendingRuns.back().first += shown;
    else
        m_pendingRuns.emplace_back(shown, charFormat);
}

// The runs of a paragraph are written together in one edit: after each insertion outside an
// edit, Qt lays out the whole paragraph again to place the cursor, which makes a paragraph of
// many runs take time by the square of their number. An edit must hold nothing but text:
// inside one, Qt's tables and frames do not know their places.
void DocumentSink::writeText()
{
    if (m_pendingRuns.empty())
        return;
    m_cursor.beginEditBlock();
    for (const auto &[text, format] : m_pendingRuns)
        m_cursor.insertText(text, format);
    m_cursor.endEditBlock();
    m_pendingRuns.clear();
}

QString DocumentSink::withLineBreakOpportunities(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / longestUnbrokenRun);
    for (const QChar c : text) {
        if (m_unbrokenLength >= longestUnbrokenRun && !c.isLowSurrogate()) {
            shown.append(zeroWidthSpace);
            m_unbrokenLength = 0;
        }
        shown.append(c);
        m_unbrokenLength = c.isSpace() ? 0 : m_unbrokenLength + 1;
    }
    return shown;
}

void DocumentSink::paragraphEnd(const RtfParagraphFormat &format)
{
    writeText();
    m_unbrokenLength = 0;
    apply(format);
    if (hasBorders(format)) {
        putInBox(format); // leaves an empty block for the next paragraph
        return;
    }
    m_cursor.insertBlock();
    clearBookmarks(); // the new block took its format from the paragraph's
}

void DocumentSink::clearBookmarks()
{
    QTextBlockFormat format = m_cursor.blockFormat();
    if (!format.hasProperty(bookmarksProperty))
        return;
    format.clearProperty(bookmarksProperty);
    m_cursor.setBlockFormat(format);
}

void DocumentSink::bookmark(const QString &name)
{
    writeText();
    QTextBlockFormat format = m_cursor.blockFormat();
    QStringList names = format.property(bookmarksProperty).toStringList();
    if (names.size() >= maximumBookmarksPerParagraph || names.contains(name))
        return;
    names.append(name);
    format.setProperty(bookmarksProperty, names);
    m_cursor.setBlockFormat(format);
}

void DocumentSink::documentEnd(const RtfParagraphFormat &format)
{
    writeText();
    apply(format);
    if (hasBorders(format))
        putInBox(format);
}

bool DocumentSink::hasBorders(const RtfParagraphFormat &format)
{
    return std::any_of(format.borders.begin(), format.borders.end(),
                       [](const RtfBorder &border) { return border.drawn; });
}

// A paragraph with borders stands in a box: a table of one cell, as wide as the paragraph's
// indents leave, its borders the paragraph's and as far from the text. The paragraphs after it
// with the same borders and indents join it, as in the word processor. The paragraph has been
// written where the cursor is; it moves into the box.
void DocumentSink::putInBox(const RtfParagraphFormat &format)
{
    QTextCursor paragraph(m_cursor.block());
    paragraph.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    const QTextDocumentFragment content = paragraph.selection();
    QTextBlockFormat blockFormat = m_cursor.blockFormat();
    const QTextCharFormat charFormat = m_cursor.block().charFormat();
    paragraph.removeSelectedText();
    clearBookmarks(); // they go into the box with their paragraph
    // The box stands at the indents.
    blockFormat.setLeftMargin(0);
    blockFormat.setRightMargin(0);

    QTextCursor inBox;
    const bool joins = m_box && m_boxFormat.borders == format.borders
        && m_boxFormat.leftIndent == format.leftIndent
        && m_boxFormat.rightIndent == format.rightIndent
        && m_box->lastPosition() + 1 == m_cursor.position();
    if (joins) {
        inBox = m_box->cellAt(0, 0).lastCursorPosition();
        inBox.insertBlock(blockFormat, charFormat);
    } else {
        moveStageToPageIfFull(FrameKind::Box);
        m_box = insertBox(format);
        m_boxFormat = format;
        inBox = m_box->cellAt(0, 0).firstCursorPosition();
        inBox.setBlockFormat(blockFormat); // its character format is the cell's own
    }
    inBox.insertFragment(content);
    m_cursor.setPosition(m_box->lastPosition() + 1);
}

QTextTable *DocumentSink::insertBox(const RtfParagraphFormat &format)
{
    QTextTableFormat tableFormat = unframedTable();
    tableFormat.setLeftMargin(pixels(std::max(0, format.leftIndent)));
    tableFormat.setRightMargin(pixels(std::max(0, format.rightIndent)));
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Put right after the paragraph before it, the box leaves no empty line above itself; the
    // empty line it leaves below is the one the cursor is in.
    QTextCursor at = m_cursor;
    const QTextBlock previous = at.block().previous();
    const bool afterPrevious
        = previous.isValid() && at.block().length() == 1 && sameFlow(QTextCursor(previous), at);
    if (afterPrevious)
        at.setPosition(previous.position() + previous.length() - 1);
    QTextTable *box = at.insertTable(1, 1, tableFormat);
    if (m_stage)
        m_stage->frameAdded();
    if (afterPrevious) {
        QTextCursor below(box->document());
        below.setPosition(box->lastPosition() + 1);
        below.deleteChar();
    }
    QTextTableCell cell = box->cellAt(0, 0);
    QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
    setBorders(cellFormat, format.borders);
    const auto space = [&](RtfSide side) {
        const RtfBorder &border = format.borders[side];
        return border.drawn ? pixels(border.space) : 0.0;
    };
    setPadding(cellFormat, space);
    // The shading fills the box, the space between the text and its borders too.
    setShading(cellFormat, format.backgroundRgb);
    cell.setFormat(cellFormat);
    return box;
}

// The borders of a cell or a box. Those without a colour of their own are drawn in the
// reader's text colour, which the page sets when it is shown.
void DocumentSink::setBorders(QTextTableCellFormat &format,
                              const std::array<RtfBorder, 4> &borders) const
{
    const auto width = [this](const RtfBorder &border) {
        return border.drawn ? std::max(1.0, pixels(border.width)) : 0.0;
    };
    const auto brush = [](const RtfBorder &border) {
        return QBrush(border.rgb >= 0 ? QColor(QRgb(border.rgb)) : QColor(Qt::black));
    };
    int readerBorders = 0;
    for (const auto &[side, bit] : {std::pair {RtfSide::Top, TopBorder},
                                    {RtfSide::Left, LeftBorder},
                                    {RtfSide::Bottom, BottomBorder},
                                    {RtfSide::Right, RightBorder}}) {
        if (borders[side].drawn && borders[side].rgb < 0)
            readerBorders |= bit;
    }
    if (readerBorders != 0)
        format.setProperty(readerBordersProperty, readerBorders);
    format.setTopBorder(width(borders[RtfSide::Top]));
    format.setLeftBorder(width(borders[RtfSide::Left]));
    format.setBottomBorder(width(borders[RtfSide::Bottom]));
    format.setRightBorder(width(borders[RtfSide::Right]));
    format.setTopBorderBrush(brush(borders[RtfSide::Top]));
    format.setLeftBorderBrush(brush(borders[RtfSide::Left]));
    format.setBottomBorderBrush(brush(borders[RtfSide::Bottom]));
    format.setRightBorderBrush(brush(borders[RtfSide::Right]));
    format.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
}

void DocumentSink::picture(const RtfPicture &picture, const RtfCharFormat &format)
{
    writeText();
    const RtfPictureDecoder::Result decoded = m_pictures.decoder.decode(picture, m_fontScale);
    QTextImageFormat image;
    image.setName(m_pictures.resourceName(decoded.image));
    image.setWidth(decoded.size.width() * m_fontScale);
    image.setHeight(decoded.size.height() * m_fontScale);
    image.setProperty(QTextFormat::ImageAltText,
                      pictureDescription(decoded.note, picture.description));
    setLink(image, format.link);
    m_cursor.insertImage(image);
}

void DocumentSink::table(const RtfTable &table)
{
    writeText();
    const RtfTableGrid grid = layOutTable(table);
    if (grid.rowCount == 0 || grid.columnWidths.empty())
        return;
    QTextTableFormat format = unframedTable();
    format.setAlignment(qtAlignment(grid.alignment));
    // A table in a cell is placed by the cell; cell edges are the page's, not the cell's.
    if (grid.alignment == RtfAlignment::Left && !m_cursor.currentTable())
        format.setLeftMargin(pixels(std::max(0, grid.left)));
    QList<QTextLength> widths;
    for (const int width : grid.columnWidths)
        widths.append(QTextLength(QTextLength::FixedLength, pixels(width)));
    format.setColumnWidthConstraints(widths);
    moveStageToPageIfFull(FrameKind::Table);
    QTextTable *textTable
        = m_cursor.insertTable(grid.rowCount, static_cast<int>(grid.columnWidths.size()), format);
    if (m_stage)
        m_stage->frameAdded();
    for (const RtfPlacedCell &cell : grid.cells) {
        if (cell.rowSpan > 1 || cell.columnSpan > 1)
            textTable->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    for (const RtfPlacedCell &cell : grid.cells)
        fillCell(*textTable, cell);
    m_cursor.setPosition(textTable->lastPosition() + 1);
}

void DocumentSink::fillCell(QTextTable &table, const RtfPlacedCell &placed)
{
    QTextTableCell cell = table.cellAt(placed.row, placed.column);
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    const RtfCellDefinition &definition = placed.definition;
    using Side = RtfCellDefinition::Side;
    setBorders(format, definition.borders);
    const auto padding = [&](Side side) {
        const int given = definition.padding[side];
        return pixels(given >= 0 ? given
                                 : (side == Side::Left || side == Side::Right ? placed.gap : 0));
    };
    setPadding(format, padding);
    setShading(format, definition.shadingRgb);
    cell.setFormat(format);

    DocumentSink sink(cell.firstCursorPosition(), m_fontScale, m_pictures);
    bool first = true;
    for (const RtfCell *content : placed.contents) {
        if (content->items.empty())
            continue; // an empty cell taken in by a merge adds no line
        if (!first)
            sink.m_cursor.insertBlock();
        first = false;
        replayCell(*content, sink);
    }
}

// The page holds each image as a pixmap, made once: given an image, Qt would make a pixmap of
// it each time it draws it. Boxes of the same size and note are one image, held once.
QString DocumentPictures::resourceName(const QImage &image)
{
    if (const auto known = names.constFind(image.cacheKey()); known != names.constEnd())
        return *known;
    const QString name = QStringLiteral("rtf-picture:%1").arg(names.size() + 1);
    page->addResource(QTextDocument::ImageResource, QUrl(name), QPixmap::fromImage(image));
    names.insert(image.cacheKey(), name);
    return name;
}

QString DocumentSink::monospaceFamily()
{
    static const QString family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    return family;
}

qreal DocumentSink::pixels(int twips) const
{
    return twips / 15.0 * m_fontScale;
}

void DocumentSink::apply(const RtfParagraphFormat &paragraph)
{
    QTextBlockFormat format = m_cursor.blockFormat();
    format.setAlignment(qtAlignment(paragraph.alignment));
    format.setTopMargin(pixels(paragraph.spaceBefore));
    format.setBottomMargin(pixels(paragraph.spaceAfter));
    format.setLeftMargin(pixels(std::max(0, paragraph.leftIndent)));
    format.setRightMargin(pixels(std::max(0, paragraph.rightIndent)));
    format.setTextIndent(pixels(paragraph.firstLineIndent));
    format.setTabPositions(tabPositions(paragraph));
    applyLineSpacing(paragraph, format);
    // A heading level, as the word processor's heading styles write it, is what a screen reader
    // announces and what printing keeps with the paragraph after it.
    if (paragraph.outlineLevel >= 0)
        format.setHeadingLevel(paragraph.outlineLevel + 1);
    else
        format.clearProperty(QTextFormat::HeadingLevel);
    if (paragraph.backgroundRgb >= 0)
        format.setBackground(QColor(QRgb(paragraph.backgroundRgb)));
    else
        format.clearBackground();
    m_cursor.setBlockFormat(format);
}

// The viewer's fonts are not the author's and may be taller: lines are never set closer than
// their font's own spacing, and an exact spacing (a negative \sl) is taken as a least one.
void DocumentSink::applyLineSpacing(const RtfParagraphFormat &paragraph,
                                    QTextBlockFormat &format) const
{
    const int spacing = std::abs(paragraph.lineSpacing);
    if (spacing == 0) {
        format.clearProperty(QTextFormat::LineHeight);
        format.clearProperty(QTextFormat::LineHeightType);
    } else if (paragraph.lineSpacingMultiple) {
        const qreal percent = std::clamp(spacing * 100.0 / 240.0, 100.0, maximumLineSpacing);
        format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    } else {
        format.setLineHeight(pixels(std::min(spacing, maximumLeastLineSpacing)),
                             QTextBlockFormat::MinimumHeight);
    }
}

// RTF measures tab stops from the left edge of the text, Qt from where the paragraph's first
// line starts. A hanging indent is a tab stop too, as in the word processor: the text after a
// list's bullet or number and its tab starts at the indent. The viewer's fonts are not the
// author's; where a number is wider in them than the indent leaves room for, the text follows it
// after a small gap rather than at the next stop far off.
QList<QTextOption::Tab> DocumentSink::tabPositions(const RtfParagraphFormat &paragraph) const
{
    const int lineStart = std::max(0, paragraph.leftIndent) + paragraph.firstLineIndent;
    struct Stop
    {
        qreal position; // pixels from the first line's start
        QTextOption::TabType type;
    };
    std::vector<Stop> stops;
    for (std::size_t i = 0; i < paragraph.tabStopCount; ++i) {
        const RtfTabStop &stop = paragraph.tabStops[i];
        const auto type = stop.kind == RtfTabStop::Kind::Right ? QTextOption::RightTab
            : stop.kind == RtfTabStop::Kind::Centre            ? QTextOption::CenterTab
                                                               : QTextOption::LeftTab;
        stops.push_back({pixels(stop.position - lineStart), type});
    }
    if (paragraph.firstLineIndent < 0) {
        const qreal label = labelWidth();
        const qreal hang = std::max(pixels(-paragraph.firstLineIndent),
                                    label >= 0 ? label + pixels(labelGap) : 0.0);
        stops.push_back({hang, QTextOption::LeftTab});
    }
    std::sort(stops.begin(), stops.end(),
              [](const Stop &a, const Stop &b) { return a.position < b.position; });
    QList<QTextOption::Tab> tabs;
    for (const Stop &stop : stops) {
        if (stop.position > 0 && (tabs.isEmpty() || stop.position > tabs.last().position))
            tabs.append(QTextOption::Tab(stop.position, stop.type));
    }
    return tabs;
}

// The width of what stands before the paragraph's first tab, as a list's bullet or number does;
// -1 without a tab.
qreal DocumentSink::labelWidth() const
{
    const QTextBlock block = m_cursor.block();
    if (!block.text().contains(u'\t'))
        return -1;
    qreal width = 0;
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
        const QTextFragment fragment = piece.fragment();
        const QString text = fragment.text();
        const qsizetype tab = text.indexOf(u'\t');
        QFont font = fragment.charFormat().font().resolve(block.document()->defaultFont());
        // A bullet or number is in the font itself: the estimate looks in no other fonts for
        // characters it lacks.
        font.setStyleStrategy(QFont::NoFontMerging);
        width += QFontMetricsF(font).horizontalAdvance(tab < 0 ? text : text.left(tab));
        if (tab >= 0)
            return width;
    }
    return -1;
}

} // namespace helpviewer
