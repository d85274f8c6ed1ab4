/*
 * Checks that the page and the lists beside it (contents, index and search hits) stay in step, on
 * a small help of five entries. Arrow keys move a list's current entry at once, and the page
 * follows after a pause; a click, Enter, a link or a step in the history takes effect immediately,
 * and the contents and index then move to the page's topic. A test first opens the window on a
 * topic with openShown, and the helpers then look up widgets in that window by object name. Where
 * the number of page changes matters, a signal spy counts the pages written.
 */
#include "ansilines.h"
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/topicview.h"
#include "shownhelp.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::listTexts;

namespace {

// The tests rely on the details of this help. The titles before the first section are the
// contents, in this order, so "Drittens" is row 2. "Ohne Text" is listed but has no section,
// "Erstens" links to "Viertens", and "gesucht" stands once in each of the three other sections.
const QByteArray numberedHelp = crlf({"PAGELORN",
                                      "RTF",
                                      "Zählhilfe",
                                      "",
                                      "Erstens",
                                      "Zweitens",
                                      "Drittens",
                                      "Ohne Text",
                                      "Viertens",
                                      "",
                                      "[Erstens]",
                                      "{\\rtf1 Eins. Siehe {\\field{\\*\\fldinst HYPERLINK "
                                      "\"#Viertens\"}{\\fldrslt Vier}}.\\par}",
                                      "",
                                      "[Zweitens]",
                                      "{\\rtf1 Zwei, gesucht.\\par}",
                                      "",
                                      "[Drittens]",
                                      "{\\rtf1 Drei, gesucht.\\par}",
                                      "",
                                      "[Viertens]",
                                      "{\\rtf1 Vier, gesucht.\\par}",
                                      ""});

// Longer than the pause after which the page follows the list: for checking that nothing more
// happens, not for measuring anything.
constexpr int pastThePause = 700;

// Gives an empty string when the list has no current entry, as an invalid index has no data.
QString currentName(const QAbstractItemView *list)
{
    return list->currentIndex().data().toString();
}

// Qt keeps the current entry and the selection apart: a row can be current without being
// highlighted. The tests ask for both where the reader has to see the row.
bool currentIsSelected(const QAbstractItemView *list)
{
    return list->currentIndex().isValid()
        && list->selectionModel()->isSelected(list->currentIndex());
}

} // namespace

class TestListBrowsing : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

public:
    TestListBrowsing()
        : ShownHelpTest(QStringLiteral("zählen.pgl"), numberedHelp)
    { }

private slots:
    void pageFollowsTheArrowKeysAfterAPause_data();
    void pageFollowsTheArrowKeysAfterAPause();
    void clickAndEnterShowAtOnce();
    void listsFollowThePage();
    void aPendingMoveGivesWayToWhatTheReaderDidSince();
    void entryWithoutTextKeepsItsPlaceInTheList();
    void indexFilterWithoutMatchesSaysSo();
    void focusedListShowsItsCurrentRow();

private:
    QString pageText() const;
    // Needs a window opened by openShown and the object name of a list view in it. The name is
    // read as Latin-1, so this is for plain names; those with umlauts are looked up with
    // QStringLiteral.
    QListView *list(const char *name) const
    {
        return shownWindow().findChild<QListView *>(QLatin1String(name));
    }
    helpviewer::TopicView *topicView() const
    {
        return shownWindow().findChild<helpviewer::TopicView *>(QStringLiteral("txtThema"));
    }
};

// Trimmed, so that a line break left at the end by the closing paragraph does not matter in
// comparisons.
QString TestListBrowsing::pageText() const
{
    return topicView()->toPlainText().trimmed();
}

void TestListBrowsing::pageFollowsTheArrowKeysAfterAPause_data()
{
    QTest::addColumn<QString>("topic"); // shown at first
    QTest::addColumn<QString>("listName");
    QTest::addColumn<bool>("keysInTheFilter"); // the index's field steps through its list
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("rested"); // the entry the keys stop on
    QTest::addColumn<QString>("page");

    // Two steps down from "Erstens" pass "Zweitens" and stop on "Drittens".
    QTest::newRow("contents") << "Erstens"
                              << "lstInhalt" << false << 2 << "Drittens"
                              << "Drei, gesucht.";
    // Index: Drittens, Erstens, Ohne Text, Viertens, Zweitens.
    QTest::newRow("index") << "Index"
                           << "lstIndex" << false << 3 << "Viertens"
                           << "Vier, gesucht.";
    // Four steps from "Drittens", the first in the index, reach its last entry, passing "Ohne
    // Text" on the way. The focus stays in the field throughout.
    QTest::newRow("index, keys in its field") << "Index"
                                              << "lstIndex" << true << 4 << "Zweitens"
                                              << "Zwei, gesucht.";
}

void TestListBrowsing::pageFollowsTheArrowKeysAfterAPause()
{
    QFETCH(QString, topic);
    QFETCH(QString, listName);
    QFETCH(bool, keysInTheFilter);
    QFETCH(int, downs);
    QFETCH(QString, rested);
    QFETCH(QString, page);

    openShown(topic);
    // Kept for two checks: the page must not change while the keys are moving, and one step back
    // must return to it.
    const QString before = pageText();
    QListView *shown = list(qPrintable(listName));
    QWidget *keys = keysInTheFilter
        ? shownWindow().findChild<QLineEdit *>(QStringLiteral("txtStichwort"))
        : static_cast<QWidget *>(shown);
    keys->setFocus();
    // The steps are counted from a current row, so a list that has none yet is put on its first
    // entry.
    if (!keysInTheFilter && !shown->currentIndex().isValid())
        QTest::keyClick(keys, Qt::Key_Home);
    // Set up after the window is open, so that the page written on opening is not counted.
    QSignalSpy written(topicView(), &helpviewer::TopicView::pageWritten);

    // A held key: its repeats come faster than the pause.
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(keys, Qt::Key_Down);
    QCOMPARE(currentName(shown), rested);
    // The list has moved already, but the page must still be the old one.
    QCOMPARE(pageText(), before);
    QTRY_COMPARE(pageText(), page);
    // A single page was written: the entries passed on the way were never shown.
    QCOMPARE(written.size(), 1);
    QCOMPARE(currentName(shown), rested);
    QVERIFY(keys->hasFocus());

    // One step in the history, not one for each entry passed.
    QTest::qWait(pastThePause);
    QCOMPARE(written.size(), 1);
    shownWindow().findChild<QAction *>(QStringLiteral("cmdZurück"))->trigger();
    // If the passed entries had entered the history, one step back would end on one of them.
    QCOMPARE(pageText(), before);
}

void TestListBrowsing::clickAndEnterShowAtOnce()
{
    openShown(QStringLiteral("Erstens"));
    QListView *contents = list("lstInhalt");
    QSignalSpy written(topicView(), &helpviewer::TopicView::pageWritten);
    // Item views take mouse events in their viewport, and visualRect gives its coordinates there.
    // Row 2 is "Drittens".
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualRect(contents->model()->index(2, 0)).center());
    // Compared without waiting: the page has to be there when the click returns.
    QCOMPARE(pageText(), QStringLiteral("Drei, gesucht."));
    // Moving up to "Zweitens" starts the pause; Enter comes before it has ended.
    QTest::keyClick(contents, Qt::Key_Up);
    QTest::keyClick(contents, Qt::Key_Return);
    QCOMPARE(pageText(), QStringLiteral("Zwei, gesucht."));
    QTest::qWait(pastThePause);
    // Still the click and Enter: the move that was pending when Enter came must not write the page
    // a second time.
    QCOMPARE(written.size(), 2);
    QCOMPARE(currentName(contents), QStringLiteral("Zweitens"));

    // In the index's field the keys step through its list; Enter shows the entry at once.
    shownWindow().showTopic(QStringLiteral("Index"));
    auto *filter = shownWindow().findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    QVERIFY(filter->hasFocus());
    // Steps from "Drittens", which the index proposes, to "Erstens".
    QTest::keyClick(filter, Qt::Key_Down);
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(pageText(), QStringLiteral("Eins. Siehe Vier."));
    // The four pages are "Drittens", "Zweitens", the index page and "Erstens".
    QCOMPARE(written.size(), 4);
    QTest::qWait(pastThePause);
    QCOMPARE(written.size(), 4);
}

void TestListBrowsing::listsFollowThePage()
{
    HelpWindow &window = openShown(QStringLiteral("Erstens"));
    QListView *contents = list("lstInhalt");
    window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"))->setCurrentIndex(1);
    QListView *index = list("lstIndex");
    QCOMPARE(currentName(contents), QStringLiteral("Erstens"));

    // A link in the page.
    emit topicView()->anchorClicked(QUrl(QStringLiteral("#Viertens")));
    // Lists from two tabs are checked after each move, so the one whose tab is behind has to
    // follow as well.
    QCOMPARE(pageText(), QStringLiteral("Vier, gesucht."));
    QCOMPARE(currentName(contents), QStringLiteral("Viertens"));
    QVERIFY(currentIsSelected(contents));
    QCOMPARE(currentName(index), QStringLiteral("Viertens"));
    QVERIFY(currentIsSelected(index));

    // Back.
    window.findChild<QAction *>(QStringLiteral("cmdZurück"))->trigger();
    QCOMPARE(pageText(), QStringLiteral("Eins. Siehe Vier."));
    QCOMPARE(currentName(contents), QStringLiteral("Erstens"));
    QCOMPARE(currentName(index), QStringLiteral("Erstens"));

    // A topic the narrowed index does not list: none of its entries looks like the page's.
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    // The filter ignores case and leaves "Viertens" alone. Typing must not touch the history
    // either, or the step forward below would have nowhere to go.
    QTest::keyClicks(filter, "vier");
    QCOMPARE(index->model()->rowCount(), 1);
    window.findChild<QAction *>(QStringLiteral("cmdVorwärts"))->trigger();
    QCOMPARE(currentName(index), QStringLiteral("Viertens"));
    window.findChild<QAction *>(QStringLiteral("cmdZurück"))->trigger();
    // The selection is asked, not the current entry, since a list may keep a current row without
    // highlighting it.
    QVERIFY(index->selectionModel()->selectedIndexes().isEmpty());

    // The index page itself is no entry of the contents.
    window.showTopic(QStringLiteral("Index"));
    QVERIFY(contents->selectionModel()->selectedIndexes().isEmpty());
}

void TestListBrowsing::aPendingMoveGivesWayToWhatTheReaderDidSince()
{
    HelpWindow &window = openShown(QStringLiteral("Erstens"));
    QListView *contents = list("lstInhalt");
    contents->setFocus();
    // Moves to "Zweitens", which the page would show when the pause ends.
    QTest::keyClick(contents, Qt::Key_Down);
    // Before the pause ends the reader follows the link in the page instead.
    emit topicView()->anchorClicked(QUrl(QStringLiteral("#Viertens")));
    // Waits long enough for a move that was not dropped to replace the page of the link.
    QTest::qWait(pastThePause);
    QCOMPARE(pageText(), QStringLiteral("Vier, gesucht."));
    QCOMPARE(currentName(contents), QStringLiteral("Viertens"));

    // Or goes back.
    QTest::keyClick(contents, Qt::Key_Up);
    // The list stands on "Ohne Text" by now. One step back leads from "Viertens" to "Erstens", as
    // "Zweitens" was never shown and so is not in the history.
    window.findChild<QAction *>(QStringLiteral("cmdZurück"))->trigger();
    QTest::qWait(pastThePause);
    QCOMPARE(pageText(), QStringLiteral("Eins. Siehe Vier."));
    QCOMPARE(currentName(contents), QStringLiteral("Erstens"));
}

void TestListBrowsing::entryWithoutTextKeepsItsPlaceInTheList()
{
    openShown(QStringLiteral("Drittens"));
    QListView *contents = list("lstInhalt");
    contents->setFocus();
    QTest::keyClick(contents, Qt::Key_Down);
    // The title has no section, so the page shows the notice that the topic was not found. The
    // list must not lose its row over that.
    QTRY_VERIFY(pageText().startsWith(QStringLiteral("Thema nicht gefunden")));
    QCOMPARE(currentName(contents), QStringLiteral("Ohne Text"));
    QVERIFY(currentIsSelected(contents));
    // The step starts from "Ohne Text"; had the list jumped elsewhere or lost its current entry,
    // it would not end on "Viertens".
    QTest::keyClick(contents, Qt::Key_Down);
    QTRY_COMPARE(pageText(), QStringLiteral("Vier, gesucht."));
    QCOMPARE(currentName(contents), QStringLiteral("Viertens"));
}

void TestListBrowsing::indexFilterWithoutMatchesSaysSo()
{
    HelpWindow &window = openShown(QStringLiteral("Index"));
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    auto *noMatch = window.findChild<QLabel *>(QStringLiteral("lblKeinEintrag"));
    QVERIFY(noMatch);
    QVERIFY(!noMatch->isVisible());
    // The index page is no entry: the list keeps the entry the field proposes for Enter.
    QCOMPARE(currentName(list("lstIndex")), QStringLiteral("Drittens"));
    QVERIFY(currentIsSelected(list("lstIndex")));
    QTest::keyClicks(filter, "xyz");
    QCOMPARE(list("lstIndex")->model()->rowCount(), 0);
    QVERIFY(noMatch->isVisible());
    QCOMPARE(noMatch->text(), QStringLiteral("Kein Eintrag enthält „xyz“."));
    // "xy" matches nothing either, so the label stays and has to quote the shortened text.
    QTest::keyClick(filter, Qt::Key_Backspace);
    QCOMPARE(noMatch->text(), QStringLiteral("Kein Eintrag enthält „xy“."));
    QTest::keyClick(filter, Qt::Key_Backspace);
    QVERIFY(!noMatch->isVisible());
    // "x" stands in "Ohne Text" alone, so the label gives way to a list of one entry.
    QCOMPARE(listTexts(list("lstIndex")), QStringList {"Ohne Text"});
    filter->clear();
    QVERIFY(!noMatch->isVisible());
    QCOMPARE(list("lstIndex")->model()->rowCount(), 5);
    QTest::keyClicks(filter, "zwei");
    QVERIFY(!noMatch->isVisible());
    // The remaining entry becomes the current one, the one that Enter would show.
    QCOMPARE(currentName(list("lstIndex")), QStringLiteral("Zweitens"));
}

void TestListBrowsing::focusedListShowsItsCurrentRow()
{
    HelpWindow &window = openShown(QStringLiteral("Inhalt"));
    QListView *contents = list("lstInhalt");
    QVERIFY(contents->hasFocus());
    QCOMPARE(currentName(contents), QStringLiteral("Erstens"));
    QVERIFY(currentIsSelected(contents));
    // Also when the contents are asked for while the list has the focus already.
    QTest::keyClick(contents, Qt::Key_End);
    // Shows "Viertens", the last entry, while the list keeps the focus. The action that follows
    // therefore brings no change of focus that could make the row visible.
    QTest::keyClick(contents, Qt::Key_Return);
    window.findChild<QAction *>(QStringLiteral("cmdInhalt"))->trigger();
    QVERIFY(contents->hasFocus());
    QVERIFY(currentIsSelected(contents));

    // The hits of a search, reached with Tab from the field.
    window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"))->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    query->setFocus();
    QTest::keyClicks(query, "gesucht");
    QTest::keyClick(query, Qt::Key_Return);
    auto *hits = window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    // The word stands in "Zweitens", "Drittens" and "Viertens", but not in "Erstens".
    QCOMPARE(hits->topLevelItemCount(), 3);
    // Takes away the highlight but leaves the current row, so the focus that comes next has to
    // select it again.
    hits->clearSelection();
    hits->setFocus();
    QVERIFY(currentIsSelected(hits));
    // The page follows the hits as it follows the other lists, the searched word marked.
    const QHash<QString, QString> pages {{"Zweitens", "Zwei, gesucht."},
                                         {"Drittens", "Drei, gesucht."},
                                         {"Viertens", "Vier, gesucht."}};
    // The order of the hits is not assumed: titles are read from the list, and the expected page
    // is looked up by title.
    const QString first = hits->currentItem()->text(0);
    QSignalSpy written(topicView(), &helpviewer::TopicView::pageWritten);
    QTest::keyClick(hits, Qt::Key_Down);
    QTRY_COMPARE(written.size(), 1);
    const QString second = hits->currentItem()->text(0);
    // Makes sure that the key really moved on, and did not just have the same hit written again.
    QVERIFY(second != first);
    QCOMPARE(pageText(), pages.value(second));
    // One mark, as the searched word occurs once on each of these pages.
    QCOMPARE(topicView()->extraSelections().size(), 1);
}

QTEST_MAIN(TestListBrowsing)
#include "tst_listbrowsing.moc"
