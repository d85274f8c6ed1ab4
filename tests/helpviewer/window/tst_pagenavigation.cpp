/*
 * Drives PageNavigation directly and checks what it leaves behind in the history, the text view
 * and its pageShown signal. For each test, init writes and reads a help file and builds a fresh
 * view, tabs and navigation around one shared history. The navigation itself starts without a
 * help, so a test that needs topics first calls setHelp. The tests then move by topic, row,
 * bookmark or back and forward, and compare the current history page and the scroll bar.
 */
#include "helpviewer/help/history.h"
#include "helpviewer/help/loadedhelp.h"
#include "helpviewer/window/navigationtabs.h"
#include "helpviewer/window/pagenavigation.h"
#include "helpviewer/window/topicview.h"
#include "shownhelp.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using helpviewer::BrowsedList;
using helpviewer::History;
using helpviewer::LoadedHelp;
using helpviewer::NavigationTabs;
using helpviewer::Page;
using helpviewer::PageNavigation;
using helpviewer::TopicView;

// Lets a QVariant hold a Page, so that the argument recorded by QSignalSpy can be read back with
// value<Page>(). The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(helpviewer::Page)

// The way through the pages without the window: the history, the topic view and the tabs it is
// handed, and the help it is given.
class TestPageNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutHelpOnlyMessagesAreShown();
    void browsingTheContentsIsOneStep();
    void shownPlaceKeepsWhereTheReaderIs();
    void bookmarkIsAStepOnTheSamePage();
    void listedEntryFollowsTheShownList();

private:
    QString shownTopic() const;
    int contentsRow(const QString &name) const;

    QTemporaryDir m_folder;
    std::unique_ptr<LoadedHelp> m_help;
    // A plain member that lives through all tests, which is why init clears it.
    History m_history;
    std::unique_ptr<TopicView> m_text;
    std::unique_ptr<NavigationTabs> m_tabs;
    std::unique_ptr<PageNavigation> m_navigation;
};

void TestPageNavigation::init()
{
    const QString path = m_folder.filePath(QStringLiteral("hilfe.txt"));
    helpwindowtest::writeHelpFile(path, helpwindowtest::windowTestHelp());
    LoadedHelp::Reading reading = LoadedHelp::read(path);
    // A failed check in init makes Qt Test skip the test function, so no test runs with a null
    // m_help.
    QVERIFY(reading.help);
    m_help = std::move(reading.help);
    m_history.clear();
    m_text = std::make_unique<TopicView>();
    // Small and really shown, so that the text is laid out and a long topic has something to
    // scroll.
    m_text->resize(400, 300);
    m_text->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_text.get()));
    m_tabs = std::make_unique<NavigationTabs>();
    // The tabs get a bare pointer; m_help stays the owner.
    m_tabs->setHelp(m_help.get());
    m_navigation = std::make_unique<PageNavigation>(m_history, *m_text, *m_tabs);
}

// Takes things down in the reverse order of init: the navigation was built on the view and the
// tabs, and the help whose pointer was handed out goes last.
void TestPageNavigation::cleanup()
{
    m_navigation.reset();
    m_tabs.reset();
    m_text.reset();
    m_help.reset();
}

QString TestPageNavigation::shownTopic() const
{
    return m_history.isEmpty() ? QString() : m_history.current().topic;
}

int TestPageNavigation::contentsRow(const QString &name) const
{
    // A name that is not among the entries gives -1, not a failure here.
    return static_cast<int>(m_help->entries().indexOf(name));
}

void TestPageNavigation::withoutHelpOnlyMessagesAreShown()
{
    // The tabs already have the help at this point, but the navigation does not, and that is what
    // counts: three requests leave no history and no signal.
    QSignalSpy shown(m_navigation.get(), &PageNavigation::pageShown);
    m_navigation->showTopic(QStringLiteral("Zug"));
    m_navigation->showContentsEntry(0);
    m_navigation->showSection(0, {});
    QVERIFY(m_history.isEmpty());
    QCOMPARE(shown.count(), 0);

    m_navigation->showMessage(QStringLiteral("Hilfe fehlt"), QStringLiteral("Keine Datei."));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(m_history.current().kind, Page::Kind::Message);
    QVERIFY(m_text->toPlainText().contains(QStringLiteral("Keine Datei.")));
    QVERIFY(!m_navigation->shownPlace()); // no help: no place to come back to in it
}

void TestPageNavigation::browsingTheContentsIsOneStep()
{
    m_navigation->setHelp(m_help.get());
    m_navigation->showTopic(QStringLiteral("Zug"));
    // Two entries rested on in turn make one step: Affe takes the place of Öl, so the history
    // holds Zug and Affe, and going back from Affe leads straight to Zug.
    for (const QString &name : {QStringLiteral("Öl"), QStringLiteral("Affe")})
        m_navigation->showRestedEntry(contentsRow(name), BrowsedList::Contents);
    QCOMPARE(shownTopic(), QStringLiteral("Affe"));

    m_navigation->goBack();
    QCOMPARE(shownTopic(), QStringLiteral("Zug"));
    QVERIFY(!m_history.canGoBack());
    m_navigation->goForward();
    QCOMPARE(shownTopic(), QStringLiteral("Affe"));
}

void TestPageNavigation::shownPlaceKeepsWhereTheReaderIs()
{
    m_navigation->setHelp(m_help.get());
    m_navigation->showTopic(QStringLiteral("Lang"));
    QScrollBar *scrollBar = m_text->verticalScrollBar();
    // A scroll bar clamps its value to its maximum, so without this room the 100 set next would
    // not be kept.
    QVERIFY(scrollBar->maximum() > 100);
    scrollBar->setValue(100);

    const std::optional<Page> place = m_navigation->shownPlace();
    QVERIFY(place);
    QCOMPARE(place->topic, QStringLiteral("Lang"));
    QCOMPARE(place->scrollPosition, 100);

    // Back returns to it as far down as it was left.
    m_navigation->showTopic(QStringLiteral("Zug"));
    QCOMPARE(scrollBar->value(), 0);
    m_navigation->goBack();
    QCOMPARE(shownTopic(), QStringLiteral("Lang"));
    QCOMPARE(scrollBar->value(), 100);
}

void TestPageNavigation::bookmarkIsAStepOnTheSamePage()
{
    m_navigation->setHelp(m_help.get());
    m_navigation->showTopic(QStringLiteral("Gliederung"));
    // Created after the topic is shown, so the count below covers the jump to the bookmark alone.
    QSignalSpy shown(m_navigation.get(), &PageNavigation::pageShown);
    m_navigation->showBookmark(QStringLiteral("_Toc1"));

    QCOMPARE(shown.count(), 1);
    const Page page = shown.at(0).at(0).value<Page>();
    QCOMPARE(page.topic, QStringLiteral("Gliederung"));
    QCOMPARE(page.bookmark, QStringLiteral("_Toc1"));
    QVERIFY(m_text->verticalScrollBar()->value() > 0);

    m_navigation->goBack();
    QCOMPARE(shownTopic(), QStringLiteral("Gliederung"));
    // The step before had the same topic but no bookmark, so the bookmark and the scroll position
    // tell the two steps apart, not the topic.
    QVERIFY(m_history.current().bookmark.isEmpty());
    QCOMPARE(m_text->verticalScrollBar()->value(), 0);
}

// A link of the contents page leads by a contents row, of the index page by an item of the index.
void TestPageNavigation::listedEntryFollowsTheShownList()
{
    m_navigation->setHelp(m_help.get());
    m_navigation->showTopic(QStringLiteral("Inhalt"));
    // The number means a row of whichever list page is shown, so Inhalt has to be shown first;
    // after Index the same call takes an index position.
    m_navigation->chooseListedEntry(contentsRow(QStringLiteral("Affe")));
    QCOMPARE(shownTopic(), QStringLiteral("Affe"));

    m_navigation->showTopic(QStringLiteral("Index"));
    const auto &items = m_help->index().items();
    const auto zug
        = std::find_if(items.begin(), items.end(), [](const helpviewer::IndexItem &item) {
              return item.name == QStringLiteral("Zug");
          });
    QVERIFY(zug != items.end());
    // The distance from the start is the item's position, 0 for the first; it is meaningful only
    // because the item was found.
    m_navigation->chooseListedEntry(static_cast<int>(zug - items.begin()));
    QCOMPARE(shownTopic(), QStringLiteral("Zug"));
}

QTEST_MAIN(TestPageNavigation)
#include "tst_pagenavigation.moc"
