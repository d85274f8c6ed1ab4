// The search on both help files as they are shipped: what users type without umlauts, in
// another word form or with a typo finds its topic first or among the first three.

#include "common/qt/ansicodepage.h"
#include "helpviewer/search/topicsearch.h"

#include <QtTest>

using helpviewer::HelpFile;
using helpviewer::TopicSearch;

// Both tests read help files from the build's output directory, so those files must be built
// before this program runs.
class TestShippedSearch : public QObject
{
    Q_OBJECT

private slots:
    void findsTopicAmongFirstThree_data();
    void findsTopicAmongFirstThree();
    void readsTheIndexEntriesOfTheTopics();
};

void TestShippedSearch::findsTopicAmongFirstThree_data()
{
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("within"); // 1: first, 3: among the first three

    // The order of the streamed values must match the order and types of the columns added above,
    // or QTest stops the test. Passing them through one function with typed parameters keeps that
    // in one place.
    const auto row = [](const char *name, const char *file, const QString &query,
                        const QString &topic, int within) {
        QTest::newRow(name) << QString::fromLatin1(file) << query << topic << within;
    };
    const char *kordex = "Kordex.pgl";
    const char *quirnal = "quirnal.pgl";
    // The expected topic's name does not contain the word asked for, so the match has to come from
    // elsewhere than the name; a place among the first three is enough.
    row("Kordex: currency without umlaut", kordex, "Wahrung", "Kosten", 3);
    row("Kordex: plural", kordex, "Reichweiten", "Reichweite", 1);
    row("Kordex: without umlaut", kordex, "Kapazitat", QStringLiteral("Tiberium Kapazität"), 1);
    row("Kordex: umlaut written out", kordex, "Transportmoeglichkeit",
        QStringLiteral("Transportmöglichkeit"), 1);
    row("Kordex: genitive", kordex, "Energiebedarfs", "Energiebedarf", 1);
    row("Kordex: plural of a compound", kordex, "Energieproduktionen", "Energieproduktion", 1);
    row("Kordex: one typo", kordex, "Geschwindigkiet", "Geschwindigkeit", 1);
    row("Kordex: one typo, short", kordex, "Tarnabr", "Tarnbar", 1);
    // Two deviations meet in one word here: o for ö, and the swapped letters at the end. Leaving
    // out the umlaut must not count as a second typo that pushes the topic from the first place.
    row("Kordex: one typo, umlaut left out", kordex, "Erntemoglichkiet",
        QStringLiteral("Erntemöglichkeit"), 1);
    row("Kordex: letters swapped", kordex, "Sichtradisu", "Sichtradius", 1);
    row("Quirnal: typo", quirnal, "Hilfedatie", "Hilfedatei erstellen", 3);
    row("Quirnal: verb form", quirnal, "speichert", "Speichern", 3);
    row("Quirnal: umlaut written out", quirnal, "oeffnen", QStringLiteral("Öffnen"), 1);
    row("Quirnal: without umlaut", quirnal, "Tastenkurzel", QStringLiteral("Tastenkürzel"), 1);
    row("Quirnal: plural", quirnal, "Projektdateien", "Die Projektdatei", 3);
    row("Quirnal: verb form, without umlaut", quirnal, "loescht", QStringLiteral("Thema löschen"),
        3);
    row("Quirnal: one typo", quirnal, "hinzufugen", QStringLiteral("Thema hinzufügen"), 3);
}

void TestShippedSearch::findsTopicAmongFirstThree()
{
    QFETCH(QString, helpFile);
    QFETCH(QString, query);
    QFETCH(QString, topic);
    QFETCH(int, within);
    // KORDEX_OUTPUT_DIR has to be a string literal, as QStringLiteral puts a prefix in front of
    // it.
    QFile file(QStringLiteral(KORDEX_OUTPUT_DIR) + u'/' + helpFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const HelpFile help = helpviewer::readHelpFile(file.readAll().toStdString());
    TopicSearch search(help);
    QStringList found;
    // A hit carries the index of a section, not its name. The name is held in the ANSI code page
    // and must be converted before it can equal the expected QString with its umlauts.
    for (const auto &hit : search.find(query))
        found.append(common::fromAnsi(help.sections[hit.section].name));
    // indexOf counts from 0 and gives -1 for a topic not found. With within = 3 the ranks 0, 1 and
    // 2 pass; the check for rank >= 0 is needed because -1 would also be less than 3.
    const qsizetype rank = found.indexOf(topic);
    QVERIFY2(rank >= 0 && rank < within,
             qPrintable(QStringLiteral("%1 found: %2")
                            .arg(topic,
                                 found.first(std::min<qsizetype>(found.size(), 5))
                                     .join(QStringLiteral(", ")))));
}

// The index entries Quirnal's topic on writing RTF topics marks as an example, as the help
// file holds them after the build.
void TestShippedSearch::readsTheIndexEntriesOfTheTopics()
{
    QFile file(QStringLiteral(KORDEX_OUTPUT_DIR "/quirnal.pgl"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const HelpFile help = helpviewer::readHelpFile(file.readAll().toStdString());
    TopicSearch search(help);
    QStringList found;
    // keywords() lists the entries of the whole help file, each with the index of its section, so
    // the ones of a single topic are picked out by the section's name.
    for (const auto &keyword : search.keywords()) {
        if (common::fromAnsi(help.sections[keyword.section].name) == u"RTF-Themen schreiben")
            found.append(keyword.name);
    }
    // Compares the complete list, so an extra entry, a repeated one or another order fails too.
    QCOMPARE(found,
             (QStringList {QStringLiteral("Stichwörter"),
                           QStringLiteral("Index, Stichwörter festlegen")}));
}

QTEST_GUILESS_MAIN(TestShippedSearch)
#include "tst_shippedsearch.moc"
