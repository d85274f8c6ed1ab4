// The topic pane as the reader meets it in the window: plain text topics, zoom, copying, the
// keys that scroll it, and links to topics, to bookmarks and out to the desktop.

#include "ansilines.h"
#include "common/qt/links.h"
#include "helpviewer/window/helpwindow.h"
#include "shownhelp.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::clickRow;
using helpwindowtest::pageText;

namespace {

// A link as the RTF reader writes one for a HYPERLINK field, added to the shown topic.
void appendLink(QTextBrowser *text, const QString &label, const QString &address)
{
    // This cursor is made on the document, not taken from the browser, so the reader's own cursor
    // and selection stay as they were.
    QTextCursor cursor(text->document());
    cursor.movePosition(QTextCursor::End);
    // A paragraph of its own keeps the label apart from the topic's last line, so that clickText
    // finds and hits nothing but the link.
    cursor.insertBlock();
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(address);
    cursor.insertText(label, link);
}

// Clicks the first place where the label occurs, searching from the top of the document. The
// cursor is set one character into the match, so the click falls between its first and second
// letters, inside the link and not on its edge. cursorRect() counts in viewport coordinates, which
// is why the viewport gets the click. Nothing is scrolled here: the label must already be in view.
// A label not found fails the test but ends only this helper, and the caller goes on.
void clickText(QTextBrowser *text, const QString &label)
{
    QTextCursor found = text->document()->find(label);
    QVERIFY(!found.isNull());
    found.setPosition(found.selectionStart() + 1);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(found).center());
}

} // namespace

// Qt Test runs the private slots as test functions in the order declared, and calls a slot ending
// in _data first to get the rows for its namesake. Most of the checks go through what the reader
// would use, the keys, the mouse and the text on the page.
class TestTopicView : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void showsTxtTopicAsPlainText();
    void zoomsWithKeys();
    void copiesSelectedText();
    void keysScrollTheTopicWithoutATextCursor();
    void followsLinks_data();
    void followsLinks();
    void followsJumpsAsWordProcessorsWriteThem();
    void followsLinksToBookmarksInTheTopic();
};

void TestTopicView::showsTxtTopicAsPlainText()
{
    // The braces and \b would be formatting in RTF and must come out here letter for letter.
    // "[Strg+S]" stands in brackets too, but not alone on its line, so it must not start a topic.
    // "[Ende]" does start one: the page stops before it, without the empty line in between.
    const QByteArray txtHelp
        = crlf({"PAGELORN", "TXT", "Editor", "Neu", "", "", "[Neu]", "Ein {\\b neues} Projekt:", "",
                "\tSpeichern [Strg+S]", "", "[Ende]", "x", ""});
    HelpWindow &window = openShown(QStringLiteral("Neu"), txtHelp);
    QCOMPARE(window.windowTitle(), QStringLiteral("Neu – Editor"));
    // Under its name as its title, as an RTF topic under the heading its author wrote.
    QCOMPARE(pageText(window),
             QStringLiteral("Neu\n\nEin {\\b neues} Projekt:\n\n\tSpeichern [Strg+S]"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    // The title is read from the first block and the body from the last. Sizes are compared only
    // with each other, so the test holds for whatever base size the viewer gives plain text.
    const QTextCharFormat title = text->document()->begin().begin().fragment().charFormat();
    const QTextCharFormat body = text->document()->lastBlock().begin().fragment().charFormat();
    QCOMPARE(title.fontWeight(), int(QFont::Bold));
    QVERIFY(title.fontPointSize() > body.fontPointSize());
    QCOMPARE(body.fontWeight(), int(QFont::Normal));
    QVERIFY(text->hasFocus());
}

void TestTopicView::zoomsWithKeys()
{
    HelpWindow &window = openShown(QStringLiteral("Öl"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    // Reads the size from the document at each call, so it can be used again after zooming and
    // after another topic has replaced the page.
    const auto firstSize = [text] {
        return text->document()->begin().begin().fragment().charFormat().fontPointSize();
    };
    QCOMPARE(firstSize(), 16.0);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.zoomFactor(), 1.1);
    QCOMPARE(firstSize(), 16.0 * 1.1);
    // One step up and three down, from 1.1 to 1.2 and then by way of 1.1 and 1.0 to 0.9. The 16
    // point heading is then 14.4 points, worked out from its original size and not from the size
    // last shown.
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window.zoomFactor(), 0.9);
    QCOMPARE(firstSize(), 16.0 * 0.9);
    // The zoom stays while moving on.
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    clickRow(contents, contents->model()->index(0, 0));
    // The first topic in the contents starts with 12 point text, so at the zoom kept from before
    // it must measure 10.8.
    QCOMPARE(firstSize(), 12.0 * 0.9);
}

void TestTopicView::copiesSelectedText()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    auto *copy = window.findChild<QAction *>(QStringLiteral("cmdKopieren"));
    // With nothing selected there is nothing to copy, so the action starts out disabled; selecting
    // all enables it.
    QVERIFY(!copy->isEnabled());
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    // The line break at the end belongs to the topic, whose text ends in an empty paragraph.
    // followsLinks() expects the same text on the page.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Der Zug fährt.\n"));
    // Emptied again so that the text left by Ctrl+C cannot pass for the result of the action.
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Der Zug fährt.\n"));
}

void TestTopicView::keysScrollTheTopicWithoutATextCursor()
{
    HelpWindow &window = openShown(QStringLiteral("Lang"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QVERIFY(text->hasFocus());
    QScrollBar *scrollBar = text->verticalScrollBar();
    // The topic must be longer than the pane, or every key would leave the bar at 0 and the checks
    // below would say nothing.
    QVERIFY(scrollBar->maximum() > 0);
    QCOMPARE(scrollBar->value(), 0);

    // Each press moves the page at once, not an invisible cursor towards the bottom edge.
    QTest::keyClick(text, Qt::Key_Down);
    // Taken as the measure of one step, since the height of a line depends on the font.
    const int oneLine = scrollBar->value();
    QVERIFY(oneLine > 0);
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(scrollBar->value() > oneLine);
    QTest::keyClick(text, Qt::Key_PageDown);
    // Two presses of Down account for about two steps. If one moves 20 pixels, Page Down has to
    // end beyond 40, more than a further key press that did nothing would show.
    QVERIFY(scrollBar->value() > 2 * oneLine);
    QTest::keyClick(text, Qt::Key_End);
    QCOMPARE(scrollBar->value(), scrollBar->maximum());
    QTest::keyClick(text, Qt::Key_Home);
    QCOMPARE(scrollBar->value(), 0);

    // After the wheel, a key goes on from where the reader is, not from the top.
    scrollBar->setValue(scrollBar->maximum() / 2);
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(scrollBar->value() > scrollBar->maximum() / 2);
}

void TestTopicView::followsLinks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("page"); // empty: the topic stays
    QTest::addColumn<QString>("opened"); // what the desktop is asked to open

    // Each row gives the link's address and the two outcomes to tell apart. A topic jump names a
    // page and opens nothing, a web or mail address opens itself and leaves the page, and a
    // refused address does neither.
    QTest::newRow("jump to a topic") << "#Affe"
                                     << "Ein Affe."
                                     << "";
    QTest::newRow("jump to a topic with an umlaut")
        << QStringLiteral("#Ärger") << QStringLiteral("Viel Ärger.") << "";
    QTest::newRow("jump to a topic missing from the contents")
        << "#Versteckt" << QStringLiteral("Nur über die Suche: Geheimgang.") << "";
    // The notice is a page like any other here, so this row also expects Back to lead from it to
    // the topic with the link.
    QTest::newRow("jump to a topic the file does not have")
        << "#Gibt es nicht"
        << QStringLiteral("Thema nicht gefunden\n\nDas Thema „Gibt es nicht“ gibt es in dieser "
                          "Hilfe nicht. Wählen Sie links ein Thema aus dem Inhalt oder dem Index, "
                          "oder suchen Sie nach einem Stichwort.")
        << "";
    // The query after the question mark must reach the desktop unchanged.
    QTest::newRow("web address") << "https://example.org/kordex?seite=2"
                                 << ""
                                 << "https://example.org/kordex?seite=2";
    QTest::newRow("plain web address") << "http://example.org/"
                                       << ""
                                       << "http://example.org/";
    QTest::newRow("mail address") << "mailto:hilfe@example.org"
                                  << ""
                                  << "mailto:hilfe@example.org";
    QTest::newRow("local file is never opened") << "file:///etc/passwd"
                                                << ""
                                                << "";
    QTest::newRow("other schemes are never opened") << "ftp://example.org/x"
                                                    << ""
                                                    << "";
}

void TestTopicView::followsLinks()
{
    QFETCH(QString, address);
    QFETCH(QString, page);
    // Collects each address handed to the desktop, so no browser or mail program starts during the
    // test.
    QStringList desktop;
    common::setLinkOpenerForTesting([&desktop](const QString &link) { desktop << link; });
    // A failed check returns from the function early, and the guard puts the opener back even
    // then. Being declared after the list, it is also destroyed before it, so the opener never
    // outlives the list it writes to.
    const auto restore = qScopeGuard([] { common::setLinkOpenerForTesting({}); });

    HelpWindow &window = openShown(QStringLiteral("Zug"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    appendLink(text, QStringLiteral("Verweis"), address);
    // Taken after the link was added, so that the comparison below sees only what the click
    // changed.
    const QString before = pageText(window);
    clickText(text, QStringLiteral("Verweis"));

    QFETCH(QString, opened);
    // Checked for each row, jumps included: a jump must ask the desktop for nothing, and a web
    // address must be opened exactly once.
    QCOMPARE(desktop, opened.isEmpty() ? QStringList() : QStringList {opened});
    if (page.isEmpty()) {
        QCOMPARE(pageText(window), before);
        // A link that leaves the topic in place must not add a step to the history either.
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("cmdZurück"))->isEnabled());
        return;
    }
    // A jump is a step in the history: Back returns to the topic that held the link.
    QCOMPARE(pageText(window), page);
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    // The added label is missing from the expected text, because Back loads the topic anew from
    // the help file and the link was only in the shown document.
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
}

void TestTopicView::followsJumpsAsWordProcessorsWriteThem()
{
    HelpWindow &window = openShown(QStringLiteral("Verweise"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    clickText(text, QStringLiteral("Ärger-Verweis"));
    QCOMPARE(pageText(window), QStringLiteral("Viel Ärger."));
    // The second link stands in the same topic as the first, so the test has to go back before it
    // can click it.
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    clickText(text, QStringLiteral("Textmarken-Verweis"));
    // The bookmark lies in another topic, and the link must bring up that topic's page.
    QCOMPARE(pageText(window), QStringLiteral("Nur über die Suche: Geheimgang."));
}

// Word's table of contents and cross references in a long topic: the link scrolls to its
// bookmark, and the topic stays. Back returns to where the reader was, Forward to the bookmark.
void TestTopicView::followsLinksToBookmarksInTheTopic()
{
    HelpWindow &window = openShown(QStringLiteral("Gliederung"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QScrollBar *scrollBar = text->verticalScrollBar();
    const QString before = pageText(window);
    QCOMPARE(scrollBar->value(), 0);
    clickText(text, QStringLiteral("Zum Schluss"));
    QCOMPARE(pageText(window), before);
    const int atBookmark = scrollBar->value();
    QVERIFY(atBookmark > 0);
    // Going to the bookmark must leave nothing selected, or Copy would be enabled.
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("cmdKopieren"))->isEnabled());
    // True when the place just after the found words lies wholly inside the visible part of the
    // page. It is worked out at each call, so it serves both after the click and after Forward.
    const auto endShown = [text] {
        const QTextCursor end = text->document()->find(QStringLiteral("Schluss."));
        return text->viewport()->rect().contains(text->cursorRect(end));
    };
    QVERIFY(endShown());

    // Both ends of this history step are the same topic with the same text, so only the scroll
    // position can show that Back and Forward worked.
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pageText(window), before);
    QCOMPARE(scrollBar->value(), 0);
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(scrollBar->value(), atBookmark);
    QVERIFY(endShown());
}

QTEST_MAIN(TestTopicView)
#include "tst_topicview.moc"
