#include "pageheadings.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <set>

namespace helpviewer {

namespace {

// Longer than any heading; a bold paragraph of more is a warning or a note.
constexpr int longestHeading = 200;
// The deepest level a screen reader is told; deeper written levels read as this one.
constexpr int deepestLevel = 9;
// Each heading moved to a new page lays the rest of the page out again: a longer page (no
// topic is, but a help file can say anything) is printed as it is laid out.
constexpr int mostPagesKept = 40;

bool inTable(const QTextBlock &block)
{
    return QTextCursor(block).currentTable() != nullptr;
}

// Point sizes to a tenth of a point, so that sizes scaled by the zoom compare equal.
int sizeKey(const QTextCharFormat &format, const QFont &pageFont)
{
    const qreal points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                        : pageFont.pointSizeF();
    return static_cast<int>(std::lround(points * 10));
}

bool visible(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return !c.isSpace() && c != QChar::ObjectReplacementCharacter;
    });
}

template<typename Visit> void forEachFragment(const QTextBlock &block, Visit visit)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().isValid())
            visit(it.fragment());
    }
}

// The size most of the page's letters have.
int textSize(const QTextDocument &page)
{
    std::map<int, qsizetype> letters;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        forEachFragment(block, [&](const QTextFragment &fragment) {
            letters[sizeKey(fragment.charFormat(), page.defaultFont())] += fragment.length();
        });
    }
    const auto most
        = std::max_element(letters.begin(), letters.end(),
                           [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == letters.end() ? 0 : most->first;
}

// The size of a paragraph written as a heading, or 0 if it is not one.
int writtenHeadingSize(const QTextBlock &block, const QFont &pageFont, int textSize)
{
    if (block.length() - 1 > longestHeading || !visible(block.text()) || inTable(block))
        return 0;
    int size = 0;
    bool heading = true;
    forEachFragment(block, [&](const QTextFragment &fragment) {
        if (!visible(fragment.text()))
            return;
        const QTextCharFormat format = fragment.charFormat();
        const int fragmentSize = sizeKey(format, pageFont);
        heading = heading && format.fontWeight() >= QFont::Bold && !format.isAnchor()
            && fragmentSize > textSize;
        size = std::max(size, fragmentSize);
    });
    return heading ? size : 0;
}

PageHeading headingOf(const QTextBlock &block, int level)
{
    return {block.position(), block.position() + block.length() - 1, std::min(level, deepestLevel)};
}

std::vector<PageHeading> givenHeadings(const QTextDocument &page)
{
    std::vector<PageHeading> headings;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0 && visible(block.text()))
            headings.push_back(headingOf(block, level));
    }
    return headings;
}

std::vector<PageHeading> writtenHeadings(const QTextDocument &page)
{
    const int size = textSize(page);
    std::vector<std::pair<QTextBlock, int>> found;
    std::set<int, std::greater<>> sizes; // the largest first: level 1
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        if (const int headingSize = writtenHeadingSize(block, page.defaultFont(), size)) {
            found.emplace_back(block, headingSize);
            sizes.insert(headingSize);
        }
    }
    std::vector<PageHeading> headings;
    for (const auto &[block, headingSize] : found) {
        const auto rank = std::distance(sizes.begin(), sizes.find(headingSize));
        headings.push_back(headingOf(block, static_cast<int>(rank) + 1));
    }
    return headings;
}

// The first paragraph after the heading that shows something.
QTextBlock nextShown(const QTextBlock &heading)
{
    QTextBlock block = heading.next();
    while (block.isValid() && !visible(block.text()))
        block = block.next();
    return block;
}

// Where a line of the block lies on the paginated page, top to bottom. The block's rectangle
// starts where its layout does; a line that did not fit its page lies further down in it.
qreal lineTop(const QAbstractTextDocumentLayout &layout, const QTextBlock &block, int line)
{
    return layout.blockBoundingRect(block).top() + block.layout()->lineAt(line).y();
}

qreal lineBottom(const QAbstractTextDocumentLayout &layout, const QTextBlock &block, int line)
{
    return lineTop(layout, block, line) + block.layout()->lineAt(line).height();
}

int pageOf(qreal y, qreal pageHeight)
{
    return static_cast<int>(std::floor(y / pageHeight));
}

// Whether nothing shown stands before the heading on its page.
bool opensPage(const QAbstractTextDocumentLayout &layout, const QTextBlock &heading,
               qreal pageHeight)
{
    const int page = pageOf(lineTop(layout, heading, 0), pageHeight);
    for (QTextBlock before = heading.previous(); before.isValid(); before = before.previous()) {
        const int lines = before.layout()->lineCount();
        if (lines > 0 && visible(before.text()))
            return pageOf(lineBottom(layout, before, lines - 1), pageHeight) < page;
    }
    return true;
}

} // namespace

std::vector<PageHeading> pageHeadings(const QTextDocument &page)
{
    std::vector<PageHeading> headings = givenHeadings(page);
    return headings.empty() ? writtenHeadings(page) : headings;
}

std::vector<int> keepHeadingsWithNext(QTextDocument &page)
{
    std::vector<int> broken;
    const qreal pageHeight = page.pageSize().height();
    if (pageHeight <= 0 || page.pageCount() > mostPagesKept)
        return broken;
    const QAbstractTextDocumentLayout &layout = *page.documentLayout();
    // Measured anew for each heading: a heading moved down moves everything after it.
    for (const PageHeading &heading : pageHeadings(page)) {
        page.pageCount(); // lays the page out to its end
        const QTextBlock block = page.findBlock(heading.start);
        const QTextBlock next = nextShown(block);
        if (inTable(block) || !next.isValid() || block.layout()->lineCount() == 0
            || next.layout()->lineCount() == 0)
            continue;
        const int headingPage = pageOf(lineTop(layout, block, 0), pageHeight);
        if (pageOf(lineBottom(layout, next, 0), pageHeight) <= headingPage
            || opensPage(layout, block, pageHeight))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        broken.push_back(block.blockNumber());
    }
    return broken;
}

} // namespace helpviewer
