/*
 * Checks the partial reload of the view at three levels. lineChanges is tested alone, by applying
 * its result to the old lines. ViewText is tested on a bare text widget, where its own record of
 * the text must keep up with every kind of edit listed. The editor window is tested by adding and
 * deleting topics in a project file and comparing the view with an expected text and with the file
 * read anew. Marks set on the lines before the change show whether any of them survived it.
 */
#include "editor/projectfiles/projecttext.h"
#include "editor/shell/frmhaupt.h"
#include "editor/shell/viewtext.h"
#include "editordriver.h"
#include "editorwindowtest.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using editor::frmHaupt;

using namespace editortest;

// After a topic is added or deleted the view shows the rewritten file as a fresh load would,
// although only the lines that differ are replaced: same text, cursor at the start, scrolled
// to the top, nothing to undo.
class TestViewReload : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void lineChangesTurnOldIntoNew_data();
    void lineChangesTurnOldIntoNew();
    void editsInTheViewAreFollowed_data();
    void editsInTheViewAreFollowed();

    void deletingShowsTheFile_data();
    void deletingShowsTheFile();
    void addingShowsTheFile_data();
    void addingShowsTheFile();
    void reloadScrollsToTheTopWithTheCursorAtTheStart();
    void typingAfterAReloadIsSavedAndUndoneAlone();

private:
    QString project() const { return path("p.qrp"); }
    QString shown() const
    {
        // The raw text keeps characters such as no-break spaces, which toPlainText would turn into
        // plain ones, so differences in them are not hidden.
        return view()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }
    // What loading the view from the project file gives.
    QString fileAsShown() const
    {
        // The view passed on points into these bytes, so they need a name to live until the text
        // has been made. Passing the size keeps any zero byte from ending the text early.
        const QByteArray bytes = fileBytes(project());
        return editor::textFromBytes(
            std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    void verifyLeftAsLoaded();
    // Every line of the view marked, to tell afterwards whether the view was replaced whole.
    void markLines();
    int markedLines() const;
};

namespace {

// Empty parts are kept, so each comma is a line break: "a,," gives the lines "a", "" and "".
QStringList linesOf(const char *text)
{
    return QString::fromUtf8(text).split(u',');
}

// The changes applied to the old lines, from the last one back.
QStringList applied(QStringList lines, const std::vector<editor::LineChange> &changes,
                    const QStringList &newLines)
{
    // The positions in a change count lines of the old text. Going backwards leaves the lines
    // before a change unmoved, so the positions still to be used stay right. This relies on the
    // changes being in ascending order.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        lines.remove(change->oldFirst, change->oldCount);
        // Each line goes in at the same place and pushes the earlier ones down, so the last new
        // line has to go first. For "a,b,c" with oldFirst 1, oldCount 0, newFirst 1 and newCount
        // 1, the "x" of "a,x,b,c" lands before "b".
        for (qsizetype i = change->newCount - 1; i >= 0; --i)
            lines.insert(change->oldFirst, newLines.at(change->newFirst + i));
    }
    return lines;
}

// The result only points into the strings of the list, which must outlive it and stay unchanged.
std::vector<QStringView> views(const QStringList &lines)
{
    return {lines.begin(), lines.end()};
}

QByteArray manyLines(const char *prefix, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += prefix + QByteArray::number(i) + "\r\n";
    return bytes;
}

} // namespace

void TestViewReload::lineChangesTurnOldIntoNew_data()
{
    QTest::addColumn<QStringList>("oldLines");
    QTest::addColumn<QStringList>("newLines");
    QTest::addColumn<int>("maxChanges");
    QTest::addColumn<int>("changeCount");
    QTest::newRow("equal") << linesOf("a,b,c") << linesOf("a,b,c") << 1000 << 0;
    QTest::newRow("one line inserted") << linesOf("a,b,c") << linesOf("a,x,b,c") << 1000 << 1;
    QTest::newRow("first line replaced") << linesOf("a,b,c") << linesOf("x,b,c") << 1000 << 1;
    QTest::newRow("last line removed") << linesOf("a,b,c") << linesOf("a,b") << 1000 << 1;
    QTest::newRow("all replaced") << linesOf("a,b") << linesOf("x") << 1000 << 1;
    // "N" goes in after the list's "A", and three lines for the section go in at the end. The
    // lines between are common to both texts, so two changes are expected.
    QTest::newRow("entry in the list, section at the end")
        << linesOf("P,R,H,,A,,[A],a,") << linesOf("P,R,H,,A,N,,[A],a,,[N],n,") << 1000 << 2;
    QTest::newRow("entry and section deleted apart")
        << linesOf("P,R,H,,A,B,,[A],a,,[B],b,") << linesOf("P,R,H,,B,,[B],b,") << 1000 << 2;
    // Blank lines match each other in many ways. Three changes are enough: one blank less before
    // "x", one more between "x" and "y", and "z" at the end.
    QTest::newRow("repeated lines") << linesOf(",,x,,,y,,") << linesOf(",x,,,,y,,,z") << 1000 << 3;
    // Removing "1", "2" and "3" one by one takes three changes, but two are allowed. What lies
    // between the common "a" and "d" is then replaced at once: "1,b,2,c,3" by "b,c".
    QTest::newRow("more changes than allowed: one change between the common ends")
        << linesOf("a,1,b,2,c,3,d") << linesOf("a,b,c,d") << 2 << 1;
}

void TestViewReload::lineChangesTurnOldIntoNew()
{
    QFETCH(QStringList, oldLines);
    QFETCH(QStringList, newLines);
    QFETCH(int, maxChanges);
    QFETCH(int, changeCount);
    const auto changes = editor::lineChanges(views(oldLines), views(newLines), maxChanges);
    // One change replacing everything would pass this comparison too. The count below it makes
    // sure that lines in common are left out of the changes.
    QCOMPARE(applied(oldLines, changes, newLines), newLines);
    QCOMPARE(int(changes.size()), changeCount);
}

namespace {

enum class Edit {
    Typing,
    Enter,
    ShiftEnter,
    BackspaceJoiningLines,
    TypingOverASelectionAcrossLines,
    TypingOverOneCharacter,
    Pasting,
    UndoAndRedo,
    SetByCode,
    UpdatedThenTyping
};

// Only paragraph separators become newlines. The line separator that Shift+Enter inserts stays as
// it is, so the two texts compared must agree on it.
QString withNewlines(QString text)
{
    return text.replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace

void TestViewReload::editsInTheViewAreFollowed_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("typing") << Edit::Typing;
    QTest::newRow("Enter") << Edit::Enter;
    QTest::newRow("Shift+Enter") << Edit::ShiftEnter;
    QTest::newRow("Backspace joining two lines") << Edit::BackspaceJoiningLines;
    QTest::newRow("typing over a selection across lines") << Edit::TypingOverASelectionAcrossLines;
    QTest::newRow("typing over one character") << Edit::TypingOverOneCharacter;
    QTest::newRow("pasting lines") << Edit::Pasting;
    QTest::newRow("undo and redo") << Edit::UndoAndRedo;
    QTest::newRow("text set by code") << Edit::SetByCode;
    QTest::newRow("typing after an update") << Edit::UpdatedThenTyping;
}

void TestViewReload::editsInTheViewAreFollowed()
{
    QFETCH(Edit, edit);
    QPlainTextEdit plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    plain.activateWindow();
    plain.setFocus();
    // Declared after the widget it is given, so it is destroyed first.
    editor::ViewText viewText(&plain);
    viewText.load(QStringLiteral("eins\nzwei\ndrei"));
    QTextCursor cursor = plain.textCursor();
    // A block is a line here. In "eins\nzwei\ndrei" the second block starts at position 5, so
    // moveTo(1, 2) gives position 7, between "zw" and "ei". The cursor is a copy and has no effect
    // on the widget until it is set again.
    const auto moveTo = [&](int block, int column) {
        cursor.setPosition(plain.document()->findBlockByNumber(block).position() + column);
        plain.setTextCursor(cursor);
    };
    switch (edit) {
    case Edit::Typing:
        moveTo(1, 2);
        QTest::keyClicks(&plain, QStringLiteral("ab"));
        break;
    case Edit::Enter:
        moveTo(1, 2);
        QTest::keyClick(&plain, Qt::Key_Return);
        break;
    case Edit::ShiftEnter:
        moveTo(2, 1);
        QTest::keyClick(&plain, Qt::Key_Return, Qt::ShiftModifier);
        break;
    case Edit::BackspaceJoiningLines:
        moveTo(2, 0);
        QTest::keyClick(&plain, Qt::Key_Backspace);
        break;
    case Edit::TypingOverASelectionAcrossLines:
        // The selection runs from "ns" over all of "zwei" to the "d" of "drei". Typing over it
        // leaves the single line "eixrei", a removal across lines and an insertion in one step.
        moveTo(0, 2);
        cursor.setPosition(plain.document()->findBlockByNumber(2).position() + 1,
                           QTextCursor::KeepAnchor);
        plain.setTextCursor(cursor);
        QTest::keyClicks(&plain, QStringLiteral("x"));
        break;
    case Edit::TypingOverOneCharacter:
        // "zwei" becomes "zxei". The text keeps its length, so the edit cannot be noticed by
        // comparing lengths.
        moveTo(1, 1);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        plain.setTextCursor(cursor);
        QTest::keyClicks(&plain, QStringLiteral("x"));
        break;
    case Edit::Pasting:
        moveTo(1, 0);
        // The mixed line ends are deliberate: CR LF must count as one line break, as LF does. The
        // last "neu" joins the line that was there, giving "neuzwei".
        plain.insertPlainText(QStringLiteral("neu\nneu\r\nneu"));
        break;
    case Edit::UndoAndRedo:
        moveTo(0, 0);
        QTest::keyClicks(&plain, QStringLiteral("ab"));
        QTest::keyClick(&plain, Qt::Key_Return);
        plain.undo();
        // Compared here as well, because the check after the switch sees only the final state. The
        // redo further down leaves typed text in place, which that check needs.
        QCOMPARE(withNewlines(viewText.text()), withNewlines(plain.document()->toRawText()));
        plain.undo();
        plain.redo();
        break;
    case Edit::SetByCode:
        plain.setPlainText(QStringLiteral("ganz\nanders"));
        break;
    case Edit::UpdatedThenTyping:
        // The edit follows an update that added a line, so "drei" is now block 3. A record still
        // holding the lines as first loaded would put the new text in the wrong place.
        viewText.update(QStringLiteral("eins\nneu\nzwei\ndrei"));
        moveTo(3, 4);
        QTest::keyClick(&plain, Qt::Key_Return);
        QTest::keyClicks(&plain, QStringLiteral("vier"));
        break;
    }
    // An edit that never reached the widget would leave both texts equal and pass the comparison
    // below, so the text must first be shown to have changed.
    QVERIFY(plain.document()->toRawText() != QStringLiteral("eins\u2029zwei\u2029drei"));
    QCOMPARE(withNewlines(viewText.text()), withNewlines(plain.document()->toRawText()));
}

void TestViewReload::verifyLeftAsLoaded()
{
    QCOMPARE(shown(), fileAsShown());
    QVERIFY(!view()->document()->isUndoAvailable());
    QVERIFY(!view()->document()->isRedoAvailable());
    QCOMPARE(view()->textCursor().position(), 0);
    QVERIFY(!view()->textCursor().hasSelection());
    // Undo in the view brings nothing of the text before back.
    const QString before = shown();
    view()->setFocus();
    pressKey(window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), before);
}

void TestViewReload::markLines()
{
    // The state belongs to the block, not to its text, and setting it adds nothing to undo.
    for (QTextBlock block = view()->document()->begin(); block.isValid(); block = block.next())
        block.setUserState(1);
}

int TestViewReload::markedLines() const
{
    int marked = 0;
    // A new block has the state -1, so lines inserted after the marking are not counted.
    for (QTextBlock block = view()->document()->begin(); block.isValid(); block = block.next())
        marked += block.userState() == 1 ? 1 : 0;
    return marked;
}

void TestViewReload::deletingShowsTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("typed"); // the view's text set before the deletion, if any
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("expected"); // the view afterwards
    const QString lf(QChar(0x240A));
    const QByteArray withLf = "PAGELORN\r\nRTF\r\nH\r\n\r\nA\r\nx\ny\r\n\r\n[A]\r\na.rtf\r\n\r\n"
                              "[B]\r\nb\nc.rtf\r\n\r\n";
    // The lone LF lies within a line of a file with CR LF line ends. The view shows it as a
    // symbol, so "x" and "y" stay on one line there. Lines of this kind stand next to the removed
    // ones on both sides.
    QTest::newRow("lone LF around the change stays its symbol")
        << withLf << QString() << "A"
        << "PAGELORN\nRTF\nH\n\nx" + lf + "y\n\n[B]\nb" + lf + "c.rtf\n";
    QTest::newRow("first line removed")
        << withLf << QString() << "PAGELORN"
        << "RTF\nH\n\nA\nx" + lf + "y\n\n[A]\na.rtf\n\n[B]\nb" + lf + "c.rtf\n";
    QTest::newRow("section at the end: the file gets shorter")
        << crlf({"PAGELORN", "RTF", "H", "", "", "[A]", "a.rtf", "", "[B]", "b.rtf"}) << QString()
        << "B"
        << "PAGELORN\nRTF\nH\n\n\n[A]\na.rtf\n";
    // Both lines "K" go, so the old and new texts share neither their first line nor the old last
    // one, and only the middle can be kept.
    QTest::newRow("first and last line")
        << crlf({"PAGELORN", "RTF", "H", ""}) << "K\nPAGELORN\nRTF\nH\n\nK"
        << "K"
        << "PAGELORN\nRTF\nH\n";
    // Even an empty document has one block. The check for marked lines expects that block to be
    // one from before the deletion.
    QTest::newRow("the file becomes empty") << crlf({"PAGELORN", "RTF", "H", ""}) << "X\nX\nX"
                                            << "X"
                                            << "";
    QByteArray alternating;
    for (int i = 0; i < 1200; ++i)
        alternating += "Z\r\nZeile " + QByteArray::number(i) + "\r\n";
    QByteArray without;
    for (int i = 0; i < 1200; ++i)
        without += "Zeile " + QByteArray::number(i) + "\n";
    // The 1200 lines "Z" each stand between lines that stay, so removing them one by one takes
    // 1200 changes. The text must come out right all the same, with some marked lines kept. The
    // last newline is cut off because the view does not show the file's final line end as a
    // further line.
    QTest::newRow("more changes than are searched for")
        << crlf({"PAGELORN", "RTF"}) + alternating << QString() << "Z"
        << "PAGELORN\nRTF\n" + QString::fromLatin1(without.chopped(1));
}

void TestViewReload::deletingShowsTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, typed);
    QFETCH(QString, selection);
    QFETCH(QString, expected);
    writeFile(project(), content);
    QVERIFY(oeffnen(window(), project()));
    // The deletion works on the text in the view, not on the file's: in the row with only "X"
    // lines the file ends up empty, although four lines were written to it.
    if (!typed.isEmpty())
        view()->setPlainText(typed);
    // Opening the project and setting the text both make new blocks, so the marks can only be set
    // after them.
    markLines();
    themaLoeschen(window(), selection);
    QCOMPARE(shown(), expected);
    // The expected text alone would not show that the file was rewritten to match, so the view is
    // also compared with the file read again.
    verifyLeftAsLoaded();
    // Lines in common with the view before stayed where they were.
    QVERIFY(markedLines() > 0);
}

void TestViewReload::addingShowsTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("expected");
    const QString lf(QChar(0x240A));
    const QByteArray rtf = crlf({"PAGELORN", "RTF", "H", "", "A", "", "[A]", "a.rtf", ""});
    QTest::newRow("RTF, listed: the entry and the section")
        << rtf << "n.rtf" << true << "PAGELORN\nRTF\nH\n\nA\nN\n\n[A]\na.rtf\n\n[N]\nn.rtf\n";
    QTest::newRow("RTF, a path holding the line-feed symbol")
        << rtf << "n" + lf + "m.rtf" << false
        << "PAGELORN\nRTF\nH\n\nA\n\n[A]\na.rtf\n\n[N]\nn" + lf + "m.rtf\n";
    // Cutting four bytes takes away the blank line and the line end of "a.rtf". The new section
    // must still start on a line of its own, with no blank line before it.
    QTest::newRow("RTF, after a last line without its line end")
        << rtf.chopped(4) << "n.rtf" << false
        << "PAGELORN\nRTF\nH\n\nA\n\n[A]\na.rtf\n[N]\nn.rtf\n";
    // The entry goes directly after "A", before the two blank lines that end the list, and both
    // lines of the body follow the section's heading.
    QTest::newRow("TXT, two lines of text")
        << crlf({"PAGELORN", "TXT", "H", "A", "", "", "[A]", "a", ""}) << "eins\nzwei" << true
        << "PAGELORN\nTXT\nH\nA\nN\n\n\n[A]\na\n\n[N]\neins\nzwei\n";
}

void TestViewReload::addingShowsTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, body);
    QFETCH(bool, listed);
    QFETCH(QString, expected);
    writeFile(project(), content);
    QVERIFY(oeffnen(window(), project()));
    markLines();
    QVERIFY(themaHinzufuegen(window(), QStringLiteral("N"), body, listed));
    QCOMPARE(shown(), expected);
    verifyLeftAsLoaded();
    QVERIFY(markedLines() > 0);
}

void TestViewReload::reloadScrollsToTheTopWithTheCursorAtTheStart()
{
    const QByteArray head = crlf({"PAGELORN", "RTF", "H", "", "A", ""});
    // The 300 lines make the view scroll downwards and the line of 500 characters makes it scroll
    // sideways. Both stay after the deletion, so the scroll bars cannot return to 0 merely because
    // the text has become small.
    const QByteArray wide(500, 'w');
    writeFile(project(),
              head + manyLines("Zeile ", 300) + wide + "\r\n" + crlf({"[A]", "a.rtf", ""}));
    QVERIFY(oeffnen(window(), project()));
    QCOMPARE(view()->verticalScrollBar()->value(), 0);
    QCOMPARE(view()->horizontalScrollBar()->value(), 0);
    view()->moveCursor(QTextCursor::End);
    view()->horizontalScrollBar()->setValue(view()->horizontalScrollBar()->maximum());
    // Unless both scroll bars have left 0 here, finding them at 0 after the deletion would prove
    // nothing.
    QVERIFY(view()->verticalScrollBar()->value() > 0);
    QVERIFY(view()->horizontalScrollBar()->value() > 0);
    themaLoeschen(window(), QStringLiteral("A"));
    QCOMPARE(shown(), fileAsShown());
    QCOMPARE(view()->verticalScrollBar()->value(), 0);
    QCOMPARE(view()->horizontalScrollBar()->value(), 0);
    QCOMPARE(view()->textCursor().position(), 0);
}

void TestViewReload::typingAfterAReloadIsSavedAndUndoneAlone()
{
    writeFile(project(), crlf({"PAGELORN", "RTF", "H", "", "A", "", "[A]", "a.rtf", ""}));
    QVERIFY(oeffnen(window(), project()));
    themaLoeschen(window(), QStringLiteral("A"));
    // Kept to compare with the view after the undo, which must return to this text and not to the
    // one before the deletion.
    const QString afterDeletion = shown();
    view()->setFocus();
    view()->moveCursor(QTextCursor::End);
    typeText(view(), QStringLiteral("Neu"));
    pressKey(window(), Qt::Key_F5);
    // "Neu" was typed on the empty last line, so it takes that line's place in the file. Saving
    // writes a line end after it that the view does not show.
    QCOMPARE(fileBytes(project()), crlf({"PAGELORN", "RTF", "H", "", "Neu"}));
    // Saving must not take away the undo of the typing. One undo removes the whole word and leaves
    // the deletion as it is.
    pressKey(window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), afterDeletion);
    pressKey(window(), Qt::Key_F5);
    QCOMPARE(fileBytes(project()), crlf({"PAGELORN", "RTF", "H", "", ""}));
}

QTEST_MAIN(TestViewReload)
#include "tst_viewreload.moc"
