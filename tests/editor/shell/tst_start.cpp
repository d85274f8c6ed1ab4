/*
 * Calls hauptfensterZeigen with temporary folders that hold both, one or neither of two files, and
 * checks what the user gets to see. The failing starts come from a data table whose rows give the
 * files to create and the message box expected. An answer registered before the call records the
 * box, and its details are compared once the call has returned. Whether the main window came up is
 * read from the application's top-level widgets.
 */
#include "editor/shell/start.h"
#include "editordriver.h"

#include <QApplication>
#include <QtTest>

using namespace editortest;

// The start routine's checks for the help viewer and the editor's help file in the program's
// folder, with the exact message boxes under the normal pointer, and the main window only when
// both are there.
class TestStart : public QObject
{
    Q_OBJECT

private slots:
    void missingFileEndsTheStartWithItsMessage_data();
    void missingFileEndsTheStartWithItsMessage();
    void bothFilesPresentShowTheMainWindow();
};

namespace {

const QString viewerName =
#ifdef Q_OS_WIN
    QStringLiteral("pagelorn.exe");
#else
    QStringLiteral("pagelorn");
#endif

// A closed or hidden window can still be among the top-level widgets, so only a visible one counts
// as open.
QWidget *openMainWindowOrNull()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmHaupt") && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

void TestStart::missingFileEndsTheStartWithItsMessage_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString viewerText
        = QStringLiteral("Das Programm Pagelorn muss sich im selben Verzeichnis befinden!");
    const QString viewerTitle = QStringLiteral("Programm Pagelorn nicht gefunden!");
    QTest::newRow("viewer missing") << QStringList {"quirnal.pgl"} << viewerText << viewerTitle;
    // With an empty folder both checks would fail. Expecting the viewer's text here fixes their
    // order.
    QTest::newRow("both missing: the viewer is named first")
        << QStringList {} << viewerText << viewerTitle;
    QTest::newRow("help file missing")
        << QStringList {viewerName}
        << QStringLiteral(
               "Die Hilfe zum Quirnal \"Quirnal.pgl\" muss sich im selben Verzeichnis befinden!")
        << QStringLiteral("Quirnal.pgl nicht gefunden!");
    // The folder holds "Quirnal.pgl" as the message spells it, but the name looked for is
    // "quirnal.pgl", so the start still fails.
    QTest::newRow("help file named in capitals is not the help file")
        << QStringList {viewerName, "Quirnal.pgl"}
        << QStringLiteral(
               "Die Hilfe zum Quirnal \"Quirnal.pgl\" muss sich im selben Verzeichnis befinden!")
        << QStringLiteral("Quirnal.pgl nicht gefunden!");
}

void TestStart::missingFileEndsTheStartWithItsMessage()
{
    QFETCH(QStringList, present);
    QFETCH(QString, text);
    QFETCH(QString, title);
#ifdef Q_OS_WIN
    // Windows would find "Quirnal.pgl" under the name "quirnal.pgl", so the start would not fail
    // there.
    if (QTest::currentDataTag() == QByteArray("help file named in capitals is not the help file"))
        QSKIP("file names are not case-sensitive on Windows");
#endif
    QTemporaryDir folder;
    for (const QString &name : present)
        writeFile(folder.filePath(name), "x");

    // The answer has to be in place before the start, since the box opens and closes within that
    // call.
    MessageBoxSeen seen;
    Answers answers;
    answers.messageBox(&seen);
    QVERIFY(!editor::Start::hauptfensterZeigen(folder.path()));
    QVERIFY(answers.allAnswered());
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.pointer, Qt::ArrowCursor);
    QVERIFY(!openMainWindowOrNull());
    QVERIFY(!QApplication::overrideCursor());
}

void TestStart::bothFilesPresentShowTheMainWindow()
{
    QTemporaryDir folder;
    // Being there is enough for both files: the viewer is no real program and the help file is
    // empty.
    writeFile(folder.filePath(viewerName), "x");
    writeFile(folder.filePath("quirnal.pgl"), "");
    QVERIFY(editor::Start::hauptfensterZeigen(folder.path()));
    QWidget *window = openMainWindowOrNull();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quirnal"));
    QVERIFY(!QApplication::overrideCursor());
    // A window left open would be found by openMainWindowOrNull in any test run after this one.
    window->close();
}

QTEST_MAIN(TestStart)
#include "tst_start.moc"
