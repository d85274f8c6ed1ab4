/*
 * Tests how the viewer remembers its windows between runs, one entry per help file in a JSON file.
 * Each test gets a new temporary folder and either lets WindowMemory write the file or puts bytes
 * of its own there first, then asks what is recalled. Objects made on the same path share nothing
 * but that file, so a second one stands for another running viewer. The last test looks at the
 * real location instead, which is why main() sets up a private configuration before anything else.
 */
#include "helpviewer/window/windowmemory.h"
#include "privateconfiguration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using helpviewer::RememberedWindow;
using helpviewer::WindowMemory;

namespace {

// Filled in throughout, so that a field lost on the way to the file and back shows. The negative x
// is that of a window on a screen to the left of the main one and has to survive too.
RememberedWindow someWindow()
{
    RememberedWindow window;
    window.geometry = QRect(-1200, 40, 1000, 700);
    window.maximized = true;
    window.sidePaneWidth = 333;
    window.zoomPercent = 125;
    return window;
}

// Serve as keys only: no test creates these help files.
const QString kordexHelp = QStringLiteral("/opt/kordex/Kordex.pgl");
const QString quirnalHelp = QStringLiteral("/opt/kordex/quirnal.pgl");

} // namespace

// The viewer's settings file alone: what it keeps, and what it makes of a file that is not
// the one it wrote.
class TestWindowMemory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void remembersAWindowPerHelpFile();
    void missingFileRemembersNothing();
    void unreadableFileRemembersNothing_data();
    void unreadableFileRemembersNothing();
    void damagedEntryIsLeftOutAndTheRestKept();
    void tellsOtherHelpFilesOpenWindows();
    void keepsOnlyTheLastHelpFiles();
    void writesIntoAFolderItMakes();
    void leavesNoTemporaryFile();
    void userFileLiesInTheConfigurationFolder();

private:
    QString memoryPath() const;
    void writeMemory(const QByteArray &bytes) const;

    // Held by pointer so that init() can make a new folder for each test and cleanup() can delete
    // it. Qt Test calls the two around each data row as well, so no row sees the file of the one
    // before.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestWindowMemory::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestWindowMemory::cleanup()
{
    m_folder.reset();
}

// Names the file without creating it. Until a test writes or remembers something, the path leads
// to nothing.
QString TestWindowMemory::memoryPath() const
{
    return m_folder->filePath(QStringLiteral("fenster.json"));
}

// The file is closed, and so written out, when this returns; a WindowMemory may read it straight
// afterwards. A failed check here ends only this helper, not the calling test.
void TestWindowMemory::writeMemory(const QByteArray &bytes) const
{
    QFile file(memoryPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestWindowMemory::remembersAWindowPerHelpFile()
{
    const WindowMemory memory(memoryPath());
    const RememberedWindow kordex = someWindow();
    RememberedWindow quirnal;
    quirnal.geometry = QRect(10, 20, 900, 650);
    QVERIFY(memory.remember(kordexHelp, kordex, false));
    QVERIFY(memory.remember(quirnalHelp, quirnal, false));

    // Another viewer, reading the file anew.
    const WindowMemory later(memoryPath());
    const std::optional<RememberedWindow> kordexAgain = later.recall(kordexHelp);
    QVERIFY(kordexAgain);
    QCOMPARE(kordexAgain->geometry, kordex.geometry);
    QCOMPARE(kordexAgain->maximized, true);
    QCOMPARE(kordexAgain->sidePaneWidth, 333);
    QCOMPARE(kordexAgain->zoomPercent, 125);
    QCOMPARE(later.recall(quirnalHelp)->geometry, quirnal.geometry);
    // A help file never remembered must give nothing, even in the same folder as the other two.
    QVERIFY(!later.recall(QStringLiteral("/opt/kordex/andere.pgl")));

    // Remembered again, a help file has one entry, the last.
    RememberedWindow moved = kordex;
    moved.geometry.moveTo(0, 0);
    QVERIFY(memory.remember(kordexHelp, moved, false));
    // The object asked here was made before this change was written, so recall() has to look at
    // the file again and not answer from an earlier reading.
    QCOMPARE(later.recall(kordexHelp)->geometry, moved.geometry);
}

void TestWindowMemory::missingFileRemembersNothing()
{
    const WindowMemory memory(memoryPath());
    QVERIFY(!memory.recall(kordexHelp));
    QVERIFY(memory.otherOpenWindows(kordexHelp).isEmpty());
}

void TestWindowMemory::unreadableFileRemembersNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A complete and valid entry, marked open so that both recall() and otherOpenWindows() can
    // find it. The rows wrap it in different ways, so what fails there is the wrapping and not the
    // entry.
    const QByteArray entry = R"({"helpFile": "/opt/kordex/Kordex.pgl", "x": 1, "y": 2,
        "width": 900, "height": 650, "maximized": false, "sidePaneWidth": 260,
        "zoomPercent": 100, "open": true})";
    QTest::newRow("the viewer's own, for comparison (found)") << QByteArray(
        R"({"format": "pagelorn-fenster", "version": 1, "windows": [)" + entry + "]}");
    // The first 60 bytes of the entry reach past x and y but not to the width, and no bracket is
    // closed.
    QTest::newRow("cut off") << QByteArray(R"({"format": "pagelorn-fenster", "version": 1, )"
                                           R"("windows": [)"
                                           + entry.left(60));
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe{[\x01", 6);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another program's settings (no format)")
        << QByteArray(R"({"windows": [)" + entry + "]}");
    QTest::newRow("another program's settings (other format)")
        << QByteArray(R"({"format": "editor", "version": 1, "windows": [)" + entry + "]}");
    QTest::newRow("a later version of the viewer") << QByteArray(
        R"({"format": "pagelorn-fenster", "version": 2, "windows": [)" + entry + "]}");
    QTest::newRow("an array, not an object") << QByteArray("[" + entry + "]");
    QTest::newRow("an INI file") << QByteArray("[General]\nx=1\n");
    // Still valid JSON, since spaces may stand before the closing bracket. Only its size of over
    // 100,000 bytes can be the reason to turn it away.
    QByteArray huge = R"({"format": "pagelorn-fenster", "version": 1, "windows": [)" + entry;
    huge += QByteArray(100'000, ' ');
    huge += "]}";
    QTest::newRow("larger than the viewer writes") << huge;
}

void TestWindowMemory::unreadableFileRemembersNothing()
{
    QFETCH(QByteArray, bytes);
    writeMemory(bytes);
    const WindowMemory memory(memoryPath());
    // Only the first row is expected to be found, and it is known by the start of its name;
    // renaming that row means changing this line too.
    const bool own = QByteArray(QTest::currentDataTag()).startsWith("the viewer's own");
    QCOMPARE(memory.recall(kordexHelp).has_value(), own);
    // Asked on behalf of the other help file, because a window is not reported to its own.
    QCOMPARE(memory.otherOpenWindows(quirnalHelp).size(), own ? 1 : 0);

    // Remembering writes a file of the viewer's own in its place.
    QVERIFY(memory.remember(quirnalHelp, someWindow(), false));
    QVERIFY(memory.recall(quirnalHelp));
    // Remembering adds to a readable file and keeps its entries, so the first row still has both.
    // In the other rows nothing of the old content may come back.
    QCOMPARE(memory.recall(kordexHelp).has_value(), own);
}

void TestWindowMemory::damagedEntryIsLeftOutAndTheRestKept()
{
    // From /a to /f each entry has one fault: a word for a number, a negative width, a zoom far
    // too large, an x beyond the range of int, a fraction, and a missing "open". Then comes a bare
    // number. The good entry stands last, so reading has to go on past all of them, and its
    // negative x must not count as damage.
    writeMemory(R"({"format": "pagelorn-fenster", "version": 1, "windows": [
        {"helpFile": "/a.pgl", "x": "eins", "y": 2, "width": 900, "height": 650,
         "maximized": false, "sidePaneWidth": 260, "zoomPercent": 100, "open": false},
        {"helpFile": "/b.pgl", "x": 1, "y": 2, "width": -900, "height": 650,
         "maximized": false, "sidePaneWidth": 260, "zoomPercent": 100, "open": false},
        {"helpFile": "/c.pgl", "x": 1, "y": 2, "width": 900, "height": 650,
         "maximized": false, "sidePaneWidth": 260, "zoomPercent": 100000, "open": false},
        {"helpFile": "/d.pgl", "x": 1e300, "y": 2, "width": 900, "height": 650,
         "maximized": false, "sidePaneWidth": 260, "zoomPercent": 100, "open": false},
        {"helpFile": "/e.pgl", "x": 1.5, "y": 2, "width": 900, "height": 650,
         "maximized": false, "sidePaneWidth": 260, "zoomPercent": 100, "open": false},
        {"helpFile": "/f.pgl", "x": 1, "y": 2, "width": 900, "height": 650,
         "maximized": false, "sidePaneWidth": 260, "zoomPercent": 100},
        17,
        {"helpFile": "/g.pgl", "x": -5, "y": 2, "width": 900, "height": 650,
         "maximized": false, "sidePaneWidth": 260, "zoomPercent": 100, "open": false}
    ]})");
    const WindowMemory memory(memoryPath());
    for (const char *help : {"/a.pgl", "/b.pgl", "/c.pgl", "/d.pgl", "/e.pgl", "/f.pgl"})
        QVERIFY2(!memory.recall(QString::fromLatin1(help)), help);
    QCOMPARE(memory.recall(QStringLiteral("/g.pgl"))->geometry, QRect(-5, 2, 900, 650));
}

void TestWindowMemory::tellsOtherHelpFilesOpenWindows()
{
    const WindowMemory memory(memoryPath());
    RememberedWindow kordex;
    kordex.geometry = QRect(100, 100, 1000, 700);
    QVERIFY(memory.remember(kordexHelp, kordex, true));
    QCOMPARE(memory.otherOpenWindows(quirnalHelp), QList<QRect> {kordex.geometry});
    // Its own window is not another's.
    QVERIFY(memory.otherOpenWindows(kordexHelp).isEmpty());
    // Closed, it is no longer in the way.
    QVERIFY(memory.remember(kordexHelp, kordex, false));
    QVERIFY(memory.otherOpenWindows(quirnalHelp).isEmpty());
}

void TestWindowMemory::keepsOnlyTheLastHelpFiles()
{
    const WindowMemory memory(memoryPath());
    // Five more than are kept, so the first five, /h0 to /h4, must be gone and those from /h5 on
    // still there.
    const int helpFiles = WindowMemory::rememberedHelpFiles + 5;
    for (int i = 0; i < helpFiles; ++i) {
        RememberedWindow window;
        window.geometry = QRect(i, i, 900, 650);
        QVERIFY(memory.remember(QStringLiteral("/h%1.pgl").arg(i), window, false));
    }
    for (int i = 0; i < helpFiles; ++i) {
        const bool kept = i >= helpFiles - WindowMemory::rememberedHelpFiles;
        QCOMPARE(memory.recall(QStringLiteral("/h%1.pgl").arg(i)).has_value(), kept);
    }
    // The limit on entries also keeps the file small, far below the size at which the reader
    // turned one away above.
    QVERIFY(QFileInfo(memoryPath()).size() < 8 * 1024);
}

void TestWindowMemory::writesIntoAFolderItMakes()
{
    // Two levels of folders are missing, not just the last.
    const WindowMemory memory(m_folder->filePath(QStringLiteral("neu/pagelorn/fenster.json")));
    QVERIFY(memory.remember(kordexHelp, someWindow(), false));
    QVERIFY(memory.recall(kordexHelp));
}

void TestWindowMemory::leavesNoTemporaryFile()
{
    const WindowMemory memory(memoryPath());
    QVERIFY(memory.remember(kordexHelp, someWindow(), true));
    // The second call finds a file already there, so replacing one is covered as well as creating
    // one.
    QVERIFY(memory.remember(quirnalHelp, someWindow(), true));
    // Hidden entries are listed too, since a temporary file might have a name starting with a dot.
    QCOMPARE(
        QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("fenster.json")});
}

// Not the registry, not the home folder itself: a file of the viewer's own in the user's
// configuration folder, here the test's.
void TestWindowMemory::userFileLiesInTheConfigurationFolder()
{
    const QString configuration
        = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The expected folder is asked for in the same process, so it depends on the same application
    // name as the path under test.
    QCOMPARE(WindowMemory::userFilePath(), configuration + QStringLiteral("/fenster.json"));
#ifndef Q_OS_WIN
    QVERIFY2(configuration.startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))),
             qPrintable(configuration));
#endif
}

// Written out instead of using QTEST_MAIN so that the private configuration exists before the
// application and outlives it and the tests. No window is shown, so a QCoreApplication is enough.
int main(int argc, char *argv[])
{
    const testsupport::PrivateConfiguration configuration;
    QCoreApplication app(argc, argv);
    TestWindowMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmemory.moc"
