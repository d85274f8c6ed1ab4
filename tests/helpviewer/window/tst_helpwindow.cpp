// The help window as a whole: what it tells when a file or topic is wrong, the topic shown and
// marked in the contents, the contents page, the way back and forward, and a topic handed over
// by a second start.

#include "helpviewer/window/helpwindow.h"
#include "shownhelp.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::clickRow;
using helpwindowtest::listTexts;
using helpwindowtest::pageText;
using helpwindowtest::windowTestHelp;

// Many checks go by row in the contents list: 0 Zug, 1 Öl, 2 " Ober ", 3 Affe, 4 Ärger, 5
// Verwaist. Changing the order in windowTestHelp means changing these numbers, and the count of
// Tab presses, throughout the tests.
class TestHelpWindow : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void tellsWhatWentWrong_data();
    void tellsWhatWentWrong();
    void showsTopicFormattedAndMarksIt();
    void showsContents();
    void goesBackAndForwardWithKeys();
    void readsWithTheKeyboard();
    void handedOverTopicComesFromTheRebuiltFile();
};

// Rows whose file can be read expect the title of the help in the window title; the others expect
// the bare "Hilfe", as there is no title to take. A "%1" in a message stands for the path, which
// is known only when the test runs.
void TestHelpWindow::tellsWhatWentWrong_data()
{
    QTest::addColumn<QString>("fileName"); // empty: no file is written
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    QTest::newRow("missing topic")
        << "k.pgl" << windowTestHelp() << "Gibt es nicht"
        << QStringLiteral("Thema nicht gefunden\n\nDas Thema „Gibt es nicht“ gibt es in dieser "
                          "Hilfe nicht. Wählen Sie links ein Thema aus dem Inhalt oder dem Index, "
                          "oder suchen Sie nach einem Stichwort.")
        << "Kordex-Hilfe";
    // Such a name must end in the usual message, with its letters shown as they were asked and not
    // replaced.
    QTest::newRow("topic that cannot be written in the code page")
        << "k.pgl" << windowTestHelp() << QStringLiteral("Łódź")
        << QStringLiteral("Thema nicht gefunden\n\nDas Thema „Łódź“ gibt es in dieser Hilfe "
                          "nicht. Wählen Sie links ein Thema aus dem Inhalt oder dem Index, oder "
                          "suchen Sie nach einem Stichwort.")
        << "Kordex-Hilfe";
    QTest::newRow("missing file")
        << "" << QByteArray() << "Inhalt"
        << QStringLiteral("Hilfedatei nicht gefunden\n\nDie Hilfedatei „%1“ gibt es nicht. Sie "
                          "gehört in denselben Ordner wie das Programm, das diese Hilfe "
                          "aufgerufen hat.")
        << "Hilfe";
    // The first line has the right word in small letters, so it shows that the case of this word
    // counts.
    QTest::newRow("not a help file")
        << "k.pgl" << QByteArray("pagelorn\r\nRTF\r\n") << "Inhalt"
        << QStringLiteral("Keine Hilfedatei\n\nDie Datei „%1“ ist keine Hilfedatei: Ihre erste "
                          "Zeile lautet nicht „PAGELORN“.")
        << "Hilfe";
    // An empty file has no first line to compare, and is told of with the same message as a wrong
    // one.
    QTest::newRow("empty file") << "k.pgl" << QByteArray() << "Info"
                                << QStringLiteral("Keine Hilfedatei\n\nDie Datei „%1“ ist keine "
                                                  "Hilfedatei: Ihre erste Zeile lautet nicht "
                                                  "„PAGELORN“.")
                                << "Hilfe";
    QTest::newRow("folder instead of a file")
        << "." << QByteArray() << "Inhalt"
        << QStringLiteral("Hilfedatei nicht lesbar\n\nDie Hilfedatei „%1“ kann nicht gelesen "
                          "werden.")
        << "Hilfe";
}

void TestHelpWindow::tellsWhatWentWrong()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, topic);
    QFETCH(QString, message);
    // This name is not written by the test, so it serves as the path when the row gives no file
    // name.
    QString path = filePath(QStringLiteral("fehlt.pgl"));
    if (fileName == ".")
        path = folderPath();
    else if (!fileName.isEmpty())
        path = writeFile(fileName, content);

    // Built here and not with openShown, because each row needs a path of its own, including one
    // to a folder.
    HelpWindow window;
    window.openHelp(path, topic);
    window.show();
    // QString::arg prints a warning when a text has no place marker, and the rows about topics
    // have none.
    if (message.contains(QStringLiteral("%1")))
        message = message.arg(QDir::toNativeSeparators(path));
    QCOMPARE(pageText(window), message);
    QTEST(window.windowTitle(), "title");
    auto *back = window.findChild<QAction *>(QStringLiteral("cmdZurück"));
    // The message is the first page of the window, so there is nothing before it to go back to.
    QVERIFY(!back->isEnabled());
}

void TestHelpWindow::showsTopicFormattedAndMarksIt()
{
    HelpWindow &window = openShown(QStringLiteral("Öl"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Öl – Kordex-Hilfe"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Öl ist ein Rohstoff. Rohstoff, Rohstoff.\n"));
    // The first piece of the first paragraph: its size shows that the formatting reached the page
    // and not just the words.
    const QTextCharFormat format = text->document()->begin().begin().fragment().charFormat();
    QCOMPARE(format.fontPointSize(), 16.0);

    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    QCOMPARE(contents->currentIndex().data().toString(), QStringLiteral("Öl"));
    // In Qt the current row and the selected row are separate things, and the mark is complete
    // only with both.
    QVERIFY(contents->selectionModel()->isSelected(contents->currentIndex()));

    // A listed name with blanks leads to its trimmed header; choosing it marks it.
    clickRow(contents, contents->model()->index(2, 0));
    QCOMPARE(pageText(window), QStringLiteral("Der Ober bringt den Rohstoff."));
    QCOMPARE(contents->currentIndex().row(), 2);
    QCOMPARE(window.windowTitle(), QStringLiteral("Ober – Kordex-Hilfe"));

    // A listed topic without a section tells so instead of showing the last one.
    clickRow(contents, contents->model()->index(5, 0));
    QVERIFY(pageText(window).startsWith(QStringLiteral("Thema nicht gefunden")));
    QVERIFY(pageText(window).contains(QStringLiteral("„Verwaist“")));
    // With no topic shown, the title falls back to that of the help alone.
    QCOMPARE(window.windowTitle(), QStringLiteral("Kordex-Hilfe"));
    QCOMPARE(contents->currentIndex().row(), 5); // the keys go on from the chosen entry

    // A topic missing from the contents is shown, and nothing is marked.
    window.openHelp(helpPath(), QStringLiteral("Versteckt"));
    QCOMPARE(pageText(window), QStringLiteral("Nur über die Suche: Geheimgang."));
    // The row chosen before, Verwaist, must lose its mark, since it does not belong to this page.
    QVERIFY(!contents->currentIndex().isValid());
}

void TestHelpWindow::showsContents()
{
    HelpWindow &window = openShown(QStringLiteral("Inhalt"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    QCOMPARE(tabs->currentIndex(), 0);
    // The page gives the names as the file lists them, so the blanks around Ober are kept here
    // although its section is found without them.
    QCOMPARE(pageText(window),
             QStringLiteral("Kordex-Hilfe\nZug\nÖl\n Ober \nAffe\nÄrger\nVerwaist"));
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    QCOMPARE(listTexts(contents),
             (QStringList {"Zug", QStringLiteral("Öl"), " Ober ", "Affe", QStringLiteral("Ärger"),
                           "Verwaist"}));
    // No topic is shown; the focused list shows the row its keys start from.
    QVERIFY(contents->hasFocus());
    QCOMPARE(contents->currentIndex().row(), 0);
    // Exactly one row is selected, and it is the current one.
    QCOMPARE(contents->selectionModel()->selectedIndexes(),
             QModelIndexList {contents->currentIndex()});

    // The page's entries are links, reached with Tab and followed with Enter.
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    text->setFocus();
    // The first Tab reaches Zug and the second Öl. The focus must stay in the text, so Tab goes
    // from link to link there.
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Tab);
    QVERIFY(text->hasFocus());
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(pageText(window).startsWith(QStringLiteral("Öl ist")));
    // Returns to the contents page, which the click below needs.
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);

    // Paragraph 0 is the title, so Affe, in row 3 of the list, is paragraph 4 here. One character
    // further the position lies within the word.
    QTextCursor onAffe(text->document()->findBlockByNumber(4));
    onAffe.movePosition(QTextCursor::NextCharacter);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(onAffe).center());
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
    QCOMPARE(contents->currentIndex().row(), 3);

    clickRow(contents, contents->model()->index(0, 0));
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
}

void TestHelpWindow::goesBackAndForwardWithKeys()
{
    // The way taken is Zug, Affe, Ärger, then back to Zug and forward to Affe. Choosing Öl there
    // puts it in the place of Ärger.
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    auto *back = window.findChild<QAction *>(QStringLiteral("cmdZurück"));
    auto *forward = window.findChild<QAction *>(QStringLiteral("cmdVorwärts"));
    QVERIFY(!back->isEnabled());
    clickRow(contents, contents->model()->index(3, 0)); // Affe
    clickRow(contents, contents->model()->index(4, 0)); // Ärger
    QCOMPARE(pageText(window), QStringLiteral("Viel Ärger."));

    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
    QCOMPARE(contents->currentIndex().row(), 3);
    // Sent to the list and not to the text, so the keys must work in either.
    QTest::keyClick(contents, Qt::Key_Left, Qt::AltModifier);
    // The section of Zug ends with \par, which leaves an empty last paragraph and so the line
    // break.
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    QVERIFY(!back->isEnabled());
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier); // nothing further back
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
    // Ärger still lies ahead at this point, which gives the check after the next choice its
    // meaning.
    QVERIFY(forward->isEnabled());

    // A new choice drops the way forward.
    clickRow(contents, contents->model()->index(1, 0)); // Öl
    QVERIFY(!forward->isEnabled());
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    QVERIFY(pageText(window).startsWith(QStringLiteral("Öl ist")));
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    // One step back from Öl is Affe, the page on which it was chosen.
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));

    // The mouse's back and forward buttons over the text do the same.
    QTest::mouseClick(text->viewport(), Qt::BackButton);
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    QTest::mouseClick(text->viewport(), Qt::ForwardButton);
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
}

void TestHelpWindow::readsWithTheKeyboard()
{
    HelpWindow &window = openShown(QStringLiteral("Lang"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    QScrollBar *scrollBar = text->verticalScrollBar();
    QTest::keyClick(text, Qt::Key_PageDown);
    QTest::keyClick(text, Qt::Key_PageDown);
    const int whereTheReaderWas = scrollBar->value();
    // A position other than 0 is needed, or returning to the top would look the same as returning
    // to the place.
    QVERIFY(whereTheReaderWas > 0);

    // Back and Forward return to where the reader was on each page.
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    clickRow(contents, contents->model()->index(0, 0)); // Zug
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(pageText(window).startsWith(QStringLiteral("Absatz")));
    QCOMPARE(scrollBar->value(), whereTheReaderWas);
    // Moves Lang to its end before it is left a second time, so the position kept for it must be
    // the new one and not the one from before.
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));

    // Backspace goes back too, to the end of the page where the reader left it.
    QTest::keyClick(text, Qt::Key_Backspace);
    QVERIFY(pageText(window).startsWith(QStringLiteral("Absatz")));
    // The end of the page, and no longer the position two pages down that was checked above.
    QCOMPARE(scrollBar->value(), scrollBar->maximum());

    // The tabs have access keys; in a field Backspace edits, and Esc returns to the topic.
    QTest::keyClick(text, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    filter->setFocus();
    QTest::keyClicks(filter, "ob");
    // In the text this key goes back; here it takes the last letter, so "ob" becomes "o" and the
    // page stays.
    QTest::keyClick(filter, Qt::Key_Backspace);
    QCOMPARE(filter->text(), QStringLiteral("o"));
    QVERIFY(pageText(window).startsWith(QStringLiteral("Absatz")));
    QTest::keyClick(filter, Qt::Key_Escape);
    QVERIFY(text->hasFocus());
    QTest::keyClick(text, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    query->setFocus();
    // The search field gives the focus back in the same way as the index filter.
    QTest::keyClick(query, Qt::Key_Escape);
    QVERIFY(text->hasFocus());
    QTest::keyClick(text, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 0);

    // Ctrl+W closes the window.
    QTest::keyClick(text, Qt::Key_W, Qt::ControlModifier);
    // Closing hides the window but does not destroy it, so it can still be asked.
    QVERIFY(!window.isVisible());
}

void TestHelpWindow::handedOverTopicComesFromTheRebuiltFile()
{
    // Affe is opened first so that the history has a step before the topics handed over.
    HelpWindow &window = openShown(QStringLiteral("Affe"));
    window.showHandedOverTopic(QStringLiteral("Zug"));
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    QByteArray rebuilt = windowTestHelp();
    // Replaces the section byte for byte; \'e4 is the RTF spelling of ä, so the new page reads
    // "Der Zug hält."
    rebuilt.replace("{\\rtf1 Der \\b Zug\\b0  f\\'e4hrt.\\par}", "{\\rtf1 Der Zug h\\'e4lt.\\par}");
    // QByteArray::replace changes nothing when the text is not found. This check tells at once if
    // the wording in windowTestHelp has moved on.
    QVERIFY(rebuilt != windowTestHelp());
    helpwindowtest::writeHelpFile(helpPath(), rebuilt);
    // Zug is already shown, yet handing it over again must bring the new text. There is no waiting
    // before the comparison, so the call itself has to read the file.
    window.showHandedOverTopic(QStringLiteral("Zug"));
    QCOMPARE(pageText(window), QStringLiteral("Der Zug hält.\n"));
    // The way back is kept.
    window.findChild<QAction *>(QStringLiteral("cmdZurück"))->trigger();
    // A single Back reaches Affe, so handing over Zug twice left just one step in the history.
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
