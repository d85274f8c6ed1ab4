/*
 * Drives the main window through help file builds and compares the resulting file byte for byte. A
 * test writes a project into the temporary folder, opens it with oeffnen, and then build() enters
 * the target path and clicks the button. Errors show up as logged help calls, which calls()
 * collects, so an empty log after a build means that no error topic was opened. TXT projects come
 * out as a plain copy, while in RTF projects the file path below a topic header is replaced by
 * that file's lines.
 */
#include "common/qt/ansicodepage.h"
#include "editor/shell/frmhaupt.h"
#include "editordriver.h"
#include "editorwindowtest.h"
#include "helpcalllog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using editor::frmHaupt;

using namespace editortest;

// "Hilfedatei erstellen" through the main window: the TXT copy, the RTF splice, both errors.
class TestHilfedatei : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void txtHelpIsTheProjectByteForByte();
    void rtfHelpSplicesTheSources_data();
    void rtfHelpSplicesTheSources();
    void relativeTopicPathsAreTakenFromTheProjectsFolder_data();
    void relativeTopicPathsAreTakenFromTheProjectsFolder();
    void unwritableHelpFileIsFehler1_data();
    void unwritableHelpFileIsFehler1();
    void unreadableSourceIsFehler2AndKeepsWhatWasWritten();
    void aBuildAfterAnErrorRunsNormally();
    void unsavedViewIsSavedFirst();

private:
    QString project() const { return path("p.qrp"); }
    // Shares its base name with project() because opening p.qrp proposes p.pgl in the same folder,
    // which the TXT test checks before it builds.
    QString help() const { return path("p.pgl"); }
    void build(const QString &helpPath);
    // The count is the number of help calls the test expects; with 0 the returned list must be
    // empty.
    QStringList calls(int count) { return m_log.waitForCalls(count); }
};

void TestHilfedatei::build(const QString &helpPath)
{
    child<QLineEdit>(window(), "txtNameHilfedatei")->setText(helpPath);
    QTest::mouseClick(child<QPushButton>(window(), "cmdHilfedateierstellen"), Qt::LeftButton);
}

// A TXT project's topic bodies are text, not paths. The line "gibtsnicht.rtf" below [B] therefore
// opens no file and causes no error, and the bare LF inside "Text\n" must arrive without a CR
// added.
void TestHilfedatei::txtHelpIsTheProjectByteForByte()
{
    // Lines that begin with "[" are copied as they are, whatever follows them.
    const QByteArray content = crlf(
        {"PAGELORN", "TXT", "[Name", "A", "", "", "[A]", "Text\n", "[B]", "gibtsnicht.rtf", ""});
    writeFile(project(), content);
    QVERIFY(oeffnen(window(), project()));
    QCOMPARE(child<QLineEdit>(window(), "txtNameHilfedatei")->text(),
             QDir::toNativeSeparators(help()));
    build(help());
    QCOMPARE(fileBytes(help()), content);
    QVERIFY(calls(0).isEmpty());
}

void TestHilfedatei::rtfHelpSplicesTheSources_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("spliced");
    QTest::newRow("CR LF lines") << QByteArray("{\\rtf1\r\nText\r\n}\r\n")
                                 << crlf({"{\\rtf1", "Text", "}"});
    QTest::newRow("last line without line end")
        << QByteArray("eins\r\nzwei") << crlf({"eins", "zwei"});
    // The header is then followed directly by the empty line that closes the section: "[A]", "",
    // "[B]".
    QTest::newRow("empty file adds no line") << QByteArray() << QByteArray();
    // A bare LF ends no line here, so the three LFs stay inside one line and a single CR LF is
    // added after the last. A CR does end a line, as the next row shows.
    QTest::newRow("LF-only: one long line")
        << QByteArray("a\nb\nc\n") << QByteArray("a\nb\nc\n\r\n");
    QTest::newRow("CR-only lines") << QByteArray("a\rb\r") << crlf({"a", "b"});
}

void TestHilfedatei::rtfHelpSplicesTheSources()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, spliced);
    writeFile(path("a.rtf"), source);
    // Has no line end of its own, yet the result must hold "B" followed by CR LF, or the section's
    // closing empty line would be lost.
    writeFile(path("b.rtf"), "B");
    // Two topics naming the same file get its text twice.
    const QByteArray a = QDir::toNativeSeparators(path("a.rtf")).toLocal8Bit();
    const QByteArray b = QDir::toNativeSeparators(path("b.rtf")).toLocal8Bit();
    // Of the three sections just A is listed among the topics; B and C must be spliced all the
    // same. The CR LF pair after a path ends its line and adds the empty line that closes the
    // section.
    writeFile(project(),
              crlf({"PAGELORN", "RTF", "H", "", "A", "", "[A]"}) + a + "\r\n\r\n[B]\r\n" + b
                  + "\r\n\r\n[C]\r\n" + a + "\r\n\r\n");
    QVERIFY(oeffnen(window(), project()));
    build(help());
    QCOMPARE(fileBytes(help()),
             crlf({"PAGELORN", "RTF", "H", "", "A", "", "[A]"}) + spliced
                 + "\r\n[B]\r\nB\r\n\r\n[C]\r\n" + spliced + "\r\n");
    QVERIFY(calls(0).isEmpty());
}

void TestHilfedatei::relativeTopicPathsAreTakenFromTheProjectsFolder_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("file"); // below the temporary folder, which holds the project
    QTest::newRow("name alone") << "a.rtf"
                                << "a.rtf";
    QTest::newRow("in a subfolder") << "themen/a.rtf"
                                    << "themen/a.rtf";
    QTest::newRow("dot folder") << "./a.rtf"
                                << "a.rtf";
    // Written in the ANSI code page, as the build tool reads it too.
    QTest::newRow("name with an umlaut")
        << QStringLiteral("Gebäude.rtf") << QStringLiteral("Gebäude.rtf");
}

// Builds with the current directory moved to a folder that holds a decoy under the same relative
// name. If a path were resolved against the current directory, the help file would contain
// "Falsch" instead of "Richtig".
void TestHilfedatei::relativeTopicPathsAreTakenFromTheProjectsFolder()
{
    QFETCH(QString, written);
    QFETCH(QString, file);
    QDir().mkpath(QFileInfo(path(file)).absolutePath());
    writeFile(path(file), "{\\rtf1 Richtig}");
    // The program was started elsewhere, where a file of that name holds something else.
    QTemporaryDir elsewhere;
    // Without this folder the decoy for themen/a.rtf could not be written, and that row would no
    // longer tell the two places apart.
    QDir(elsewhere.path()).mkpath(QStringLiteral("themen"));
    writeFile(elsewhere.filePath(file), "{\\rtf1 Falsch}");
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    // Declared after the temporary folder and so destroyed before it: the process leaves the
    // folder before it is deleted, also when a check below returns early.
    const auto backHome = qScopeGuard([&] { QDir::setCurrent(started); });

    // The result of toAnsi is dereferenced unchecked, so a new data row may use just characters
    // the code page can encode.
    writeFile(project(),
              crlf({"PAGELORN", "RTF", "H", "", "", "[A]"})
                  + *common::toAnsi(QDir::toNativeSeparators(written)).bytes + "\r\n\r\n");
    QVERIFY(oeffnen(window(), project()));
    build(help());
    QVERIFY(calls(0).isEmpty());
    QCOMPARE(fileBytes(help()),
             crlf({"PAGELORN", "RTF", "H", "", "", "[A]", "{\\rtf1 Richtig}", ""}));
}

void TestHilfedatei::unwritableHelpFileIsFehler1_data()
{
    QTest::addColumn<QString>("helpPath");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("RTF: empty path") << QString() << true;
    QTest::newRow("RTF: folder that does not exist") << "fehlt/p.pgl" << true;
    QTest::newRow("RTF: a folder") << "." << true;
    QTest::newRow("TXT: empty path") << QString() << false;
    QTest::newRow("TXT: folder that does not exist") << "fehlt/p.pgl" << false;
}

// The topic file exists and is readable, so the help file is the one thing that can fail. This
// keeps Fehler 1 apart from Fehler 2, which stands for an unreadable source.
void TestHilfedatei::unwritableHelpFileIsFehler1()
{
    QFETCH(QString, helpPath);
    QFETCH(bool, rtf);
    writeFile(path("a.rtf"), "A");
    writeFile(project(),
              crlf({"PAGELORN", rtf ? "RTF" : "TXT", "H", "", "", "[A]"})
                  + QDir::toNativeSeparators(path("a.rtf")).toLocal8Bit() + "\r\n\r\n");
    QVERIFY(oeffnen(window(), project()));
    // Compared again after the build: a failed attempt must leave no new entry behind, neither a
    // help file nor the missing folder "fehlt".
    const QStringList before = QDir(folderPath()).entryList(QDir::AllEntries | QDir::NoDot);
    // An empty path is handed over as it is, because joining it to the folder would test a
    // different case.
    build(helpPath.isEmpty() ? helpPath : path(helpPath));
    QCOMPARE(calls(1), QStringList {call("Hilfedatei erstellen: Fehler 1")});
    QCOMPARE(QDir(folderPath()).entryList(QDir::AllEntries | QDir::NoDot), before);
}

// The build writes as it goes and stops at the first source it can't read. Section A is complete,
// the header [B] is already written when its file turns out to be missing, and section C is not
// reached although its source is readable.
void TestHilfedatei::unreadableSourceIsFehler2AndKeepsWhatWasWritten()
{
    writeFile(path("a.rtf"), "A1\r\nA2");
    const QByteArray a = QDir::toNativeSeparators(path("a.rtf")).toLocal8Bit();
    const QByteArray missing = QDir::toNativeSeparators(path("fehlt.rtf")).toLocal8Bit();
    writeFile(project(),
              crlf({"PAGELORN", "RTF", "H", "", "", "[A]"}) + a + "\r\n\r\n[B]\r\n" + missing
                  + "\r\n\r\n[C]\r\n" + a + "\r\n\r\n");
    QVERIFY(oeffnen(window(), project()));
    build(help());
    QCOMPARE(calls(1), QStringList {call("Hilfedatei erstellen: Fehler 2")});
    QCOMPARE(fileBytes(help()),
             crlf({"PAGELORN", "RTF", "H", "", "", "[A]", "A1", "A2", "", "[B]"}));
}

void TestHilfedatei::aBuildAfterAnErrorRunsNormally()
{
    // A help name that begins with "[" makes line 4, empty, a file path: Fehler 2.
    writeFile(project(), crlf({"PAGELORN", "RTF", "[Name", "", ""}));
    QVERIFY(oeffnen(window(), project()));
    build(help());
    QCOMPARE(calls(1), QStringList {call("Hilfedatei erstellen: Fehler 2")});
    QCOMPARE(fileBytes(help()), crlf({"PAGELORN", "RTF", "[Name"}));
    // Removes the call of the failed build, which would otherwise be counted by the calls(0) check
    // below.
    m_log.clear();
    // Repairs the project in the view alone. The two line breaks at the end make two empty lines,
    // so the text has five lines, and the help file gets five.
    child<QPlainTextEdit>(window(), "RichTextBox")->setPlainText("PAGELORN\nRTF\nName\n\n");
    build(help());
    QVERIFY(calls(0).isEmpty());
    QCOMPARE(fileBytes(help()), crlf({"PAGELORN", "RTF", "Name", "", ""}));
}

// The view is changed after opening and not saved by the test. "Neu" in the project file shows
// that the build saved it, and "Neu" in the help file that the save came before the copy.
void TestHilfedatei::unsavedViewIsSavedFirst()
{
    writeFile(project(), crlf({"PAGELORN", "TXT", "H", "", ""}));
    QVERIFY(oeffnen(window(), project()));
    child<QPlainTextEdit>(window(), "RichTextBox")->setPlainText("PAGELORN\nTXT\nNeu\n\n");
    build(help());
    QCOMPARE(fileBytes(project()), crlf({"PAGELORN", "TXT", "Neu", "", ""}));
    QCOMPARE(fileBytes(help()), crlf({"PAGELORN", "TXT", "Neu", "", ""}));
}

QTEST_MAIN(TestHilfedatei)
#include "tst_hilfedatei.moc"
