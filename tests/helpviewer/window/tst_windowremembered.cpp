/*
 * Starts the real help window, closes it and starts it again, to see what carries over through the
 * settings file. Each test gets a temporary folder of its own, which holds both the help files and
 * the settings file, so no test sees another's memory. startViewer opens the help file, names the
 * settings file and only then shows the window. Tests that start a window twice on one help file
 * let the first one go out of scope before the second start.
 */
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/windowmemory.h"
#include "privateconfiguration.h"
#include "shownhelp.h"

#include <QAction>
#include <QFile>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using helpviewer::HelpWindow;
using helpviewer::RememberedWindow;
using helpviewer::WindowMemory;
using namespace helpwindowtest;

// The real window between starts: its place, size, side pane width and zoom remembered in the
// viewer's settings file, and two help files' windows beside each other.
class TestWindowRemembered : public QObject
{
    Q_OBJECT

private slots:
    // Called by QTest before each test function; a failure in it skips that function.
    void init();
    void cleanup();

    void comesBackAsTheReaderLeftIt();
    void aPlaceOffEveryScreenIsNotUsed();
    void aDamagedFileOpensTheFirstWindow();
    void anotherHelpFileOpensBesideTheOpenWindow();
    void withoutTheSettingsFileNothingIsWritten();

private:
    // A window on the help file, told to remember itself in the test's settings file, shown.
    std::unique_ptr<HelpWindow> startViewer(const QString &helpFile, bool remembering = true);
    QString memoryPath() const;
    QString helpFile(const QString &name) const;

    // Held by pointer so that init can replace it and cleanup can delete the folder with its
    // contents.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestWindowRemembered::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestWindowRemembered::cleanup()
{
    m_folder.reset();
}

// The folders config/pagelorn are not made here or in init; a test that writes the file itself has
// to create them first.
QString TestWindowRemembered::memoryPath() const
{
    return m_folder->filePath(QStringLiteral("config/pagelorn/fenster.json"));
}

// Writes the help file on the first request only; later calls with the same name return the path
// of the same, untouched file.
QString TestWindowRemembered::helpFile(const QString &name) const
{
    const QString path = m_folder->filePath(name);
    if (!QFile::exists(path))
        writeHelpFile(path, windowTestHelp());
    return path;
}

std::unique_ptr<HelpWindow> TestWindowRemembered::startViewer(const QString &helpFile,
                                                              bool remembering)
{
    auto window = std::make_unique<HelpWindow>();
    window->openHelp(helpFile, QStringLiteral("Zug"));
    if (remembering)
        window->rememberWindowIn(memoryPath());
    window->show();
    // QVERIFY cannot be used here: it leaves the function with a plain return, which a function
    // with a result does not allow.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the help window was not shown");
    return window;
}

namespace {

// Looks the splitter up by its object name; the result is null when no child has that name.
QSplitter *sidePaneSplitter(HelpWindow &window)
{
    return window.findChild<QSplitter *>(QStringLiteral("splSeitenleiste"));
}

} // namespace

void TestWindowRemembered::comesBackAsTheReaderLeftIt()
{
    const QString help = helpFile(QStringLiteral("Kordex.pgl"));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QRect left;
    int sidePane = 0;
    {
        // The block ends this window's life before the second start, so the two are never open
        // together.
        const auto window = startViewer(help);
        // The reader makes it smaller, moves it, widens the side pane and zooms in twice.
        window->resize(available.width() - 60, available.height() - 90);
        // move() places the frame's corner, while geometry(), compared further down, is the client
        // area without the frame.
        window->move(available.topLeft() + QPoint(7, 5));
        QSplitter *splitter = sidePaneSplitter(*window);
        QVERIFY(splitter);
        // Before the first layout the sizes can be 0, and the width worked out from them would
        // mean nothing.
        QTRY_VERIFY(splitter->sizes().value(0) > 0);
        // The odd amount of 23 makes the width differ from the one a fresh window starts with, so
        // a width that was not remembered shows up.
        sidePane = splitter->sizes().value(0) + 23;
        // As a drag of the handle ends.
        splitter->setSizes({sidePane, splitter->width() - splitter->handleWidth() - sidePane});
        // setSizes does not send splitterMoved, which Qt sends when the handle is dragged, so the
        // test sends it. Handle 1 is the one between the two panes.
        emit splitter->splitterMoved(sidePane, 1);
        // Makes sure the splitter took the width as asked; a pane's least size could have changed
        // it.
        QCOMPARE(splitter->sizes().value(0), sidePane);
        command(*window, QStringLiteral("cmdGrößer"))->trigger();
        command(*window, QStringLiteral("cmdGrößer"))->trigger();
        QCOMPARE(window->zoomFactor(), 1.25);
        // Taken before closing, as the last state the reader saw.
        left = window->geometry();
        QVERIFY(window->close());
    }
    const auto again = startViewer(help);
    QCOMPARE(again->geometry(), left);
    QCOMPARE(sidePaneSplitter(*again)->sizes().value(0), sidePane);
    QCOMPARE(again->zoomFactor(), 1.25);
}

void TestWindowRemembered::aPlaceOffEveryScreenIsNotUsed()
{
    const QString help = helpFile(QStringLiteral("Kordex.pgl"));
    RememberedWindow gone;
    // Where a second screen that is no longer there was.
    gone.geometry = QRect(30000, 200, 640, 480);
    // The entry is filed under the canonical path. QFileInfo gives an empty string for a file that
    // does not exist, so helpFile has to come first.
    QVERIFY(WindowMemory(memoryPath()).remember(QFileInfo(help).canonicalFilePath(), gone, false));
    const auto window = startViewer(help);
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    // The size the reader gave it stays.
    QCOMPARE(window->size(), gone.geometry.size());
}

void TestWindowRemembered::aDamagedFileOpensTheFirstWindow()
{
    const QString help = helpFile(QStringLiteral("Kordex.pgl"));
    QRect first;
    {
        // Started without the settings file, this window shows the place and size used when
        // nothing is remembered.
        const auto window = startViewer(help, false);
        first = window->geometry();
    }
    // QFile::open creates a file but not the folders above it.
    QVERIFY(QDir().mkpath(QFileInfo(memoryPath()).absolutePath()));
    QFile damaged(memoryPath());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The text breaks off after "helpFile", so it is not valid JSON although its beginning looks
    // right.
    damaged.write(R"({"format": "pagelorn-fenster", "version": 1, "windows": [{"helpFile": )");
    damaged.close();
    const auto window = startViewer(help);
    QCOMPARE(window->geometry(), first);
    QCOMPARE(window->zoomFactor(), 1.0);
}

void TestWindowRemembered::anotherHelpFileOpensBesideTheOpenWindow()
{
    const auto kordex = startViewer(helpFile(QStringLiteral("Kordex.pgl")));
    // The first window is marked open once it has been painted; the second starts after that.
    const QString quirnalHelp = helpFile(QStringLiteral("quirnal.pgl"));
    // Asked from the second file's side, the list fills once the first window's entry is written.
    // Starting earlier would leave the second window nothing to keep clear of.
    QTRY_VERIFY(!WindowMemory(memoryPath()).otherOpenWindows(quirnalHelp).isEmpty());
    const auto quirnal = startViewer(quirnalHelp);
    const QPoint apart = quirnal->frameGeometry().topLeft() - kordex->frameGeometry().topLeft();
    // The distance is the sum of both offsets, so a step of 8 right and 8 down would just pass.
    QVERIFY2(apart.manhattanLength() >= 16,
             qPrintable(QStringLiteral("%1, %2 apart").arg(apart.x()).arg(apart.y())));
    QVERIFY(quirnal->screen()->availableGeometry().contains(quirnal->frameGeometry().topLeft()));
    // Once the first is closed, a third help file's window takes the first window's place.
    const QPoint firstPlace = kordex->frameGeometry().topLeft();
    QVERIFY(kordex->close());
    QVERIFY(quirnal->close());
    // This help file has no entry of its own and no other window is open, so there is no reason
    // for a step aside.
    const auto third = startViewer(helpFile(QStringLiteral("dritte.pgl")));
    QCOMPARE(third->frameGeometry().topLeft(), firstPlace);
}

void TestWindowRemembered::withoutTheSettingsFileNothingIsWritten()
{
    {
        const auto window = startViewer(helpFile(QStringLiteral("Kordex.pgl")), false);
        QVERIFY(window->close());
    }
    QVERIFY(!QFile::exists(memoryPath()));
    // The folder is checked as well, since creating it would already leave a trace.
    QVERIFY(!QFile::exists(QFileInfo(memoryPath()).absolutePath()));
}

int main(int argc, char *argv[])
{
    // Declared before the application, so it is in place when QApplication starts and is destroyed
    // after it. QTEST_MAIN leaves no room for that, hence the main function written out here.
    const testsupport::PrivateConfiguration configuration;
    QApplication app(argc, argv);
    TestWindowRemembered test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowremembered.moc"
