// The viewer's settings file marks a help file's window open once the window has been painted,
// not before: writing the file (whole, synced to the disk) would hold up the first paint. A
// window closed meanwhile stays marked closed, and one that is never painted is marked too.
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/windowmemory.h"
#include "privateconfiguration.h"
#include "shownhelp.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using helpviewer::HelpWindow;
using helpviewer::WindowMemory;
using namespace helpwindowtest;

class TestOpenWindowMark : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void notMarkedBeforeItsFirstPaint();
    void markedOpenOncePainted();
    void closedBeforeItsMarkStaysClosed();
    void windowNeverPaintedIsMarkedAllTheSame();

private:
    // A window on the test's help file, told to remember itself in the test's settings file.
    std::unique_ptr<HelpWindow> rememberingWindow();
    QString memoryPath() const;
    // The help file's windows marked open, as a viewer of another help file sees them.
    QList<QRect> openWindows() const;
    bool markedClosed() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_helpFile;
};

void TestOpenWindowMark::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_helpFile = m_folder->filePath(QStringLiteral("Kordex.pgl"));
    writeHelpFile(m_helpFile, windowTestHelp());
}

void TestOpenWindowMark::cleanup()
{
    m_folder.reset();
}

QString TestOpenWindowMark::memoryPath() const
{
    return m_folder->filePath(QStringLiteral("config/pagelorn/fenster.json"));
}

std::unique_ptr<HelpWindow> TestOpenWindowMark::rememberingWindow()
{
    auto window = std::make_unique<HelpWindow>();
    window->openHelp(m_helpFile, QStringLiteral("Zug"));
    window->rememberWindowIn(memoryPath());
    return window;
}

QList<QRect> TestOpenWindowMark::openWindows() const
{
    return WindowMemory(memoryPath()).otherOpenWindows(m_folder->filePath(QStringLiteral("x")));
}

bool TestOpenWindowMark::markedClosed() const
{
    const WindowMemory memory(memoryPath());
    return memory.recall(QFileInfo(m_helpFile).canonicalFilePath()).has_value()
        && openWindows().isEmpty();
}

void TestOpenWindowMark::notMarkedBeforeItsFirstPaint()
{
    const auto window = rememberingWindow();
    window->show();
    // Nothing written before the event loop has painted the window.
    QVERIFY(!QFile::exists(memoryPath()));
    QVERIFY(openWindows().isEmpty());
}

void TestOpenWindowMark::markedOpenOncePainted()
{
    const auto window = rememberingWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(openWindows().size(), 1);
    QCOMPARE(openWindows().first().size(), window->size());
    QVERIFY(window->close());
    QVERIFY(markedClosed());
}

void TestOpenWindowMark::closedBeforeItsMarkStaysClosed()
{
    const auto window = rememberingWindow();
    window->show();
    QVERIFY(window->close());
    QVERIFY(markedClosed());
    // Longer than a window waits for its first paint before it marks itself open anyway.
    QTest::qWait(2000);
    QVERIFY(markedClosed());
}

void TestOpenWindowMark::windowNeverPaintedIsMarkedAllTheSame()
{
    const auto window = rememberingWindow();
    QTRY_COMPARE(openWindows().size(), 1);
    QVERIFY(!window->isVisible());
}

int main(int argc, char *argv[])
{
    const testsupport::PrivateConfiguration configuration;
    QApplication app(argc, argv);
    TestOpenWindowMark test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_openwindowmark.moc"
