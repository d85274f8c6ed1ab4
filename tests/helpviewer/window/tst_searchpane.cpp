// The search tab: hits listed with the line of the best hit, marked in the shown topic, found as
// the reader types, and told when there are none.

#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/searchpane.h"
#include "shownhelp.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::clickRow;
using helpwindowtest::pageText;

// Each test opens its own window on the topic "Zug", types into the search field and reads the
// outcome from three places: the hit list, the result label and the topic's extra selections. A
// search is started by the button, by Return or by a pause in typing. After the first two the
// checks follow directly, so the hits must be there when the click or key press returns.
class TestSearchPane : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void searchFindsAndHighlights();
    void searchTellsNoHits();
    void searchesAsTheReaderTypes();
};

void TestSearchPane::searchFindsAndHighlights()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    tabs->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    // Typed in lower case, yet the hits below are "Rohstoff": case must not matter.
    QTest::keyClicks(query, "rohstoff");
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdSuchen")), Qt::LeftButton);

    auto *hits = window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    QCOMPARE(hits->topLevelItemCount(), 2);
    QCOMPARE(hits->topLevelItem(0)->text(0), QStringLiteral("Öl"));
    // Under the name, the line of the best hit with the hits marked.
    QCOMPARE(hits->topLevelItem(0)->data(0, helpviewer::SearchPane::contextRole).toString(),
             QStringLiteral("Öl ist ein Rohstoff. Rohstoff, Rohstoff."));
    // Each point is a range in the context line, x its start and y its length. "Öl ist ein " has
    // 11 characters, so the first mark is (11, 8); the full stop or comma and the space after each
    // word put the next ones at 21 and 31.
    QCOMPARE(hits->topLevelItem(0)->data(0, helpviewer::SearchPane::marksRole).toList(),
             (QVariantList {QPoint(11, 8), QPoint(21, 8), QPoint(31, 8)}));
    QCOMPARE(hits->topLevelItem(1)->text(0), QStringLiteral("Ober"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblSuchergebnis"))->text(),
             QStringLiteral("2 Themen gefunden."));

    // Row 0 is "Öl", whose three marks in the context line must come back as three selections in
    // the topic.
    clickRow(hits, hits->model()->index(0, 0));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("Öl ist")));
    const auto marked = text->extraSelections();
    QCOMPARE(marked.size(), 3);
    for (const auto &selection : marked)
        QCOMPARE(selection.cursor.selectedText(), QStringLiteral("Rohstoff"));

    // A word only in a body, with an umlaut typed in capitals.
    query->clear();
    // The capital umlaut is sent as the text of a key event without a key code; keyClicks types
    // the plain letters after it. The query "Über" must then match "über" in the body.
    QTest::sendKeyEvent(QTest::Click, query, Qt::Key_unknown, QStringLiteral("Ü"), {});
    QTest::keyClicks(query, "ber");
    QTest::keyClick(query, Qt::Key_Return);
    QCOMPARE(hits->topLevelItemCount(), 1);
    QCOMPARE(hits->topLevelItem(0)->text(0), QStringLiteral("Versteckt"));
    clickRow(hits, hits->model()->index(0, 0));
    QCOMPARE(text->extraSelections().size(), 1);
    QCOMPARE(text->extraSelections().first().cursor.selectedText(), QStringLiteral("über"));

    // Leaving the search for the contents takes the marks away.
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    // The contents tab has to be in front before its list can be clicked.
    tabs->setCurrentIndex(0);
    clickRow(contents, contents->model()->index(0, 0));
    QVERIFY(text->extraSelections().isEmpty());
}

void TestSearchPane::searchTellsNoHits()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"))->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    // The leading and the doubled space are deliberate: the message below quotes the query as
    // "Mammut Panzer", with single spaces.
    QTest::keyClicks(query, " Mammut  Panzer");
    QTest::keyClick(query, Qt::Key_Return);
    QCOMPARE(window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"))->topLevelItemCount(), 0);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblSuchergebnis"))->text(),
             QStringLiteral("Kein Thema enthält „Mammut Panzer“."));
    // A search without hits leaves the shown topic as it was.
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
}

void TestSearchPane::searchesAsTheReaderTypes()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"))->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    auto *hits = window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    auto *result = window.findChild<QLabel *>(QStringLiteral("lblSuchergebnis"));
    // Another word form, without Enter: found once the typing pauses.
    QTest::keyClicks(query, "Rohstoffe");
    // Nothing here starts the search, so the check has to keep the event loop running until the
    // pause has passed. The label is then compared without waiting and must change together with
    // the list.
    QTRY_COMPARE(hits->topLevelItemCount(), 2);
    QCOMPARE(result->text(), QStringLiteral("2 Themen gefunden."));

    // A query without hits empties the list at once.
    query->clear();
    QTest::keyClicks(query, "Mammut");
    // Return searches without waiting for the pause. The list still held two rows from the query
    // before, so a count of 0 shows that old hits are removed.
    QTest::keyClick(query, Qt::Key_Return);
    QCOMPARE(hits->topLevelItemCount(), 0);
    QCOMPARE(result->text(), QStringLiteral("Kein Thema enthält „Mammut“."));
}

QTEST_MAIN(TestSearchPane)
#include "tst_searchpane.moc"
