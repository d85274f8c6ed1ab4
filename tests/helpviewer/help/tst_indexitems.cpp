/*
 * Checks how the index of a help is put together from its contents names and the keywords its
 * topics mark. The table test calls sortedIndexItems directly; keywordsOf builds its keywords from
 * short strings, and described turns the resulting items into lines that can be compared. The
 * other test goes the whole way from a written help file through LoadedHelp to its HelpIndex, and
 * checks that the items are ordered only when asked for.
 */
#include "ansilines.h"
#include "helpfilewriting.h"
#include "helpviewer/help/helpindex.h"
#include "helpviewer/help/loadedhelp.h"

#include <QTemporaryDir>
#include <QtTest>

using helpviewer::IndexItem;
using helpviewer::TopicKeyword;

namespace {

// An item as "name|contents row|section,section".
QString described(const IndexItem &item)
{
    QStringList sections;
    for (const std::size_t section : item.sections)
        sections.append(QString::number(section));
    // A contents row of -1 stands for an item that is not in the contents, as in "Preis|-1|0,3";
    // an item without sections ends in a bar, as in "Kosten|0|".
    return QStringLiteral("%1|%2|%3").arg(item.name).arg(item.contentsRow).arg(sections.join(u','));
}

QStringList described(const std::vector<IndexItem> &items)
{
    QStringList lines;
    for (const IndexItem &item : items)
        lines.append(described(item));
    return lines;
}

// Keywords as "section:name".
std::vector<TopicKeyword> keywordsOf(const QStringList &written)
{
    std::vector<TopicKeyword> keywords;
    for (const QString &keyword : written) {
        // Each string needs a colon. The first one separates, so "2:Kosten" gives section 2 and
        // the name "Kosten", and later colons would stay in the name.
        const qsizetype colon = keyword.indexOf(u':');
        keywords.push_back({keyword.left(colon).toULongLong(), keyword.mid(colon + 1)});
    }
    return keywords;
}

} // namespace

class TestIndexItems : public QObject
{
    Q_OBJECT

private slots:
    void itemsAreInGermanOrderEachNameOnce_data();
    void itemsAreInGermanOrderEachNameOnce();
    void helpIndexReadsTheTopicsMarksWhenFirstAskedFor();
};

void TestIndexItems::itemsAreInGermanOrderEachNameOnce_data()
{
    // A name's position in this list is its contents row, which the expected items show after the
    // first bar.
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QStringList>("items");

    // "Öl" sorts as if written with "O" and so comes after "Ofen" and before "Zug", not behind all
    // plain letters.
    QTest::newRow("umlauts among their base letters")
        << QStringList {"Zug", QStringLiteral("Öl"), "Ofen", "Apfel"} << QStringList()
        << QStringList {"Apfel|3|", "Ofen|2|", QStringLiteral("Öl|1|"), "Zug|0|"};
    // "Straßen" is compared as "Strassen", which puts it between "Strasse" and "Strassenbahn".
    QTest::newRow("sharp s as ss")
        << QStringList {"Strassenbahn", QStringLiteral("Straßen"), "Strasse"} << QStringList()
        << QStringList {"Strasse|2|", QStringLiteral("Straßen|1|"), "Strassenbahn|0|"};
    // Only where nothing else differs does the spelling decide, with "ss" first.
    QTest::newRow("sharp s after ss where the names are otherwise the same")
        << QStringList {QStringLiteral("Straße"), "Strasse", QStringLiteral("Maße"), "Masse"}
        << QStringList()
        << QStringList {"Masse|3|", QStringLiteral("Maße|2|"), "Strasse|1|",
                        QStringLiteral("Straße|0|")};
    // "é" written as one character and as "e" with a combining accent.
    QTest::newRow("names the collation holds equal in a fixed order, either way round")
        << QStringList {QStringLiteral("Caf\u00e9"), QStringLiteral("Cafe\u0301"), "Zug",
                        QStringLiteral("Zu\u0308ge"), QStringLiteral("Z\u00fcge")}
        << QStringList()
        << QStringList {QStringLiteral("Cafe\u0301|1|"), QStringLiteral("Caf\u00e9|0|"), "Zug|2|",
                        QStringLiteral("Zu\u0308ge|3|"), QStringLiteral("Z\u00fcge|4|")};
    // Compared character by character, "Stufe 10" would come first.
    QTest::newRow("numbers by their value") << QStringList {"Stufe 10", "Stufe 9"} << QStringList()
                                            << QStringList {"Stufe 9|1|", "Stufe 10|0|"};
    // By character codes "bau" would come after "Zaun", as capital letters have the lower codes.
    QTest::newRow("small and capital letters together")
        << QStringList {"Zaun", "bau", "Auto"} << QStringList()
        << QStringList {"Auto|2|", "bau|1|", "Zaun|0|"};
    // The blanks around the first name are removed, the empty row gives no item, and row 2 adds
    // nothing to the item of row 0.
    QTest::newRow("a contents name once, at its first row, without blanks")
        << QStringList {" Kosten ", "", "Kosten"} << QStringList() << QStringList {"Kosten|0|"};
    // Both keywords add their sections to the contents item, which keeps its row 0.
    QTest::newRow("a keyword joins the contents entry of its name")
        << QStringList {"Kosten"} << QStringList {"2:Kosten", "4:Kosten"}
        << QStringList {"Kosten|0|2,4"};
    // Section 0 marks "Preis" twice but is listed once.
    QTest::newRow("a keyword of its own, each topic once")
        << QStringList {"Kosten"} << QStringList {"0:Preis", "0:Preis", "3:Preis"}
        << QStringList {"Kosten|0|", "Preis|-1|0,3"};
}

void TestIndexItems::itemsAreInGermanOrderEachNameOnce()
{
    QFETCH(QStringList, contents);
    QFETCH(QStringList, keywords);
    QTEST(described(helpviewer::sortedIndexItems(contents, keywordsOf(keywords))), "items");
}

// The index of a loaded help: its contents and the entries its topics mark, read only when the
// index is first asked for.
void TestIndexItems::helpIndexReadsTheTopicsMarksWhenFirstAskedFor()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("index.pgl"));
    // The topic "Panzer" is section 0 and marks "Mammutpanzer"; "Übersicht" is section 1 and marks
    // "Panzer". The item "Panzer" therefore has contents row 0 but leads to section 1.
    helptest::writeHelpFile(
        path,
        crlf({"PAGELORN", "RTF", "Namen", "", "Panzer", QStringLiteral("Übersicht"), "", "[Panzer]",
              "{\\rtf1 Der Mammutpanzer{\\field{\\*\\fldinst XE \"Mammutpanzer\"}"
              "{\\fldrslt }}.\\par}",
              "", QStringLiteral("[Übersicht]"),
              "{\\rtf1 Alles{\\field{\\*\\fldinst XE \"Panzer\"}{\\fldrslt }}.\\par}", ""}));
    const auto help = helpviewer::LoadedHelp::read(path).help;
    QVERIFY(help);
    helpviewer::HelpIndex &index = help->index();
    // These two checks must come before the call of items, which reads the topics and orders the
    // index.
    QVERIFY(!index.isOrdered());
    QVERIFY(index.readsTopicsFirst());
    QCOMPARE(described(index.items()),
             (QStringList {"Mammutpanzer|-1|0", "Panzer|0|1", QStringLiteral("Übersicht|1|")}));
    // The same index object has changed its state: later calls need not read the topics first.
    QVERIFY(index.isOrdered());
    QVERIFY(!index.readsTopicsFirst());
}

QTEST_GUILESS_MAIN(TestIndexItems)
#include "tst_indexitems.moc"
