#include "fittedpictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace helpviewer {

namespace {

QPixmap pictureOf(const QTextDocument &page, const QTextImageFormat &format)
{
    return page.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QPixmap>();
}

// The size the page's writer gave the picture; the picture's own where it gave none.
QSizeF givenSize(const QTextDocument &page, const QTextImageFormat &format)
{
    const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
    if (hasWidth && hasHeight)
        return {format.width(), format.height()};
    const QPixmap picture = pictureOf(page, format);
    if (picture.isNull())
        return {hasWidth ? format.width() : 0.0, hasHeight ? format.height() : 0.0};
    const QSizeF own = picture.deviceIndependentSize();
    if (hasWidth && own.width() > 0)
        return {format.width(), own.height() * format.width() / own.width()};
    if (hasHeight && own.height() > 0)
        return {own.width() * format.height() / own.height(), format.height()};
    return own;
}

// The width a line of the paragraph at the position has: the page's less its margins and the
// paragraph's indents. A picture in a table is measured against the page, too.
qreal usableWidth(const QTextDocument &page, int position)
{
    if (page.textWidth() <= 0)
        return -1;
    const QTextFrameFormat frame = page.rootFrame()->frameFormat();
    qreal width = page.textWidth() - frame.leftMargin() - frame.rightMargin()
        - 2 * (frame.padding() + frame.border());
    const QTextBlockFormat paragraph = page.findBlock(position).blockFormat();
    width -= paragraph.leftMargin() + paragraph.rightMargin()
        + paragraph.indent() * page.indentWidth() + std::max(0.0, paragraph.textIndent());
    return std::max(1.0, width);
}

} // namespace

FittedPictures::FittedPictures(QObject *parent)
    : QObject(parent)
{ }

void FittedPictures::handle(QTextDocument &page)
{
    page.documentLayout()->registerHandler(QTextFormat::ImageObject, this);
}

void FittedPictures::forgetPage()
{
    m_shrunk.clear();
    m_fullSize.clear();
}

void FittedPictures::showFullSize(QTextDocument &page, int position, bool full)
{
    if (full)
        m_fullSize.insert(position);
    else
        m_fullSize.remove(position);
    page.markContentsDirty(position, 1);
}

bool FittedPictures::isWiderThanPage(QTextDocument &page, int position)
{
    QTextCursor picture(&page);
    picture.setPosition(position);
    if (!picture.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor)
        || !picture.charFormat().isImageFormat())
        return false;
    const QSizeF full = givenSize(page, picture.charFormat().toImageFormat());
    return fitted(full, usableWidth(page, position)) != full;
}

QSizeF FittedPictures::fitted(QSizeF full, qreal usableWidth)
{
    if (usableWidth <= 0 || full.width() <= usableWidth)
        return full;
    return {usableWidth, full.height() * usableWidth / full.width()};
}

QSizeF FittedPictures::intrinsicSize(QTextDocument *page, int position, const QTextFormat &format)
{
    const QSizeF full = givenSize(*page, format.toImageFormat());
    return isShownFullSize(position) ? full : fitted(full, usableWidth(*page, position));
}

// Drawn at its size, a picture is drawn as Qt draws it; drawn smaller, Qt would drop rows and
// columns of pixels, which breaks the lines of a window picture's text apart.
void FittedPictures::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *page,
                                int position, const QTextFormat &format)
{
    Q_UNUSED(position)
    const QPixmap picture = pictureOf(*page, format.toImageFormat());
    if (picture.isNull())
        return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize pixels(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    if (pixels.isEmpty()
        || (pixels.width() >= picture.width() && pixels.height() >= picture.height())) {
        painter->drawPixmap(rect, picture, picture.rect());
        return;
    }
    const QPixmap &shrunk = shrunkCopy(picture, pixels);
    painter->drawPixmap(rect, shrunk, shrunk.rect());
}

// One copy a picture: the pane is dragged through many widths, and only the last is drawn again.
const QPixmap &FittedPictures::shrunkCopy(const QPixmap &picture, QSize pixels)
{
    QPixmap &copy = m_shrunk[picture.cacheKey()];
    if (copy.size() != pixels)
        copy = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return copy;
}

} // namespace helpviewer
