#include "common/qt/ansicodepage.h"
#include "helpviewer/search/topicsearch.h"

#include <QtTest>

using helpviewer::HelpFile;
using helpviewer::TopicSearch;

namespace {

QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += *common::toAnsi(line).bytes + "\r\n";
    return bytes;
}

HelpFile read(const QByteArray &bytes)
{
    return helpviewer::readHelpFile(bytes.toStdString());
}

const QByteArray rtfHelp = crlf({"PAGELORN",
                                 "RTF",
                                 "Katalog",
                                 "",
                                 "Start",
                                 "Gebäude",
                                 "", //
                                 "[Start]",
                                 "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}",
                                 "Willkommen im \\b Katalog\\b0 .\\par}",
                                 "",
                                 "[Gebäude]",
                                 "{\\rtf1 Die Kaserne bildet Infanterie aus. Kaserne, Kaserne.}",
                                 "",
                                 "[Fahrzeuge]",
                                 "{\\rtf1 Der Ernter sammelt Tiberium; die Kaserne nicht.\\par}",
                                 "",
                                 "[Umlaute]",
                                 "{\\rtf1 GR\\'d6SSE und \\u214?L, Stra\\'dfe}",
                                 "",
                                 "[Klartext]",
                                 "Kein RTF: Infanterie-Ausbildung",
                                 ""});

const QByteArray txtHelp = crlf({"PAGELORN", "TXT", "Editor", "Neu", "", "", //
                                 "[Neu]", "Ein neues Projekt anlegen.", "", "Dann speichern.", "",
                                 "[Öffnen]", "Ein Projekt öffnen und speichern.", ""});

} // namespace

class TestTopicSearch : public QObject
{
    Q_OBJECT

private slots:
    void findsTopics_data();
    void findsTopics();
    void splitsQueryIntoWords_data();
    void splitsQueryIntoWords();
};

void TestTopicSearch::findsTopics_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("hits"); // "topic:count", best first

    QTest::newRow("word found only in a body")
        << rtfHelp << "Tiberium" << QStringList {"Fahrzeuge:1"};
    QTest::newRow("ranked by hits")
        << rtfHelp << "kaserne" << QStringList {"Gebäude:3", "Fahrzeuge:1"};
    QTest::newRow("name is searched too") << rtfHelp << "umlaute" << QStringList {"Umlaute:1"};
    QTest::newRow("case ignored, formatted word")
        << rtfHelp << "KATALOG" << QStringList {"Start:1"};
    QTest::newRow("umlaut from a code-page escape")
        << rtfHelp << QStringLiteral("grösse") << QStringList {"Umlaute:1"};
    QTest::newRow("umlaut from a unicode escape, other case")
        << rtfHelp << QStringLiteral("öl") << QStringList {"Umlaute:1"};
    QTest::newRow("sharp s") << rtfHelp << QStringLiteral("Straße") << QStringList {"Umlaute:1"};
    QTest::newRow("umlaut in a topic name")
        << rtfHelp << QStringLiteral("GEBÄUDE") << QStringList {"Gebäude:1"};
    QTest::newRow("part of a longer word, plain text in an rtf help")
        << rtfHelp << "infanterie" << QStringList {"Gebäude:1", "Klartext:1"};
    QTest::newRow("every word must occur")
        << rtfHelp << "Kaserne Tiberium" << QStringList {"Fahrzeuge:2"};
    QTest::newRow("no hits") << rtfHelp << "Mammutpanzer" << QStringList {};
    QTest::newRow("rtf control words are no text") << rtfHelp << "fonttbl arial" << QStringList {};
    QTest::newRow("only punctuation") << rtfHelp << " ,;- " << QStringList {};
    QTest::newRow("txt body with empty lines")
        << txtHelp << "speichern" << QStringList {"Neu:1", QStringLiteral("Öffnen:1")};
    QTest::newRow("txt umlaut") << txtHelp << QStringLiteral("ÖFFNEN")
                                << QStringList {QStringLiteral("Öffnen:2")};
}

void TestTopicSearch::findsTopics()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, query);
    const HelpFile help = read(file);
    const auto hitsOf = [&](TopicSearch &search) {
        QStringList hits;
        for (const auto &hit : search.find(query))
            hits.append(common::fromAnsi(help.sections[hit.section].name) + u':'
                        + QString::number(hit.count));
        return hits;
    };
    TopicSearch onDemand(help);
    QTEST(hitsOf(onDemand), "hits");
    TopicSearch prepared(help);
    QVERIFY(prepared.prepare(QDeadlineTimer(QDeadlineTimer::Forever)));
    QTEST(hitsOf(prepared), "hits");
}

void TestTopicSearch::splitsQueryIntoWords_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("punctuation and blanks")
        << QStringLiteral("  Gebäude, Größe!")
        << QStringList {QStringLiteral("gebäude"), QStringLiteral("größe")};
    QTest::newRow("each word once") << "Kaserne kaserne KASERNE" << QStringList {"kaserne"};
    QTest::newRow("digits are part of words") << "Fehler 1" << QStringList {"fehler", "1"};
    QTest::newRow("nothing") << "" << QStringList {};
}

void TestTopicSearch::splitsQueryIntoWords()
{
    QFETCH(QString, query);
    QTEST(TopicSearch::words(query), "words");
}

QTEST_GUILESS_MAIN(TestTopicSearch)
#include "tst_topicsearch.moc"
