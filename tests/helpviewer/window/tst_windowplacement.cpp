#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/windowplacement.h"

#include <QScreen>
#include <QtTest>
#include <cmath>

using helpviewer::fittedGeometry;

namespace {

// A screen's free area in the coordinates Qt works in: its pixels divided by its scale, less
// a task bar along its bottom edge.
QRect availableArea(const QRect &pixels, qreal scale, int taskBarPixels)
{
    return QRect(qRound(pixels.x() / scale), qRound(pixels.y() / scale),
                 qRound(pixels.width() / scale), qRound((pixels.height() - taskBarPixels) / scale));
}

const QSize wanted(900, 650);
const QMargins frame(8, 36, 8, 8);

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheScreen_data();
    void fitsTheScreen();
    void keepsTheTitleBarOnATooSmallScreen();
    void helpWindowOpensInsideItsScreen();
};

void TestWindowPlacement::fitsTheScreen_data()
{
    QTest::addColumn<QRect>("screen"); // in the screen's pixels
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("taskBar"); // pixels
    QTest::addColumn<QSize>("client"); // the window's client area that fits

    QTest::newRow("1280 x 1024 at 200 %: smaller than wanted, both ways")
        << QRect(0, 0, 1280, 1024) << 2.0 << 48 << QSize(624, 444);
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
    QVERIFY(std::abs((outer.left() - available.left()) - (available.right() - outer.right())) <= 1);
    QVERIFY(std::abs((outer.top() - available.top()) - (available.bottom() - outer.bottom())) <= 1);
}

void TestWindowPlacement::keepsTheTitleBarOnATooSmallScreen()
{
    // The window cannot become smaller than its controls need: it stays that large, and its
    // title bar (with the window's close box) stays on the screen.
    const QRect available(100, 50, 400, 300);
    const QRect client = fittedGeometry(available, wanted, frame, QSize(460, 320));
    QCOMPARE(client.size(), QSize(460, 320));
    QCOMPARE(client.marginsAdded(frame).topLeft(), available.topLeft());
}

// The real window on the screen the tests run on: each run of this test sets up other screens
// (sizes and scales) for the offscreen platform, see the test's CMakeLists.txt.
void TestWindowPlacement::helpWindowOpensInsideItsScreen()
{
    QTemporaryDir folder;
    helpviewer::HelpWindow window;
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
    const QSize room = available.marginsRemoved(margins).size();
    QVERIFY(window.width() == wanted.width() || window.width() >= room.width() - 16);
    QVERIFY(window.height() == wanted.height() || window.height() >= room.height() - 44);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
