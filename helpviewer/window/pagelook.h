#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace helpviewer {

// The look of the viewer's own pages (the contents, the index, the topics of an index entry,
// its messages): that of the help's topics, as the RTF reader makes it of what they write. Their
// text is 10 points (\fs20) with 6 points after a paragraph (\sa120) and 3 after a line of a list
// (\sa60); their heading 16 points bold (\b\fs32) with 8 points after it (\sa160). Links look
// as the topics' jumps do: in the reader's link colour (see readercolours.h), not underlined.
// All of it grows with the zoom.
class PageLook
{
public:
    explicit PageLook(qreal zoom);

    qreal bodyPointSize() const;
    QTextCharFormat heading() const;
    QTextCharFormat body() const;
    QTextCharFormat link() const;

    QTextBlockFormat headingParagraph() const;
    QTextBlockFormat paragraph() const;
    QTextBlockFormat listLine() const;
    // An empty line between parts of a page, as topics have them: no space of its own.
    QTextBlockFormat blankLine() const;

private:
    qreal pixels(int twips) const;

    qreal m_zoom;
};

} // namespace helpviewer
