#include "pageprinting.h"

#include "helpviewer/window/fittedpictures.h"
#include "helpviewer/window/pageheadings.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPagedPaintDevice>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>
#include <vector>

namespace helpviewer {

namespace {

// What the text view prints with, and what it gives a printer that has no margins.
constexpr qreal marginInches = 2.0 / 2.54;
constexpr qreal printerMarginMillimetres = 2.0;

void giveMarginsIfNone(QPagedPaintDevice &printer)
{
    if (printer.pageLayout().margins(QPageLayout::Millimeter).isNull()) {
        const qreal margin = printerMarginMillimetres;
        printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    }
}

// The resolution the page's margins are given in: the page's own device's, else the screen's.
qreal sourceDpi(const QTextDocument &page)
{
    if (const QPaintDevice *device = page.documentLayout()->paintDevice())
        return device->logicalDpiY();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

// The page laid out on the printer's pages as the text view will print it, with the breaks
// that keep its headings with their paragraphs: the paragraphs that get one.
std::vector<int> headingBreaks(const QTextDocument &page, QPagedPaintDevice &printer,
                               FittedPictures &pictures)
{
    const std::unique_ptr<QTextDocument> paper(page.clone());
    paper->documentLayout()->setPaintDevice(&printer);
    pictures.handle(*paper);
    QTextFrameFormat frame = paper->rootFrame()->frameFormat();
    frame.setMargin(static_cast<int>(marginInches * sourceDpi(page)));
    paper->rootFrame()->setFrameFormat(frame);
    paper->setPageSize(QSizeF(printer.width(), printer.height()));
    return keepHeadingsWithNext(*paper);
}

void setPageBreak(QTextDocument &page, int blockNumber, QTextFormat::PageBreakFlags flags)
{
    const QTextBlock block = page.findBlockByNumber(blockNumber);
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(flags);
    QTextCursor(block).setBlockFormat(format);
}

} // namespace

void printPage(QTextDocument &page, QPagedPaintDevice &printer, FittedPictures &pictures)
{
    giveMarginsIfNone(printer);
    const std::vector<int> breaks = headingBreaks(page, printer, pictures);
    std::vector<QTextFormat::PageBreakFlags> before;
    for (const int block : breaks) {
        before.push_back(page.findBlockByNumber(block).blockFormat().pageBreakPolicy());
        setPageBreak(page, block, QTextFormat::PageBreak_AlwaysBefore);
    }
    page.print(&printer);
    for (std::size_t i = 0; i < breaks.size(); ++i)
        setPageBreak(page, breaks[i], before[i]);
}

} // namespace helpviewer
