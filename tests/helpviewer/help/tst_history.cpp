/*
 * Checks the reader's way back and forward through the shown pages, and when two pages count as
 * the same topic. The tests build small pages with section, message and list, put them into a
 * fresh History and read the walk back through current, goBack and goForward. Two table tests
 * write a walk as a list of numbers, one with visits alone and one that mixes visits with browsing
 * in the contents or the index. What they pin down is when a page gets an entry of its own, when
 * it replaces the current one and when the pages ahead are dropped.
 */
#include "helpviewer/help/history.h"

#include <QtTest>

// Lets whole pages be a column type in knowsTheSameTopic_data.
Q_DECLARE_METATYPE(helpviewer::Page)

using helpviewer::History;
using helpviewer::Page;

namespace {

// The marks are optional because they do not make a different topic; tests pass them to see which
// visit's marks survive.
Page section(std::size_t number, const QStringList &highlighted = {})
{
    Page page;
    page.kind = Page::Kind::Section;
    page.section = number;
    page.highlighted = highlighted;
    return page;
}

// Takes heading and text separately, as a difference in either one makes another topic.
Page message(const QString &heading, const QString &text)
{
    Page page;
    page.kind = Page::Kind::Message;
    page.heading = heading;
    page.message = text;
    return page;
}

Page list(Page::Kind kind)
{
    Page page;
    page.kind = kind;
    return page;
}

// A step of a walk: visit a section (>= 0), go back (-1) or go forward (-2).
constexpr int back = -1;
// Both values are negative, so they cannot be mistaken for a section number, which starts at 0.
constexpr int forward = -2;

} // namespace

// Has no shared fixture: each test that needs a History makes its own, so the tests do not depend
// on their order.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void walks_data();
    void walks();
    void knowsTheSameTopic_data();
    void knowsTheSameTopic();
    void keepsTheNewMarksOfARevisitedTopic();
    void clearForgetsEverything();
    void keepsWhereTheReaderWas();
    void changedPagesKeepTheirPlaceInTheWalk();
    void browseIsOneStep_data();
    void browseIsOneStep();
    void unmarkedPageKeepsItsPlace();
};

// A walk's steps for the browses: rest on a section while browsing the contents (>= 0), the
// index (100 and more), visit one (1000 and more), go back or forward.
constexpr int indexBrowse = 100;
// The ranges must not overlap: 0 to 99 rests in the contents, 100 to 999 in the index, 1000 and up
// visits. So 104 rests on section 4 in the index, and 1003 visits section 3.
constexpr int visited = 1000;

void TestHistory::browseIsOneStep_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<int>>("backwards"); // the sections back to the start, current first

    // Each rest replaces the one before it, so 2 and 3 leave no entry and one step back from 4
    // leads to 1.
    QTest::newRow("rests of one browse") << QList<int> {visited + 1, 2, 3, 4} << QList<int> {4, 1};
    // The contents browse ends as 3 and the index browse as 5, each with one entry.
    QTest::newRow("a browse of another list is a step")
        << QList<int> {visited + 1, 2, 3, indexBrowse + 4, indexBrowse + 5} << QList<int> {5, 3, 1};
    // The visit to 3 makes the rest on 2 a lasting entry, and the rests 4 and 5 begin a new one.
    QTest::newRow("a visit ends the browse")
        << QList<int> {visited + 1, 2, visited + 3, 4, 5} << QList<int> {5, 3, 2, 1};
    // Visiting 2 while it is shown adds no entry but settles it, so the rest on 3 gets its own
    // instead of replacing it.
    QTest::newRow("the same topic visited ends the browse")
        << QList<int> {visited + 1, 2, visited + 2, 3} << QList<int> {3, 2, 1};
    // Going back from 3 leads to 2. The next rest drops 3 from the way forward and starts a new
    // entry, which 5 then takes over.
    QTest::newRow("back ends the browse")
        << QList<int> {visited + 1, visited + 2, 3, back, 4, 5} << QList<int> {5, 2, 1};
    // Resting again on the page the browse started from removes the browse's entry; otherwise 1
    // would stand in the walk twice in a row.
    QTest::newRow("back at the start of the browse drops its step")
        << QList<int> {visited + 1, 2, 3, 1} << QList<int> {1};
    QTest::newRow("and the browse goes on from there")
        << QList<int> {visited + 1, 2, 1, 3, 4} << QList<int> {4, 1};
    // Section 1 is already shown, so the browse gets its entry only with the rest on 2.
    QTest::newRow("a rest on the shown topic is no step")
        << QList<int> {visited + 1, 1, 2, 3} << QList<int> {3, 1};
}

void TestHistory::browseIsOneStep()
{
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, backwards);
    History history;
    for (const int step : steps) {
        // The order of these tests matters: the negative steps come first, then the highest range.
        // With the index range tested before the visits, 1003 would be read as section 903.
        if (step == back)
            history.goBack();
        else if (step == forward)
            history.goForward();
        else if (step >= visited)
            history.visit(section(static_cast<std::size_t>(step - visited)));
        else if (step >= indexBrowse)
            history.browse(section(static_cast<std::size_t>(step - indexBrowse)),
                           helpviewer::BrowsedList::Index);
        else
            history.browse(section(static_cast<std::size_t>(step)),
                           helpviewer::BrowsedList::Contents);
    }
    // The current page has to be taken before the first goBack, which already moves on; the loop
    // ends when goBack returns null at the start of the walk.
    QList<int> walk {static_cast<int>(history.current().section)};
    while (const Page *page = history.goBack())
        walk.append(static_cast<int>(page->section));
    QCOMPARE(walk, backwards);
}

void TestHistory::unmarkedPageKeepsItsPlace()
{
    History history;
    history.visit(section(1, {"alt"}));
    history.visit(section(2, {"alt"}));
    // Only the current entry loses its marks. Section 1 keeps "alt", and the marks of section 2
    // stay gone after a step back and forward.
    history.unmarkCurrentPage();
    QVERIFY(history.current().highlighted.isEmpty());
    QCOMPARE(history.goBack()->highlighted, QStringList {"alt"});
    QCOMPARE(history.goForward()->section, std::size_t(2));
    QVERIFY(history.current().highlighted.isEmpty());
}

// After the help was read anew: every page changed in place, the walk and position as they were.
void TestHistory::changedPagesKeepTheirPlaceInTheWalk()
{
    History history;
    history.visit(section(1));
    history.visit(section(2));
    history.visit(section(3));
    // Leaves the current page in the middle, so that the change is checked behind it, on it and
    // ahead of it.
    history.goBack();
    // The function may alter a page or replace it whole: section 1 becomes a message, while 2 and
    // 3 become 12 and 13.
    history.changePages([](Page &page) {
        if (page.section == 1)
            page = message(QStringLiteral("Thema nicht gefunden"), QStringLiteral("1"));
        else
            page.section += 10;
    });
    QCOMPARE(history.current().section, std::size_t(12));
    QVERIFY(history.canGoForward());
    QCOMPARE(history.goForward()->section, std::size_t(13));
    history.goBack();
    const Page *first = history.goBack();
    QCOMPARE(first->kind, Page::Kind::Message);
    QCOMPARE(first->message, QStringLiteral("1"));
    QVERIFY(!history.canGoBack());
}

void TestHistory::keepsWhereTheReaderWas()
{
    History history;
    history.rememberScrollPosition(5); // nothing to keep it for
    QVERIFY(history.isEmpty());
    history.visit(section(1));
    // The position goes to the current page, so it has to be stored before the next visit makes
    // another page current.
    history.rememberScrollPosition(120);
    history.visit(section(2));
    QCOMPARE(history.current().scrollPosition, 0);
    history.rememberScrollPosition(40);
    QCOMPARE(history.goBack()->scrollPosition, 120);
    QCOMPARE(history.goForward()->scrollPosition, 40);
    // The shown topic chosen anew starts at its top.
    history.visit(section(2));
    QCOMPARE(history.current().scrollPosition, 0);
}

void TestHistory::startsEmpty()
{
    History history;
    QVERIFY(history.isEmpty());
    QVERIFY(!history.canGoBack());
    QVERIFY(!history.canGoForward());
    // Null means that no step was possible; the loop in browseIsOneStep relies on it to stop.
    QCOMPARE(history.goBack(), nullptr);
    QCOMPARE(history.goForward(), nullptr);
}

void TestHistory::walks_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("canGoBack");
    QTest::addColumn<bool>("canGoForward");

    QTest::newRow("one page") << QList<int> {1} << 1 << false << false;
    QTest::newRow("pages in a row") << QList<int> {1, 2, 3} << 3 << true << false;
    QTest::newRow("back once") << QList<int> {1, 2, 3, back} << 2 << true << true;
    QTest::newRow("back to the start") << QList<int> {1, 2, 3, back, back} << 1 << false << true;
    // The third step back finds nothing before section 1 and changes nothing, so section 2 still
    // lies ahead.
    QTest::newRow("back beyond the start stays")
        << QList<int> {1, 2, back, back, back} << 1 << false << true;
    QTest::newRow("forward again")
        << QList<int> {1, 2, 3, back, back, forward} << 2 << true << true;
    QTest::newRow("forward beyond the end stays")
        << QList<int> {1, 2, back, forward, forward} << 2 << true << false;
    // Two steps back lead to 1; the visit to 4 then discards 2 and 3, leaving the walk 1, 4.
    QTest::newRow("a new page drops the way forward")
        << QList<int> {1, 2, 3, back, back, 4} << 4 << true << false;
    QTest::newRow("the shown topic again is no step")
        << QList<int> {1, 2, 2, 2} << 2 << true << false;
    // Visiting the page already shown must not discard section 2, which lies ahead.
    QTest::newRow("the shown topic again keeps the way forward")
        << QList<int> {1, 2, back, 1} << 1 << false << true;
    // A visit is compared with the current page only, so section 1 may stand in the walk twice.
    QTest::newRow("an earlier topic anew is a step") << QList<int> {1, 2, 1} << 1 << true << false;
}

void TestHistory::walks()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, current);
    History history;
    for (const int step : steps) {
        if (step == back)
            history.goBack();
        else if (step == forward)
            history.goForward();
        else
            history.visit(section(static_cast<std::size_t>(step)));
    }
    QCOMPARE(history.current().section, static_cast<std::size_t>(current));
    QTEST(history.canGoBack(), "canGoBack");
    QTEST(history.canGoForward(), "canGoForward");
}

void TestHistory::knowsTheSameTopic_data()
{
    QTest::addColumn<Page>("first");
    QTest::addColumn<Page>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("one section") << section(3) << section(3) << true;
    // Marks do not count, so a search hit in the shown topic adds no step.
    QTest::newRow("one section, other marks") << section(3) << section(3, {"Zug"}) << true;
    QTest::newRow("two sections") << section(3) << section(4) << false;
    // A bookmark leads to another place in the section and so makes another topic.
    Page atBookmark = section(3);
    atBookmark.bookmark = QStringLiteral("_Toc1");
    QTest::newRow("a section and a bookmark in it") << section(3) << atBookmark << false;
    QTest::newRow("contents twice")
        << list(Page::Kind::Contents) << list(Page::Kind::Contents) << true;
    QTest::newRow("contents and index")
        << list(Page::Kind::Contents) << list(Page::Kind::Index) << false;
    // The kinds differ, which settles it whatever the section number is.
    QTest::newRow("a section and the index") << section(0) << list(Page::Kind::Index) << false;
    QTest::newRow("one message") << message("Fehlt", "A") << message("Fehlt", "A") << true;
    QTest::newRow("messages of other texts")
        << message("Fehlt", "A") << message("Fehlt", "B") << false;
    QTest::newRow("messages of other headings")
        << message("Fehlt", "A") << message("Falsch", "A") << false;
}

void TestHistory::knowsTheSameTopic()
{
    QFETCH(Page, first);
    QFETCH(Page, second);
    // Asked both ways round, as the answer must not depend on which page is asked.
    QTEST(first.sameTopic(second), "same");
    QTEST(second.sameTopic(first), "same");
}

void TestHistory::keepsTheNewMarksOfARevisitedTopic()
{
    History history;
    history.visit(section(1, {"alt"}));
    // The second visit takes over the entry of the first: the marks change from "alt" to "neu",
    // and there is still nothing to go back to.
    history.visit(section(1, {"neu"}));
    QCOMPARE(history.current().highlighted, QStringList {"neu"});
    QVERIFY(!history.canGoBack());

    // A message is an entry like any other page and must come back with its text.
    history.visit(message("Thema nicht gefunden", "X"));
    history.visit(section(2));
    const Page *page = history.goBack();
    QVERIFY(page);
    QCOMPARE(page->kind, Page::Kind::Message);
    QCOMPARE(page->message, QStringLiteral("X"));
    page = history.goBack();
    QVERIFY(page);
    QCOMPARE(page->highlighted, QStringList {"neu"});
}

void TestHistory::clearForgetsEverything()
{
    History history;
    history.visit(section(1));
    history.visit(section(2));
    // Puts a page ahead of the current one, so that clear has a way forward to forget too.
    history.goBack();
    history.clear();
    QVERIFY(history.isEmpty());
    QVERIFY(!history.canGoBack());
    QVERIFY(!history.canGoForward());
    // The first visit after clear starts a new walk with nothing behind it.
    history.visit(section(5));
    QCOMPARE(history.current().section, std::size_t(5));
    QVERIFY(!history.canGoBack());
}

// Runs without an application object, as these tests need no event loop.
QTEST_APPLESS_MAIN(TestHistory)
#include "tst_history.moc"
