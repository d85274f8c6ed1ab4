#include "readercolours.h"

#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/window/pagecolours.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <utility>
#include <vector>

namespace helpviewer {

namespace {

// Set on the formats whose colour is the reader's, so that it is chosen again.
constexpr int readerColourProperty = QTextFormat::UserProperty + 1;

bool authorColoured(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::ForegroundBrush)
        && !format.boolProperty(readerColourProperty);
}

// The shading of the innermost table cell around the position that has one; none outside
// shaded cells.
QColor shadingAround(QTextFrame *frame, int position)
{
    for (; frame != nullptr; frame = frame->parentFrame()) {
        if (const auto *table = qobject_cast<QTextTable *>(frame)) {
            const QTextCharFormat cell = table->cellAt(position).format();
            if (cell.hasProperty(QTextFormat::BackgroundBrush))
                return cell.background().color();
        }
    }
    return {};
}

// The shading a paragraph's text stands on: the paragraph's own, else its innermost shaded
// cell's; none on the bare page.
QColor shadingUnder(const QTextBlock &block)
{
    const QTextBlockFormat paragraph = block.blockFormat();
    if (paragraph.hasProperty(QTextFormat::BackgroundBrush))
        return paragraph.background().color();
    return shadingAround(QTextCursor(block).currentFrame(), block.position());
}

// Text without a colour is the page's text where that reads well on the background, else black
// or white, whichever stands out more: a word processor's automatic colour.
QColor plainTextOn(const QColor &text, const QColor &background)
{
    if (contrastRatio(text, background) >= readableContrast)
        return text;
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
        ? QColor(Qt::black)
        : QColor(Qt::white);
}

// A page has few backgrounds and many words: each colour is worked out once per background.
class ColoursOn
{
public:
    ColoursOn(QColor colour, QColor (*choose)(const QColor &, const QColor &))
        : m_colour(std::move(colour))
        , m_choose(choose)
    { }

    QColor on(const QColor &background)
    {
        for (const auto &[known, chosen] : m_known) {
            if (known == background)
                return chosen;
        }
        return m_known.emplace_back(background, m_choose(m_colour, background)).second;
    }

private:
    QColor m_colour;
    QColor (*m_choose)(const QColor &, const QColor &);
    std::vector<std::pair<QColor, QColor>> m_known;
};

struct Recolouring
{
    int start = 0;
    int end = 0;
    QColor colour;
};

std::vector<Recolouring> textToRecolour(const QTextDocument &page, const ReaderColours &colours)
{
    ColoursOn links(colours.link, [](const QColor &link, const QColor &background) {
        return readableOn(link, background);
    });
    ColoursOn text(colours.text, plainTextOn);
    std::vector<Recolouring> changes; // the formats change after the walk
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const QColor shading = shadingUnder(block);
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (authorColoured(format))
                continue;
            const bool ownBackground = format.hasProperty(QTextFormat::BackgroundBrush);
            const QColor background = ownBackground ? format.background().color()
                : shading.isValid()                 ? shading
                                                    : colours.paper;
            QColor colour;
            if (format.isAnchor())
                colour = links.on(background);
            else if (ownBackground || shading.isValid())
                colour = text.on(background);
            else
                continue; // the page's own text colour
            changes.push_back(
                {fragment.position(), fragment.position() + fragment.length(), colour});
        }
    }
    return changes;
}

void colourBorders(QTextFrame &frame, const QColor &ink)
{
    const QBrush brush(ink);
    const auto frames = frame.childFrames();
    for (QTextFrame *child : frames) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    QTextTableCell cell = table->cellAt(row, column);
                    if (cell.row() != row || cell.column() != column)
                        continue; // a merged cell, coloured where it starts
                    QTextTableCellFormat format = cell.format().toTableCellFormat();
                    const int sides = format.intProperty(readerBordersProperty);
                    if (sides == 0)
                        continue;
                    if ((sides & TopBorder) != 0)
                        format.setTopBorderBrush(brush);
                    if ((sides & LeftBorder) != 0)
                        format.setLeftBorderBrush(brush);
                    if ((sides & BottomBorder) != 0)
                        format.setBottomBorderBrush(brush);
                    if ((sides & RightBorder) != 0)
                        format.setRightBorderBrush(brush);
                    cell.setFormat(format);
                }
            }
        }
        colourBorders(*child, ink);
    }
}

} // namespace

ReaderColours screenColours(const QPalette &palette)
{
    return {palette.color(QPalette::Text), palette.color(QPalette::Base),
            palette.color(QPalette::Link)};
}

ReaderColours paperColours(const QPalette &palette)
{
    return {Qt::black, Qt::white, palette.color(QPalette::Link)};
}

// All changes are one edit: the page is laid out again once, not after each link.
void applyReaderColours(QTextDocument &page, const ReaderColours &colours)
{
    const std::vector<Recolouring> changes = textToRecolour(page, colours);
    QTextCursor cursor(&page);
    cursor.beginEditBlock();
    for (const Recolouring &change : changes) {
        QTextCharFormat format;
        format.setForeground(change.colour);
        format.setProperty(readerColourProperty, true);
        cursor.setPosition(change.start);
        cursor.setPosition(change.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    colourBorders(*page.rootFrame(), colours.text);
    cursor.endEditBlock();
}

} // namespace helpviewer
