#pragma once

#include <vector>

class QTextDocument;

namespace helpviewer {

// A heading of the shown page: where its paragraph's text is, and its level (1 the top).
struct PageHeading
{
    int start = 0;
    int end = 0;
    int level = 1;
};

// The page's headings in their order. Paragraphs given a heading level (the word processor's
// heading styles, the viewer's own pages) are the headings where the page has any. Otherwise a
// heading is what a help's author writes as one: a short paragraph wholly bold, in a larger size
// than the page's text (the size most of its letters have), outside tables and not a link; the
// largest such size is level 1, the next level 2, and so on.
std::vector<PageHeading> pageHeadings(const QTextDocument &page);

// For printing on pages of the document's page size: a heading that would end a page with the
// paragraph after it on the next starts that next page instead. A heading already at the top
// of a page stays, whatever follows it. A page of more than 40 printed pages stays as it is.
// Gives the numbers of the paragraphs that now start a page.
std::vector<int> keepHeadingsWithNext(QTextDocument &page);

} // namespace helpviewer
