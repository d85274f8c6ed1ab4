/*
 * Checks that pictures wider than the topic pane are shrunk to its width and that narrower ones
 * keep their size, first on the bare calculation, then in a real window. The help is built from
 * generated one-colour PNGs, a wide one followed by a narrow one, so index 0 and 1 mean these two
 * throughout. Sizes are read from the finished text layout, not from the picture formats, so the
 * tests see what the reader sees. Resizing, zooming and menu commands may take effect only once
 * events are processed, which is why the results are mostly awaited with QTRY macros.
 */
#include "ansilines.h"
#include "helpviewer/window/fittedpictures.h"
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/topicview.h"
#include "shownhelp.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

using helpviewer::FittedPictures;
using helpviewer::HelpWindow;
using helpwindowtest::topicPane;

namespace {

// A picture of the size in pixels as an RTF picture, shown at that size.
QString pngPicture(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The goal sizes are in twips, 1440 to the inch. At 96 pixels to the inch that makes 15 per
    // pixel, so 1100 pixels become 16500 twips and the picture is meant to appear at its pixel
    // size.
    return QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4 %5}")
        .arg(size.width())
        .arg(size.height())
        .arg(size.width() * 15)
        .arg(size.height() * 15)
        .arg(QString::fromLatin1(png.toHex()));
}

// The wide size must exceed the pane in a window 700 wide and the narrow one must fit into it; the
// window sizes in the tests are chosen around these two.
constexpr QSize wideSize(1100, 400);
constexpr QSize narrowSize(200, 100);

QByteArray pictureHelp()
{
    return crlf({"PAGELORN", "RTF", "Bilderhilfe", "", "Fenster", "", "[Fenster]",
                 "{\\rtf1 Das Hauptfenster:\\par " + pngPicture(wideSize, Qt::darkCyan)
                     + "\\par Eine Schaltfl\\'e4che:\\par " + pngPicture(narrowSize, Qt::darkRed)
                     + "\\par}",
                 ""});
}

// Where each picture of the page is laid out, top to bottom, in the page's coordinates.
QList<QRectF> pictureRects(QTextBrowser &pane)
{
    QList<QRectF> rects;
    QTextDocument &page = *pane.document();
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            // Fragments count positions from the start of the document, a block's layout from the
            // start of the block.
            const int at = fragment.position() - block.position();
            const QTextLine line = block.layout()->lineForTextPosition(at);
            const qreal left = line.cursorToX(at);
            // The line's position is relative to its block, so the block's place on the page is
            // added.
            const QPointF origin
                = page.documentLayout()->blockBoundingRect(block).topLeft() + line.position();
            // A picture takes up one character, so its width is the distance between the cursor
            // before and after it. It stands on the baseline, and as each picture here is alone in
            // its paragraph and taller than the text, the line's ascent is its height.
            rects.append(QRectF(origin.x() + left, origin.y(), line.cursorToX(at + 1) - left,
                                line.ascent()));
        }
    }
    return rects;
}

QList<QSizeF> shownPictures(QTextBrowser &pane)
{
    QList<QSizeF> sizes;
    for (const QRectF &rect : pictureRects(pane))
        sizes.append(rect.size());
    return sizes;
}

// Opens the pane's context menu over the point of the page, chooses the command of that name if
// it is there, and gives the names of the commands the menu offered.
QStringList chooseFromMenuAt(QTextBrowser &pane, QPointF inPage, const QString &choose)
{
    QStringList offered;
    // The timer has to fire while sendEvent() below is still running, inside the event loop of the
    // open menu. The lambda holds references to this function's locals, so it must not run after
    // the return.
    QTimer::singleShot(0, &pane, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            offered << action->objectName();
            if (action->objectName() == choose)
                chosen = action;
        }
        // Closing the menu lets its event loop end, and the command then runs with no popup in the
        // way. The choice waits until after the loop so that the names behind it are listed too.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    // Turns page into viewport coordinates: with the page scrolled down by 120, the point (300,
    // 500) is at (300, 380).
    const QPoint at
        = (inPage - QPointF(pane.horizontalScrollBar()->value(), pane.verticalScrollBar()->value()))
              .toPoint();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pane.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(pane.viewport(), &event);
    return offered;
}

// The width a paragraph of the pane has for its lines.
qreal usableWidth(QTextBrowser &pane)
{
    // The margin is taken off on both sides: with a margin of 4, a viewport 500 wide leaves 492.
    return pane.viewport()->width() - 2 * pane.document()->documentMargin();
}

} // namespace

class TestFittedPictures : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

public:
    TestFittedPictures()
        : ShownHelpTest(QStringLiteral("Bilder.pgl"), pictureHelp())
    { }

private slots:
    // For Qt Test these take the place of the base class's slots, so they must call them;
    // otherwise there would be no folder to write the help into.
    void init() { ShownHelpTest::init(); }
    void cleanup() { ShownHelpTest::cleanup(); }

    void fittedSize_data();
    void fittedSize();
    void widePictureFitsThePane();
    void shrunkPictureGrowsBackWithTheWindow();
    void zoomedPictureFitsThePane();
    void contextMenuShowsAPictureAtFullSize();
};

void TestFittedPictures::fittedSize_data()
{
    QTest::addColumn<QSizeF>("full");
    QTest::addColumn<qreal>("usableWidth");
    QTest::addColumn<QSizeF>("shown");

    // Halving the width from 1000 to 500 halves the height from 400 to 200. The widths are written
    // as 500.0 because the column is qreal, and Qt Test rejects an int there at run time.
    QTest::newRow("wider: shrunk, aspect kept") << QSizeF(1000, 400) << 500.0 << QSizeF(500, 200);
    QTest::newRow("narrower: as it is") << QSizeF(200, 100) << 500.0 << QSizeF(200, 100);
    QTest::newRow("just as wide: as it is") << QSizeF(500, 100) << 500.0 << QSizeF(500, 100);
    // A negative width stands for a pane without room yet; scaling to it would give a negative
    // size.
    QTest::newRow("no width yet: as it is") << QSizeF(1000, 400) << -1.0 << QSizeF(1000, 400);
}

void TestFittedPictures::fittedSize()
{
    QFETCH(QSizeF, full);
    QFETCH(qreal, usableWidth);
    QFETCH(QSizeF, shown);
    QCOMPARE(FittedPictures::fitted(full, usableWidth), shown);
}

void TestFittedPictures::widePictureFitsThePane()
{
    HelpWindow &window = openShown(QStringLiteral("Fenster"));
    window.resize(700, 600);
    QTextBrowser &pane = *topicPane(window);
    QTRY_VERIFY(pane.viewport()->width() < wideSize.width());
    QCoreApplication::processEvents();

    const QList<QSizeF> pictures = shownPictures(pane);
    // Returns on a mismatch, so the indexing below cannot run past the end of the list.
    QCOMPARE(pictures.size(), 2);
    const QSizeF wide = pictures[0];
    QVERIFY2(wide.width() <= usableWidth(pane),
             qPrintable(QStringLiteral("%1 in %2").arg(wide.width()).arg(usableWidth(pane))));
    // The picture has to fill the width to within a pixel, not just stay below it. The height may
    // be off by a pixel as well: a width of 550 calls for 550 * 400 / 1100 = 200.
    QVERIFY(wide.width() >= usableWidth(pane) - 1);
    QVERIFY(qAbs(wide.height() - wide.width() * wideSize.height() / wideSize.width()) <= 1);
    QCOMPARE(pictures[1], QSizeF(narrowSize));
    QCOMPARE(pane.horizontalScrollBar()->maximum(), 0);
    // Drawn where it is laid out, to its right end.
    const QRect place = pictureRects(pane).value(0).toRect();
    const QImage shown = pane.viewport()->grab().toImage();
    // Two pixels inside the edge, so that rounding does not hit the background. A picture laid out
    // at one size but drawn at a smaller one would miss this point.
    const QPoint rightEnd(place.right() - 2, place.center().y());
    // The grabbed image is in device pixels: at a ratio of 2, the point (300, 150) is found at
    // (600, 300).
    QCOMPARE(shown.pixelColor(rightEnd * shown.devicePixelRatio()), QColor(Qt::darkCyan));
    QCOMPARE(shown.pixelColor(place.center() * shown.devicePixelRatio()), QColor(Qt::darkCyan));
}

void TestFittedPictures::shrunkPictureGrowsBackWithTheWindow()
{
    HelpWindow &window = openShown(QStringLiteral("Fenster"));
    window.resize(700, 600);
    QTextBrowser &pane = *topicPane(window);
    QTRY_VERIFY(shownPictures(pane).value(0).width() < wideSize.width());
    const qreal narrowPane = shownPictures(pane).value(0).width();

    window.resize(900, 600);
    QTRY_VERIFY(shownPictures(pane).value(0).width() > narrowPane);
    QVERIFY(shownPictures(pane).value(0).width() <= usableWidth(pane));

    window.resize(wideSize.width() + 700, 600);
    // For a missing picture value() gives an invalid size, which fails the comparison instead of
    // reading past the end.
    QTRY_COMPARE(shownPictures(pane).value(0), QSizeF(wideSize));
    QCOMPARE(shownPictures(pane).value(1), QSizeF(narrowSize));
}

void TestFittedPictures::zoomedPictureFitsThePane()
{
    HelpWindow &window = openShown(QStringLiteral("Fenster"));
    // A window of 1600 has room for the full 1100, but not for the 2200 that doubling asks for, so
    // the zoomed picture must end up between 1100 and the pane's width.
    window.resize(wideSize.width() + 500, 600);
    QTextBrowser &pane = *topicPane(window);
    QTRY_COMPARE(shownPictures(pane).value(0), QSizeF(wideSize));
    // topicPane() gives the base type, while zoomTo() belongs to TopicView. The cast is unchecked
    // and holds only as long as the window uses a TopicView for this pane.
    auto &view = static_cast<helpviewer::TopicView &>(pane);
    view.zoomTo(2.0);
    // The narrow picture grows with the zoom; the wide one only up to the pane's width.
    QTRY_COMPARE(shownPictures(pane).value(1), QSizeF(narrowSize) * 2.0);
    const QSizeF wide = shownPictures(pane).value(0);
    QVERIFY(wide.width() <= usableWidth(pane));
    QVERIFY(wide.width() > wideSize.width());
}

void TestFittedPictures::contextMenuShowsAPictureAtFullSize()
{
    HelpWindow &window = openShown(QStringLiteral("Fenster"));
    window.resize(700, 600);
    QTextBrowser &pane = *topicPane(window);
    QTRY_VERIFY(shownPictures(pane).value(0).width() < wideSize.width());
    const QString showFull = QStringLiteral("cmdBildOriginalgroesse");
    const QString fitAgain = QStringLiteral("cmdBildAnpassen");

    // A picture that fits offers nothing; nor does the text.
    const QStringList overNarrow
        = chooseFromMenuAt(pane, pictureRects(pane).value(1).center(), showFull);
    QVERIFY2(!overNarrow.contains(showFull) && !overNarrow.contains(fitAgain),
             qPrintable(overNarrow.join(u'|')));
    // The point (20, 8) lies on the first line of text, above the pictures.
    QVERIFY(!chooseFromMenuAt(pane, QPointF(20, 8), showFull).contains(showFull));

    QVERIFY(
        chooseFromMenuAt(pane, pictureRects(pane).value(0).center(), showFull).contains(showFull));
    QTRY_COMPARE(shownPictures(pane).value(0), QSizeF(wideSize));
    QVERIFY(pane.horizontalScrollBar()->maximum() > 0);
    QCOMPARE(shownPictures(pane).value(1), QSizeF(narrowSize));

    // Near the corner this time: at full size the centre is 550 pixels from the left edge and may
    // lie outside the visible pane.
    QVERIFY(
        chooseFromMenuAt(pane, pictureRects(pane).value(0).topLeft() + QPointF(20, 20), fitAgain)
            .contains(fitAgain));
    QTRY_VERIFY(shownPictures(pane).value(0).width() <= usableWidth(pane));
    QTRY_COMPARE(pane.horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestFittedPictures)
#include "tst_fittedpictures.moc"
