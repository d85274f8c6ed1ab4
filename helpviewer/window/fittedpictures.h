#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSizeF>
#include <QTextObjectInterface>

class QTextDocument;

namespace helpviewer {

// Lays out and draws the pictures of the shown page. A picture wider than the page's usable
// width (the pane's, less the page's margins and the paragraph's indents) is shown at that
// width, its aspect kept: the window pictures of a help are often wider than the pane, and the
// reader should not have to scroll sideways. The layout asks again whenever the pane's width
// changes, so the page follows the pane without being read again; the pictures are kept at
// their full shown size and shrunk only when drawn, smoothly, each shrunk copy made once for
// the size it is drawn at.
class FittedPictures : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit FittedPictures(QObject *parent = nullptr);

    // Shows the document's pictures through this handler.
    void handle(QTextDocument &page);
    // The shrunk copies and the pictures shown at full size belong to the page that is shown: a
    // new page drops them.
    void forgetPage();

    // The reader may see a picture at its full size (and scroll sideways), or fitted again: by
    // its place in the page. The page lays it out anew.
    void showFullSize(QTextDocument &page, int position, bool full);
    bool isShownFullSize(int position) const { return m_fullSize.contains(position); }
    // Whether the picture at the place is wider than the page leaves it: shrunk, unless shown at
    // full size.
    static bool isWiderThanPage(QTextDocument &page, int position);

    QSizeF intrinsicSize(QTextDocument *page, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *page, int position,
                    const QTextFormat &format) override;

    // The size a picture of the full size is shown at in a page of the usable width: no wider
    // than that (none for a page not yet given a width).
    static QSizeF fitted(QSizeF full, qreal usableWidth);

private:
    const QPixmap &shrunkCopy(const QPixmap &picture, QSize pixels);

    QHash<qint64, QPixmap> m_shrunk; // by the cache key of the picture they are made of
    QSet<int> m_fullSize;
};

} // namespace helpviewer
