#include "pagelook.h"

#include <QFont>

namespace helpviewer {

namespace {

constexpr qreal bodyPoints = 10.0;
constexpr qreal headingPoints = 16.0;
// Spacing in twips, as the topics give it.
constexpr int headingSpacing = 160;
constexpr int paragraphSpacing = 120;
constexpr int listLineSpacing = 60;
// As the RTF reader turns twips into the page's pixels.
constexpr qreal twipsPerPixel = 15.0;

QTextBlockFormat spacedBy(qreal pixels)
{
    QTextBlockFormat format;
    format.setBottomMargin(pixels);
    return format;
}

} // namespace

PageLook::PageLook(qreal zoom)
    : m_zoom(zoom)
{ }

qreal PageLook::bodyPointSize() const
{
    return bodyPoints * m_zoom;
}

qreal PageLook::pixels(int twips) const
{
    return twips / twipsPerPixel * m_zoom;
}

QTextCharFormat PageLook::heading() const
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontPointSize(headingPoints * m_zoom);
    return format;
}

QTextCharFormat PageLook::body() const
{
    QTextCharFormat format;
    format.setFontPointSize(bodyPointSize());
    return format;
}

// Not underlined, as the topics' jumps are not: their authors mark none, and a list of links
// (the contents, a "Siehe auch") reads more easily without a line under every row. The reader's
// link colour, kept readable on any background, and the pointing hand tell a link.
QTextCharFormat PageLook::link() const
{
    QTextCharFormat format = body();
    format.setAnchor(true);
    return format;
}

QTextBlockFormat PageLook::headingParagraph() const
{
    QTextBlockFormat format = spacedBy(pixels(headingSpacing));
    format.setHeadingLevel(1);
    return format;
}

QTextBlockFormat PageLook::paragraph() const
{
    return spacedBy(pixels(paragraphSpacing));
}

QTextBlockFormat PageLook::listLine() const
{
    return spacedBy(pixels(listLineSpacing));
}

QTextBlockFormat PageLook::blankLine() const
{
    return {};
}

} // namespace helpviewer
