/*
 * Checks the arithmetic that places help windows, then the real window on whatever screen the run
 * provides. The table driven tests feed plain rectangles to fittedGeometry, firstWindowSize,
 * rememberedGeometry and clearOfOthers, so their results do not depend on the monitor. Mind which
 * rectangle is meant: fittedGeometry and rememberedGeometry return the client area and take the
 * frame as margins, while clearOfOthers compares whole frames. The last two tests open a help
 * window and wait for Qt to show it or lay it out before they measure.
 */
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/windowplacement.h"
#include "shownhelp.h"

#include <QBuffer>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

using helpviewer::clearOfOthers;
using helpviewer::firstWindowSize;
using helpviewer::fittedGeometry;
using helpviewer::rememberedGeometry;

namespace {

// A screen's free area in the coordinates Qt works in: its pixels divided by its scale, less
// a task bar along its bottom edge.
QRect availableArea(const QRect &pixels, qreal scale, int taskBarPixels)
{
    // The task bar is given in pixels, so it comes off before the division: 768 pixels less 40 at
    // 125 % leave 728 / 1.25 = 582.4, rounded to 582.
    return QRect(qRound(pixels.x() / scale), qRound(pixels.y() / scale),
                 qRound(pixels.width() / scale), qRound((pixels.height() - taskBarPixels) / scale));
}

// A client area; with the frame below, the whole window takes 916 x 694.
const QSize wanted(900, 650);
// In QMargins order: left, top, right, bottom. The frame thus adds 16 to a window's width and 44
// to its height.
const QMargins frame(8, 36, 8, 8);

} // namespace

// QTest runs the private slots as tests, in the order declared, and calls a test once for each row
// that its _data function adds.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheScreen_data();
    void fitsTheScreen();
    void keepsTheTitleBarOnATooSmallScreen();
    void firstWindowTakesTwoThirdsOfTheScreen_data();
    void firstWindowTakesTwoThirdsOfTheScreen();
    void rememberedPlace_data();
    void rememberedPlace();
    void clearOfOtherWindows_data();
    void clearOfOtherWindows();
    void helpWindowOpensInsideItsScreen();
    void windowPictureNeedsNoSidewaysScrolling();
};

void TestWindowPlacement::fitsTheScreen_data()
{
    QTest::addColumn<QRect>("screen"); // in the screen's pixels
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("taskBar"); // pixels
    QTest::addColumn<QSize>("client"); // the window's client area that fits

    // The free area is 640 x 488 (1280 / 2 by 976 / 2); less the frame's 16 and 44 that leaves 624
    // x 444.
    QTest::newRow("1280 x 1024 at 200 %: smaller than wanted, both ways")
        << QRect(0, 0, 1280, 1024) << 2.0 << 48 << QSize(624, 444);
    // Only the height gives way: 1093 x 582 holds the 916 wide frame, but 582 - 44 leaves 538 for
    // the client area.
    QTest::newRow("1366 x 768 at 125 %: lower than wanted")
        << QRect(0, 0, 1366, 768) << 1.25 << 40 << QSize(900, 538);
    QTest::newRow("800 x 600: narrower and lower")
        << QRect(0, 0, 800, 600) << 1.0 << 0 << QSize(784, 556);
    QTest::newRow("1920 x 1080: as wanted")
        << QRect(0, 0, 1920, 1080) << 1.0 << 40 << QSize(900, 650);
    QTest::newRow("3840 x 2160 at 150 %: as wanted")
        << QRect(0, 0, 3840, 2160) << 1.5 << 60 << QSize(900, 650);
    QTest::newRow("second screen right of the first")
        << QRect(1920, 0, 1280, 1024) << 1.0 << 0 << QSize(900, 650);
    // The free area starts at -1280,200 and is 1280 x 720, so the frame's 694 just fits. A
    // placement that ignored the screen's origin would fail here.
    QTest::newRow("second screen left of and below the first, at 200 %")
        << QRect(-2560, 400, 2560, 1440) << 2.0 << 0 << QSize(900, 650);
    QTest::newRow("second screen 1024 x 768 above the first")
        << QRect(0, -768, 1024, 768) << 1.0 << 0 << QSize(900, 650);
}

void TestWindowPlacement::fitsTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(qreal, scale);
    QFETCH(int, taskBar);
    const QRect available = availableArea(screen, scale, taskBar);

    // The result is the client area, without the frame; the checks below add the frame back to get
    // the rectangle the reader sees.
    const QRect client = fittedGeometry(available, wanted, frame);
    QTEST(client.size(), "client");
    // The whole window, title bar and borders too, is on the screen's free area, centred.
    const QRect outer = client.marginsAdded(frame);
    QVERIFY2(available.contains(outer),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(outer.x())
                            .arg(outer.y())
                            .arg(outer.width())
                            .arg(outer.height())));
    // QRect's right() is the last column inside, for both rectangles, so the two gaps compare
    // directly. One unit is allowed for an odd remainder: 1093 - 916 = 177 splits into 88 and 89.
    QVERIFY(std::abs((outer.left() - available.left()) - (available.right() - outer.right())) <= 1);
    QVERIFY(std::abs((outer.top() - available.top()) - (available.bottom() - outer.bottom())) <= 1);
}

void TestWindowPlacement::keepsTheTitleBarOnATooSmallScreen()
{
    // The window cannot become smaller than its controls need: it stays that large, and its
    // title bar (with the window's close box) stays on the screen.
    const QRect available(100, 50, 400, 300);
    // The last argument is the least client size. With the frame it needs 476 x 364, more than the
    // 400 x 300 there is, so it wins over the screen.
    const QRect client = fittedGeometry(available, wanted, frame, QSize(460, 320));
    QCOMPARE(client.size(), QSize(460, 320));
    // The frame's corner is pinned to the free area's corner, which puts the client area at
    // 108,86; the overhang goes to the right and the bottom, away from the title bar.
    QCOMPARE(client.marginsAdded(frame).topLeft(), available.topLeft());
}

void TestWindowPlacement::firstWindowTakesTwoThirdsOfTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("client");

    // Two thirds would be 853 x 656, so both lower bounds, 1000 and 700, apply.
    QTest::newRow("1280 x 1024: wide enough for the help's window pictures")
        << QRect(0, 0, 1280, 984) << QSize(1000, 700);
    QTest::newRow("1920 x 1080: two thirds wide") << QRect(0, 0, 1920, 1040) << QSize(1280, 700);
    // Width and height are bounded separately: two thirds of 2560 is over 1600 and gets cut, while
    // two thirds of 1400 gives 933 and stays.
    QTest::newRow("2560 x 1440: two thirds") << QRect(0, 0, 2560, 1400) << QSize(1600, 933);
    // Two thirds would be 2560 x 1413; both upper bounds, 1600 and 1100, apply.
    QTest::newRow("3840 x 2160: no larger than a reader takes in")
        << QRect(0, 0, 3840, 2120) << QSize(1600, 1100);
    // On a smaller screen fittedGeometry makes it smaller still.
    QTest::newRow("800 x 600: as large as the help's pictures want")
        << QRect(0, 0, 800, 600) << QSize(1000, 700);
}

void TestWindowPlacement::firstWindowTakesTwoThirdsOfTheScreen()
{
    QFETCH(QRect, available);
    QTEST(firstWindowSize(available), "client");
}

void TestWindowPlacement::rememberedPlace_data()
{
    QTest::addColumn<QRect>("client"); // as remembered
    QTest::addColumn<QList<QRect>>("screens"); // free areas
    QTest::addColumn<QRect>("placed"); // an empty rectangle: not used

    const QList<QRect> one {QRect(0, 0, 1280, 984)};
    const QList<QRect> two {QRect(0, 0, 1280, 984), QRect(1280, 0, 1920, 1040)};
    QTest::newRow("on the screen: where it was")
        << QRect(100, 100, 900, 600) << one << QRect(100, 100, 900, 600);
    QTest::newRow("on the second screen: where it was")
        << QRect(1500, 300, 900, 600) << two << QRect(1500, 300, 900, 600);
    QTest::newRow("on a second screen that is gone: not used")
        << QRect(1500, 300, 900, 600) << one << QRect();
    QTest::newRow("above the screen: not used") << QRect(100, -700, 900, 600) << one << QRect();
    // The client area ends at x = 19, so only a strip 20 wide is left on the screen (28 with the
    // border). That is too little to keep the place.
    QTest::newRow("left of the screen, its title bar's end still on it: not used")
        << QRect(-880, 100, 900, 600) << one << QRect();
    // The right border counts too: 1280 - 8 - 900 = 372.
    QTest::newRow("half off the right edge: moved onto the screen")
        << QRect(800, 100, 900, 600) << one << QRect(372, 100, 900, 600);
    // Likewise at the bottom: 984 - 8 - 600 = 376. The x position is left alone, as only the
    // height did not fit.
    QTest::newRow("below the title bar off the bottom: moved up")
        << QRect(100, 700, 900, 600) << one << QRect(100, 376, 900, 600);
    // The size shrinks to the free area less the frame, 1280 - 16 by 984 - 44, and the client area
    // then starts at 8,36, just inside the border and title bar.
    QTest::newRow("larger than the screen now is: smaller, on it")
        << QRect(0, 36, 1900, 1200) << one << QRect(8, 36, 1264, 940);
    QTest::newRow("on the screen at 200 % now (640 x 492): smaller, on it")
        << QRect(100, 100, 900, 600) << QList<QRect> {QRect(0, 0, 640, 492)}
        << QRect(8, 36, 624, 448);
}

void TestWindowPlacement::rememberedPlace()
{
    QFETCH(QRect, client);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, placed);
    const std::optional<QRect> geometry = rememberedGeometry(client, screens, frame);
    // A place that is not used comes back as an empty optional, which is turned into the null
    // rectangle that the rows name for it.
    QCOMPARE(geometry.value_or(QRect()), placed);
}

void TestWindowPlacement::clearOfOtherWindows_data()
{
    QTest::addColumn<QRect>("window"); // frames
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QRect>("placed");

    const QRect centred(140, 140, 1000, 700);
    QTest::newRow("no other window") << centred << QList<QRect> {} << centred;
    // The two windows overlap, yet no step is taken: what counts is nearly the same place, not
    // covering each other.
    QTest::newRow("another elsewhere")
        << centred << QList<QRect> {QRect(0, 0, 400, 300)} << centred;
    QTest::newRow("another on the same place: a step down and right")
        << centred << QList<QRect> {centred} << centred.translated(32, 32);
    // The step starts from the window's own place, not from the other's: 140 + 32 = 172 both ways.
    QTest::newRow("another nearly on the same place: a step")
        << centred << QList<QRect> {centred.translated(3, -4)} << centred.translated(32, 32);
    // The first step lands exactly on the second window, so the search has to go on after a step
    // instead of stopping there.
    QTest::newRow("two others, one step apart: two steps")
        << centred << QList<QRect> {centred, centred.translated(32, 32)}
        << centred.translated(64, 64);
    // A full step would push the window over the right and bottom edges, so its size gives up the
    // 32 it moved: 1280 - 32 by 984 - 32.
    QTest::newRow("filling the screen: smaller for the step")
        << QRect(0, 0, 1280, 984) << QList<QRect> {QRect(0, 0, 1280, 984)}
        << QRect(32, 32, 1248, 952);
}

void TestWindowPlacement::clearOfOtherWindows()
{
    QFETCH(QRect, window);
    QFETCH(QList<QRect>, others);
    const QRect available(0, 0, 1280, 984);
    // The last argument is the least size; no row comes down to it.
    const QRect placed = clearOfOthers(window, others, available, QSize(500, 400));
    QTEST(placed, "placed");
    QVERIFY(available.contains(placed));
}

// The real window on the screen the tests run on: each run of this test sets up other screens
// (sizes and scales) for the offscreen platform, see the test's CMakeLists.txt.
void TestWindowPlacement::helpWindowOpensInsideItsScreen()
{
    QTemporaryDir folder;
    helpviewer::HelpWindow window;
    // The folder is new and empty, so this help file does not exist. The window must still open
    // with a proper size and place.
    window.openHelp(folder.filePath(QStringLiteral("fehlt.pgl")), QStringLiteral("Inhalt"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    qInfo("screen %dx%d at %g, window %dx%d", available.width(), available.height(),
          window.screen()->devicePixelRatio(), window.width(), window.height());
    QVERIFY(available.contains(window.frameGeometry()));
    // As large as wanted where the screen has room, and as large as the screen allows.
    const QMargins margins(window.geometry().left() - window.frameGeometry().left(),
                           window.geometry().top() - window.frameGeometry().top(),
                           window.frameGeometry().right() - window.geometry().right(),
                           window.frameGeometry().bottom() - window.geometry().bottom());
    // The largest client area this screen can hold with the frame the platform really gave the
    // window, which need not be the constant above.
    const QSize room = available.marginsRemoved(margins).size();
    const QSize first = firstWindowSize(available);
    // Either the first window's width was granted in full or the screen limited it. The slack of
    // 16, and of 44 for the height, equals what the constant frame takes up.
    QVERIFY(window.width() == first.width() || window.width() >= room.width() - 16);
    QVERIFY(window.height() == first.height() || window.height() >= room.height() - 44);
}

namespace {

// A topic with a picture as wide as the help's widest window picture (10080 twips).
QByteArray helpWithAWideWindowPicture()
{
    // 672 pixels are 10080 twips at 96 dots per inch (10080 / 1440 = 7 inches), so the picture is
    // neither stretched nor shrunk at that resolution.
    QImage picture(672, 400, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // RTF carries the picture's bytes as hex digits. The blank after \pichgoal6000 ends that
    // control word; without it the first digits would be read as part of its number.
    return "PAGELORN\r\nRTF\r\nKordex-Hilfe\r\n\r\nHauptfenster\r\n\r\n[Hauptfenster]\r\n"
           "{\\rtf1 Das Hauptfenster:\\par {\\pict\\pngblip\\picw672\\pich400"
           "\\picwgoal10080\\pichgoal6000 "
        + png.toHex() + "}\\par}\r\n\r\n";
}

} // namespace

// The help's pictures of the program windows need no scrolling sideways in the first window on
// a screen that has the room, 1280 x 1024 included.
void TestWindowPlacement::windowPictureNeedsNoSidewaysScrolling()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Skipped rather than failed, since scrolling cannot be avoided where the picture and the side
    // pane do not fit side by side.
    if (available.width() < 1100)
        QSKIP("the screen is too narrow for the picture beside the side pane");
    QTemporaryDir folder;
    const auto window
        = helpwindowtest::showHelp(folder.filePath(QStringLiteral("Kordex.pgl")),
                                   helpWithAWideWindowPicture(), QStringLiteral("Hauptfenster"));
    QTextBrowser *topic = helpwindowtest::topicPane(*window);
    QVERIFY(topic->toPlainText().contains(QStringLiteral("Hauptfenster")));
    // Layout may finish later, hence the retry. This check also gives the next one its meaning: a
    // missing or shrunken picture would need no scrolling either.
    QTRY_VERIFY(topic->document()->size().width() >= 672);
    QCOMPARE(topic->horizontalScrollBar()->maximum(), 0);
}

// The class is defined in this source file, so its generated moc code has to be included here,
// after the class.
QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
