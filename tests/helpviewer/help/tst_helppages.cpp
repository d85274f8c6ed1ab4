#include "ansilines.h"
#include "helpfilewriting.h"
#include "helpviewer/help/helppages.h"
#include "helpviewer/help/loadedhelp.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using helpviewer::LoadedHelp;
using helpviewer::Page;
using Kind = helpviewer::Page::Kind;

Q_DECLARE_METATYPE(helpviewer::Page::Kind)

namespace {

// A help as written before and after its author rebuilt it: "Kosten" moved behind a new topic,
// "Tarnbar" renamed, "Panzer" new.
const QByteArray before
    = crlf({"PAGELORN", "TXT", "Werte", "Kosten", "Tarnbar", "", "[Kosten]",
            "Was ein Objekt kostet.", "", "[Tarnbar]", "Ob ein Objekt sich tarnt.", ""});
const QByteArray after = crlf({"PAGELORN", "TXT", "Werte", "Panzer", "Kosten", "", "[Panzer]",
                               "Ein Fahrzeug.", "", "[Kosten]", "Was ein Objekt kostet.", "",
                               "[Tarnbarkeit]", "Ob ein Objekt sich tarnt.", ""});

Page withMarks(Page page)
{
    page.highlighted = {QStringLiteral("kostet")};
    page.indexName = QStringLiteral("Preis");
    page.contentsRow = 0;
    page.scrollPosition = 40;
    return page;
}

} // namespace

class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void movedTopicIsFoundByItsName();
    void renamedTopicIsToldAsNotFound();
    void missingTopicIsFoundOnceItExists();
    void indexEntryPageBecomesTheIndex();
    void contentsLoseTheRowTheyWereChosenBy();
    void indexItemLeadsToItsTopicsOnce();
    void indexItemLeadsToATopicOrAList();
    void contentsEntryWithoutTextIsToldByItsName();
    void topicNameLeadsToItsPage_data();
    void topicNameLeadsToItsPage();
    void everySectionIsFoundByTheNameItsPageCarries();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LoadedHelp> m_before;
    std::unique_ptr<LoadedHelp> m_after;
};

void TestHelpPages::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    const auto load = [&](const QString &name, const QByteArray &bytes) {
        const QString path = m_folder->filePath(name);
        helptest::writeHelpFile(path, bytes);
        return LoadedHelp::read(path).help;
    };
    m_before = load(QStringLiteral("vorher.pgl"), before);
    m_after = load(QStringLiteral("nachher.pgl"), after);
    QVERIFY(m_before && m_after);
}

// A topic that moved: found by its name, the reader's place and the search's marks kept.
void TestHelpPages::movedTopicIsFoundByItsName()
{
    const Page page = samePlaceInHelp(*m_after, withMarks(sectionPage(*m_before, 0)));
    QCOMPARE(page.kind, Kind::Section);
    QCOMPARE(page.section, std::size_t(1));
    QCOMPARE(page.topic, QStringLiteral("Kosten"));
    QCOMPARE(page.scrollPosition, 40);
    QCOMPARE(page.highlighted, QStringList {QStringLiteral("kostet")});
    QCOMPARE(page.indexName, QStringLiteral("Preis"));
    QCOMPARE(page.contentsRow, -1);
}

// A topic renamed: told as not found, with the new name offered and the search's marks kept.
void TestHelpPages::renamedTopicIsToldAsNotFound()
{
    const Page page = samePlaceInHelp(*m_after, withMarks(sectionPage(*m_before, 1)));
    QCOMPARE(page.kind, Kind::Message);
    QCOMPARE(page.topic, QStringLiteral("Tarnbar"));
    QCOMPARE(page.heading, QStringLiteral("Thema nicht gefunden"));
    QCOMPARE(page.nearTopics, QStringList {QStringLiteral("Tarnbarkeit")});
    QCOMPARE(page.highlighted, QStringList {QStringLiteral("kostet")});
    QCOMPARE(page.scrollPosition, 0); // another kind of page: from its top
}

// A topic not found before that exists now.
void TestHelpPages::missingTopicIsFoundOnceItExists()
{
    const Page page = samePlaceInHelp(*m_after, notFoundPage(*m_before, QStringLiteral("panzer")));
    QCOMPARE(page.kind, Kind::Section);
    QCOMPARE(page.topic, QStringLiteral("Panzer"));
}

// The topics of an index entry may be others now: the index is shown anew.
void TestHelpPages::indexEntryPageBecomesTheIndex()
{
    Page entry;
    entry.kind = Kind::IndexEntry;
    entry.heading = QStringLiteral("Preis");
    entry.sections = {0, 1};
    entry.scrollPosition = 40;
    const Page page = samePlaceInHelp(*m_after, entry);
    QCOMPARE(page.kind, Kind::Index);
    QVERIFY(page.sections.empty());
    QVERIFY(page.heading.isEmpty());
    QCOMPARE(page.scrollPosition, 0);
}

// The contents stay, without the row that may have moved.
void TestHelpPages::contentsLoseTheRowTheyWereChosenBy()
{
    const Page page = samePlaceInHelp(*m_after, withMarks(helpviewer::contentsPage()));
    QCOMPARE(page.kind, Kind::Contents);
    QCOMPARE(page.contentsRow, -1);
    QCOMPARE(page.scrollPosition, 40);
}

void TestHelpPages::indexItemLeadsToItsTopicsOnce()
{
    helpviewer::IndexItem item;
    item.name = QStringLiteral("Kosten");
    item.contentsRow = 1; // "Kosten", section 1 of the rebuilt help
    item.sections = {0, 1, 0};
    QCOMPARE(topicsOfIndexItem(item, *m_after), (std::vector<std::size_t> {1, 0}));
    item.sections.clear(); // a contents entry alone leads as the contents do
    QVERIFY(topicsOfIndexItem(item, *m_after).empty());
}

// One topic is shown at once; several are listed under the item's name.
void TestHelpPages::indexItemLeadsToATopicOrAList()
{
    helpviewer::IndexItem item;
    item.name = QStringLiteral("Preis");
    item.sections = {1};
    std::optional<Page> page = indexItemPage(*m_after, item);
    QVERIFY(page);
    QCOMPARE(page->kind, Kind::Section);
    QCOMPARE(page->topic, QStringLiteral("Kosten"));
    QCOMPARE(page->indexName, QStringLiteral("Preis"));

    item.sections = {2, 0};
    page = indexItemPage(*m_after, item);
    QVERIFY(page);
    QCOMPARE(page->kind, Kind::IndexEntry);
    QCOMPARE(page->heading, QStringLiteral("Preis"));
    QCOMPARE(page->sections, (std::vector<std::size_t> {2, 0}));

    item.sections.clear();
    item.contentsRow = 0;
    QVERIFY(!indexItemPage(*m_after, item)); // leads as its contents entry
    const Page entry = contentsEntryPage(*m_after, 0);
    QCOMPARE(entry.kind, Kind::Section);
    QCOMPARE(entry.topic, QStringLiteral("Panzer"));
    QCOMPARE(entry.contentsRow, 0);
}

// The message names the entry as the contents list it, blanks and all.
void TestHelpPages::contentsEntryWithoutTextIsToldByItsName()
{
    const QString path = m_folder->filePath(QStringLiteral("ohnetext.pgl"));
    helptest::writeHelpFile(path,
                            crlf({"PAGELORN", "TXT", "Werte", "Kosten", " Fehlt ", "", "[Kosten]",
                                  "Was ein Objekt kostet.", ""}));
    const auto help = LoadedHelp::read(path).help;
    QVERIFY(help);
    const Page page = contentsEntryPage(*help, 1);
    QCOMPARE(page.kind, Kind::Message);
    QCOMPARE(page.contentsRow, 1);
    QCOMPARE(page.heading, QStringLiteral("Thema nicht gefunden"));
    QVERIFY2(page.message.contains(QStringLiteral("\u201E Fehlt \u201C")),
             qPrintable(page.message));
}

void TestHelpPages::topicNameLeadsToItsPage_data()
{
    QTest::addColumn<bool>("helpRead"); // false: the file cannot be read (yet)
    QTest::addColumn<QString>("topic");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("pageTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("nearTopics");

    QTest::newRow("no name: the contents") << true << "" << Kind::Contents << ""
                                           << "" << QStringList();
    QTest::newRow("Inhalt: the contents") << true << "Inhalt" << Kind::Contents << ""
                                          << "" << QStringList();
    QTest::newRow("Index: the index") << true << "Index" << Kind::Index << ""
                                      << "" << QStringList();
    QTest::newRow("a name in another case: its section")
        << true << " kosten" << Kind::Section << "Kosten"
        << "" << QStringList();
    QTest::newRow("a name the help lacks: told, with the near ones")
        << true << "Tarnbar" << Kind::Message << "Tarnbar"
        << "Thema nicht gefunden" << QStringList {"Tarnbarkeit"};
    QTest::newRow("without the help: a name waits for it")
        << false << "Kosten" << Kind::Message << "Kosten"
        << "" << QStringList();
    QTest::newRow("without the help: Index is still the index")
        << false << "Index" << Kind::Index << ""
        << "" << QStringList();
    QTest::newRow("without the help: no name is still the contents")
        << false << "" << Kind::Contents << ""
        << "" << QStringList();
}

void TestHelpPages::topicNameLeadsToItsPage()
{
    QFETCH(bool, helpRead);
    QFETCH(QString, topic);
    const Page page = helpviewer::topicPage(helpRead ? m_after.get() : nullptr, topic);
    QTEST(page.kind, "kind");
    QTEST(page.topic, "pageTopic");
    QTEST(page.heading, "heading");
    QTEST(page.nearTopics, "nearTopics");
    if (page.kind == Kind::Section)
        QCOMPARE(page.section, std::size_t(1));
}

// From a section to its page and by the page's name back to the same section, as a reload finds
// the reader's topic again.
void TestHelpPages::everySectionIsFoundByTheNameItsPageCarries()
{
    const std::size_t count = m_after->file().sections.size();
    QCOMPARE(count, std::size_t(3));
    for (std::size_t section = 0; section < count; ++section) {
        const Page page = sectionPage(*m_after, section);
        QCOMPARE(helpviewer::pageTitle(page), m_after->sectionName(section));
        const Page again = helpviewer::topicPage(m_after.get(), page.topic);
        QCOMPARE(again.kind, Kind::Section);
        QCOMPARE(again.section, section);
    }
}

QTEST_GUILESS_MAIN(TestHelpPages)
#include "tst_helppages.moc"
