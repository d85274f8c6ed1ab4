// The help window's index: the contents' names and the index entries the topics mark, alike in
// the list, its filter and the index page.

#include "ansilines.h"
#include "helpviewer/window/helpwindow.h"
#include "shownhelp.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::listTexts;
using helpwindowtest::pageText;

namespace {

// Kosten and Objekte mark "Mammutpanzer"; Objekte marks "Kosten", a name of the contents too;
// Versteckt, which the contents leave out, is found through its entry alone.
const QByteArray keywordHelp = crlf(
    {"PAGELORN",
     "RTF",
     "Katalog",
     "",
     "Zug",
     "Kosten",
     "Objekte",
     "",
     "[Zug]",
     "{\\rtf1 Der Zug f\\'e4hrt.\\par}",
     "",
     "[Kosten]",
     "{\\rtf1 Was es kostet{\\field{\\*\\fldinst XE \"Preis\"}{\\fldrslt }}, auch der "
     "Panzer{\\field{\\*\\fldinst {\\v XE \"}{\\v Mammutpanzer}{\\v \" \\\\b}}{\\fldrslt }}.\\par}",
     "",
     "[Objekte]",
     "{\\rtf1 Alle Objekte: Mammutpanzer{\\field{\\*\\fldinst XE \"Mammutpanzer\"}{\\fldrslt }}"
     "{\\field{\\*\\fldinst XE \"Kosten\"}{\\fldrslt }}, Sammler{\\field{\\*\\fldinst XE "
     "\"Fahrzeuge:Sammler\"}{\\fldrslt }}, Baracke{\\xe {\\v Geb\\'e4ude\\:Baracke}}.\\par}",
     "",
     "[Versteckt]",
     "{\\rtf1 Ein Geheimgang{\\field{\\*\\fldinst XE \"Geheimgang\"}{\\fldrslt }}.\\par}",
     ""});

const QStringList allNames {"Fahrzeuge, Sammler",
                            QStringLiteral("Gebäude, Baracke"),
                            "Geheimgang",
                            "Kosten",
                            "Mammutpanzer",
                            "Objekte",
                            "Preis",
                            "Zug"};

// Clicks the line of a list page that reads label.
void clickLine(QTextBrowser *text, const QString &label)
{
    QTextBlock block = text->document()->begin();
    while (block.isValid() && block.text() != label)
        block = block.next();
    QVERIFY2(block.isValid(), qPrintable(label));
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + 1);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(cursor).center());
}

} // namespace

class TestHelpIndex : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

public:
    TestHelpIndex()
        : ShownHelpTest(QStringLiteral("katalog.pgl"), keywordHelp)
    { }

private slots:
    void listsTheTopicsEntriesWithTheContents();
    void readsTheTopicsWhenTheIndexIsAskedForFirst();
    void entryLeadsToItsTopic_data();
    void entryLeadsToItsTopic();
    void entryOfSeveralTopicsListsThem_data();
    void entryOfSeveralTopicsListsThem();
    void indexPageLeadsAsTheList();
    void pageFollowsTheKeysAndTheEntryStaysMarked();
    void showsIndexInGermanOrderWithFilter();

private:
    void choose(const QString &typed);
};

// Types into the index's field and takes the entry it selects with Enter.
void TestHelpIndex::choose(const QString &typed)
{
    auto *tabs = shownWindow().findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    auto *filter = shownWindow().findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    QVERIFY(filter);
    filter->clear();
    QTest::keyClicks(filter, typed);
    QTest::keyClick(filter, Qt::Key_Return);
}

// The reader opens the index tab once the topic is on the screen, as he would.
void TestHelpIndex::listsTheTopicsEntriesWithTheContents()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    auto *index = window.findChild<QListView *>(QStringLiteral("lstIndex"));
    QCOMPARE(listTexts(index), allNames);

    // The filter treats them alike: letters anywhere, umlauts folded.
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    QTest::keyClicks(filter, "gebae");
    QCOMPARE(listTexts(index), QStringList {QStringLiteral("Gebäude, Baracke")});
    filter->clear();
    QTest::keyClicks(filter, "sam");
    QCOMPARE(listTexts(index), QStringList {"Fahrzeuge, Sammler"});
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Fahrzeuge, Sammler"));

    // Entries are no text: the topic shows none and the search finds none.
    window.showTopic(QStringLiteral("Kosten"));
    QCOMPARE(pageText(window), QStringLiteral("Was es kostet, auch der Panzer.\n"));
    tabs->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    QTest::keyClicks(query, "Preis");
    QTest::keyClick(query, Qt::Key_Return);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblSuchergebnis"))->text(),
             QStringLiteral("Kein Thema enthält „Preis“."));
}

// Opened on the index, the window lists the topics' entries at once: it reads the topics
// before the search would have read them after the first paint.
void TestHelpIndex::readsTheTopicsWhenTheIndexIsAskedForFirst()
{
    const QString path = helpPath();
    helpwindowtest::writeHelpFile(path, keywordHelp);
    HelpWindow window;
    window.openHelp(path, QStringLiteral("Index"));
    QCOMPARE(pageText(window), QStringLiteral("Index\n") + allNames.join(u'\n'));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(listTexts(window.findChild<QListView *>(QStringLiteral("lstIndex"))), allNames);
}

void TestHelpIndex::entryLeadsToItsTopic_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");

    QTest::newRow("entry of a topic outside the contents")
        << "geheim" << QStringLiteral("Ein Geheimgang.\n") << "Versteckt – Katalog";
    QTest::newRow("subentry") << "sammler"
                              << QStringLiteral("Alle Objekte: Mammutpanzer, Sammler, Baracke.\n")
                              << "Objekte – Katalog";
    QTest::newRow("entry of one topic")
        << "preis" << QStringLiteral("Was es kostet, auch der Panzer.\n") << "Kosten – Katalog";
    QTest::newRow("contents name no topic marks")
        << "zug" << QStringLiteral("Der Zug fährt.\n") << "Zug – Katalog";
}

void TestHelpIndex::entryLeadsToItsTopic()
{
    QFETCH(QString, typed);
    QFETCH(QString, page);
    QFETCH(QString, title);
    HelpWindow &window = openShown(QStringLiteral("Inhalt"));
    choose(typed);
    QCOMPARE(pageText(window), page);
    QCOMPARE(window.windowTitle(), title);
}

void TestHelpIndex::entryOfSeveralTopicsListsThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("topics");

    QTest::newRow("entry of two topics, in the file's order")
        << "mammut" << QStringLiteral("Themen zu „Mammutpanzer“")
        << QStringList {"Kosten", "Objekte"};
    // The contents' own topic first, then the topics that mark the name.
    QTest::newRow("contents name that another topic marks")
        << "kosten" << QStringLiteral("Themen zu „Kosten“") << QStringList {"Kosten", "Objekte"};
}

// A name several topics have leads to a page that lists them, as a link each; the reader
// picks one, and Back returns to the list.
void TestHelpIndex::entryOfSeveralTopicsListsThem()
{
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(QStringList, topics);
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    choose(typed);
    QCOMPARE(pageText(window), heading + u'\n' + topics.join(u'\n'));
    QCOMPARE(window.windowTitle(), QStringLiteral("Katalog"));

    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    clickLine(text, QStringLiteral("Objekte"));
    QCOMPARE(pageText(window), QStringLiteral("Alle Objekte: Mammutpanzer, Sammler, Baracke.\n"));
    window.findChild<QAction *>(QStringLiteral("cmdZurück"))->trigger();
    QCOMPARE(pageText(window), heading + u'\n' + topics.join(u'\n'));
    clickLine(text, topics.first());
    QCOMPARE(pageText(window), QStringLiteral("Was es kostet, auch der Panzer.\n"));
}

void TestHelpIndex::indexPageLeadsAsTheList()
{
    HelpWindow &window = openShown(QStringLiteral("Index"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    clickLine(text, QStringLiteral("Geheimgang"));
    QCOMPARE(pageText(window), QStringLiteral("Ein Geheimgang.\n"));
    window.showTopic(QStringLiteral("Index"));
    clickLine(text, QStringLiteral("Mammutpanzer"));
    QCOMPARE(pageText(window), QStringLiteral("Themen zu „Mammutpanzer“\nKosten\nObjekte"));
    window.showTopic(QStringLiteral("Index"));
    clickLine(text, QStringLiteral("Zug"));
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
}

// Resting on an entry with the arrow keys shows where it leads, as Enter would; the entry that
// led to the page stays the marked one, not the contents' name of its topic.
void TestHelpIndex::pageFollowsTheKeysAndTheEntryStaysMarked()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    choose(QStringLiteral("geheim"));
    QCOMPARE(pageText(window), QStringLiteral("Ein Geheimgang.\n"));
    auto *index = window.findChild<QListView *>(QStringLiteral("lstIndex"));
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Geheimgang"));
    QVERIFY(index->selectionModel()->isSelected(index->currentIndex()));

    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    filter->clear();
    QTest::keyClick(filter, Qt::Key_Down); // from "Fahrzeuge, Sammler"
    QTRY_COMPARE(pageText(window),
                 QStringLiteral("Alle Objekte: Mammutpanzer, Sammler, Baracke.\n"));
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Gebäude, Baracke"));
    QVERIFY(index->selectionModel()->isSelected(index->currentIndex()));
    QTest::keyClick(filter, Qt::Key_Down);
    QTest::keyClick(filter, Qt::Key_Down);
    QTRY_COMPARE(pageText(window), QStringLiteral("Themen zu „Kosten“\nKosten\nObjekte"));
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Kosten"));
    QVERIFY(index->selectionModel()->isSelected(index->currentIndex()));
}

// The index of a help without entries of its own: the contents' names in German order, the
// filter folding umlauts, type-ahead and the arrows.
void TestHelpIndex::showsIndexInGermanOrderWithFilter()
{
    HelpWindow &window = openShown(QStringLiteral("Index"), helpwindowtest::windowTestHelp());
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    QCOMPARE(tabs->currentIndex(), 1);
    auto *index = window.findChild<QListView *>(QStringLiteral("lstIndex"));
    const QStringList german {
        "Affe", QStringLiteral("Ärger"), "Ober", QStringLiteral("Öl"), "Verwaist", "Zug"};
    QCOMPARE(listTexts(index), german);
    QCOMPARE(pageText(window), QStringLiteral("Index\n") + german.join(u'\n'));

    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    QVERIFY(filter->hasFocus());
    QTest::keyClicks(filter, "er");
    QCOMPARE(listTexts(index), (QStringList {QStringLiteral("Ärger"), "Ober", "Verwaist"}));
    QTest::keyClick(filter, Qt::Key_Backspace);
    QTest::keyClick(filter, Qt::Key_Backspace);
    QTest::keyClicks(filter, "ob");
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Ober"));
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(pageText(window), QStringLiteral("Der Ober bringt den Rohstoff."));

    // Umlauts fold: written out or left out, they find the entry.
    filter->clear();
    QTest::keyClicks(filter, "aerg");
    QCOMPARE(listTexts(index), (QStringList {QStringLiteral("Ärger")}));
    filter->clear();
    QTest::keyClicks(filter, "ARG");
    QCOMPARE(listTexts(index), (QStringList {QStringLiteral("Ärger")}));

    // Type-ahead selects the first entry that starts with the text; the arrows move on.
    filter->clear();
    QTest::keyClicks(filter, "v");
    QCOMPARE(listTexts(index), (QStringList {"Verwaist"}));
    filter->clear();
    QCOMPARE(listTexts(index), german);
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Affe"));
    QTest::keyClick(filter, Qt::Key_Down);
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Ärger"));
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(pageText(window), QStringLiteral("Viel Ärger."));
}

QTEST_MAIN(TestHelpIndex)
#include "tst_helpindex.moc"
