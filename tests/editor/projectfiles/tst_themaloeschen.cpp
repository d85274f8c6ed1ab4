/*
 * Deletes topics from projects through the main window and compares both the saved file and the
 * view with the expected lines. The selected text is matched against complete lines: a line equal
 * to it goes, and so does a section whose header is the selection in square brackets. Such a
 * section runs from its header through the next empty line or to the end of the file. The tests
 * also cover a selection that can't match, a missing selection and edits not yet saved.
 */
#include "editor/shell/frmhaupt.h"
#include "editordriver.h"
#include "editorwindowtest.h"
#include "helpcalllog.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QtTest>

using editor::frmHaupt;

using namespace editortest;

// Thema löschen (F7) through the main window, on projects opened from disk.
class TestThemaLoeschen : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void deletesBySelection_data();
    void deletesBySelection();
    void selectionOverALineBreakMatchesNothing();
    void nothingSelectedOpensItsTopic();
    void unsavedViewEditsAreKept();

private:
    QString project() const { return path("p.qrp"); }
};

namespace {

// The entry " Blank " has blanks around it while its header [Blank] has none, so entry and section
// can be matched separately. "Anhang" has a section but no entry.
const QByteArray rtfProject
    = crlf({"PAGELORN", "RTF", "Hilfe", "", "Start", " Blank ", "", "[Start]", "start.rtf", "",
            "[Anhang]", "anhang.rtf", "", "[Blank]", "blank.rtf", ""});

} // namespace

void TestThemaLoeschen::deletesBySelection_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("listed topic: entry and section")
        << rtfProject << "Start"
        << crlf({"PAGELORN", "RTF", "Hilfe", "", " Blank ", "", "[Anhang]", "anhang.rtf", "",
                 "[Blank]", "blank.rtf", ""});
    QTest::newRow("unlisted topic: its section only")
        << rtfProject << "Anhang"
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "Start", " Blank ", "", "[Start]", "start.rtf", "",
                 "[Blank]", "blank.rtf", ""});
    // The selection equals the header line itself, but no header reads "[[Anhang]]". One line
    // goes, and the section's path and empty line stay behind.
    QTest::newRow("name with brackets: the header line only")
        << rtfProject << "[Anhang]"
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "Start", " Blank ", "", "[Start]", "start.rtf", "",
                 "anhang.rtf", "", "[Blank]", "blank.rtf", ""});
    QTest::newRow("name with its blanks: the entry only")
        << rtfProject << " Blank "
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "Start", "", "[Start]", "start.rtf", "",
                 "[Anhang]", "anhang.rtf", "", "[Blank]", "blank.rtf", ""});
    QTest::newRow("name without its blanks: the section only")
        << rtfProject << "Blank"
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "Start", " Blank ", "", "[Start]", "start.rtf", "",
                 "[Anhang]", "anhang.rtf", ""});
    // The first two lines take 10 and 5 bytes with their line ends and "Hilfe" takes 7, so bytes
    // 15 to 21 are cut out. The help name has no protection from the match.
    QTest::newRow("help name: that line too")
        << rtfProject << "Hilfe" << rtfProject.mid(0, 15) + rtfProject.mid(22);
    QTest::newRow("part of a line: rewritten unchanged") << rtfProject << "Star" << rtfProject;
    // Both entries and both sections go; the two empty lines that follow the entries remain.
    QTest::newRow("two sections of one name")
        << crlf({"PAGELORN", "TXT", "H", "A", "A", "", "", "[A]", "eins", "", "[A]", "zwei", ""})
        << "A" << crlf({"PAGELORN", "TXT", "H", "", ""});
    // The section ends at the first empty line even when more of its text follows, so "eins" goes
    // and "zwei" stays without a header.
    QTest::newRow("TXT text with an empty line: the rest stays")
        << crlf({"PAGELORN", "TXT", "H", "A", "", "", "[A]", "eins", "", "zwei", ""}) << "A"
        << crlf({"PAGELORN", "TXT", "H", "", "", "zwei", ""});
    QTest::newRow("section at the end without its empty line")
        << QByteArray("PAGELORN\r\nRTF\r\nH\r\n\r\n\r\n[A]\r\na.rtf") << "A"
        << crlf({"PAGELORN", "RTF", "H", "", ""});
}

void TestThemaLoeschen::deletesBySelection()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, selection);
    QFETCH(QByteArray, expected);
    writeFile(project(), content);
    QVERIFY(oeffnen(window(), project()));
    themaLoeschen(window(), selection);
    QCOMPARE(fileBytes(project()), expected);
    auto *view = child<QPlainTextEdit>(window(), "RichTextBox");
    // The view shows no break for the final line end, so one is added before comparing. Reading
    // the expected bytes as Latin-1 is enough as long as the data rows stay ASCII.
    QCOMPARE(view->toPlainText() + "\n", QString::fromLatin1(expected).replace("\r\n", "\n"));
    QVERIFY(m_log.waitForCalls(0).isEmpty());
}

void TestThemaLoeschen::selectionOverALineBreakMatchesNothing()
{
    writeFile(project(), rtfProject);
    QVERIFY(oeffnen(window(), project()));
    auto *view = child<QPlainTextEdit>(window(), "RichTextBox");
    // "Start" and the line after it, selected across the line break.
    QTextCursor cursor = view->document()->find(QStringLiteral("Start"));
    // Keeping the anchor stretches the selection into the line " Blank ". The text then contains a
    // break, which no single line can equal, so the entry "Start" must survive.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    pressKey(window(), Qt::Key_F7);
    QCOMPARE(fileBytes(project()), rtfProject);
}

void TestThemaLoeschen::nothingSelectedOpensItsTopic()
{
    writeFile(project(), rtfProject);
    QVERIFY(oeffnen(window(), project()));
    // Opening a project leaves nothing selected, so the key must lead to the help topic and leave
    // the file as it was.
    pressKey(window(), Qt::Key_F7);
    QCOMPARE(m_log.waitForCalls(1),
             QStringList {HelpCallLog::expectedArgument("quirnal.pgl", "Kein Thema markiert")});
    QCOMPARE(fileBytes(project()), rtfProject);
}

// The deletion has to work on the text in the view, not on the file on disk: the changed help name
// "Neu" and the added line "Ende" are both saved along with it. "Ende" follows the section's
// closing empty line and is therefore not part of what is deleted.
void TestThemaLoeschen::unsavedViewEditsAreKept()
{
    writeFile(project(), crlf({"PAGELORN", "RTF", "H", "", "A", "", "[A]", "a.rtf", ""}));
    QVERIFY(oeffnen(window(), project()));
    auto *view = child<QPlainTextEdit>(window(), "RichTextBox");
    view->setPlainText(QStringLiteral("PAGELORN\nRTF\nNeu\n\nA\n\n[A]\na.rtf\n\nEnde"));
    themaLoeschen(window(), QStringLiteral("A"));
    QCOMPARE(fileBytes(project()), crlf({"PAGELORN", "RTF", "Neu", "", "", "Ende"}));
}

QTEST_MAIN(TestThemaLoeschen)
#include "tst_themaloeschen.moc"
