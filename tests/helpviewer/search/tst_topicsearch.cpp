/*
 * Checks the full-text search over a help file: which topics a query finds and in what order,
 * which parts of a text are marked as hits, which line is shown for a hit, and which index entries
 * are gathered. Small help files are put together as bytes, parsed into a HelpFile and handed to a
 * TopicSearch. A query goes straight into find(), or through prepareQuery() first, so that find(),
 * marks() and context() work from the same prepared query. Hits and index entries name their topic
 * by its index in the sections of the HelpFile, which is why the helpers need the help beside the
 * search.
 */
#include "ansilines.h"
#include "common/qt/ansicodepage.h"
#include "helpviewer/search/topicsearch.h"

#include <QtTest>

using helpviewer::HelpFile;
using helpviewer::TopicSearch;

namespace {

// Goes through std::string because the parser takes raw bytes; they are not decoded here, and
// names taken from the result still need fromAnsi.
HelpFile read(const QByteArray &bytes)
{
    return helpviewer::readHelpFile(bytes.toStdString());
}

// The help file written for these tests: topics whose words come in several forms, with
// umlauts, compounds, key names and a soft hyphen.
QByteArray sampleHelp()
{
    // SEARCH_SAMPLE_HELP is the path of the file as a string literal. If it can't be read the
    // program is ended at once, since the caller gets only bytes and an empty help would make the
    // tests that expect no hits pass for nothing.
    QFile file(QStringLiteral(SEARCH_SAMPLE_HELP));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", SEARCH_SAMPLE_HELP);
    // The sample is kept as UTF-8 with plain line feeds. A line feed at the end of the file gives
    // one empty string more when split ("a\\nb\\n" becomes a, b and an empty one), and this last
    // one is dropped so that it does not become a line of the help.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return crlf(lines);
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

// The body of Neu has an empty line in its middle, with "speichern" behind it, so a reader that
// ended the topic at the empty line would lose that hit.
const QByteArray txtHelp = crlf({"PAGELORN", "TXT", "Editor", "Neu", "", "", //
                                 "[Neu]", "Ein neues Projekt anlegen.", "", "Dann speichern.", "",
                                 "[Öffnen]", "Ein Projekt öffnen und speichern.", ""});

// Words of a phrase beside their compounds ("Baulevel"), longer words they begin ("Levelgrenze")
// and their other forms, as the help of Kordex has them.
const QByteArray phraseHelp = crlf(
    {"PAGELORN", "RTF", "Phrasen", "", "Erstes Bau - Level", "Anfang", "", //
     "[Erstes Bau - Level]",
     "{\\rtf1\\ansi Das erste Baulevel (im Fenster \\'84Informationen\\'93: \\'84Erstes Bau - "
     "Level\\'93) ist das erste Level des Spiels, also der erste Einsatz, in dem Sie das Objekt "
     "bauen k\\'f6nnen.\\par}",
     "", //
     "[Anfang]",
     "{\\rtf1\\ansi Die erste Levelgrenze kommt bald.\\par Die ersten Levels sind leicht, "
     "gro\\'dfe "
     "Geb\\'e4ude selten.\\par}",
     ""});

// Keeps the order of the hits, as the tests compare ranking and not just membership. No hits give
// an empty list.
QStringList topicsFound(const HelpFile &help, TopicSearch &search, const QString &query)
{
    QStringList names;
    for (const auto &hit : search.find(query))
        names.append(common::fromAnsi(help.sections[hit.section].name));
    return names;
}

// Turns ranges into the words they cover, in the order of the marks. Positions are not compared:
// of two equal words in a text, the result does not tell which one was marked, only how many were.
QStringList markedTexts(const QString &text, const std::vector<helpviewer::TextRange> &marks)
{
    QStringList texts;
    for (const auto &mark : marks)
        texts.append(text.mid(mark.start, mark.length));
    return texts;
}

} // namespace

// Each test makes its own TopicSearch, because a search reads topics as they are needed and
// remembers what it has read; a shared one would let one row depend on the rows before it.
class TestTopicSearch : public QObject
{
    Q_OBJECT

private slots:
    void findsTopics_data();
    void findsTopics();
    void ranksWhatUsersType_data();
    void ranksWhatUsersType();
    void findsNothing_data();
    void findsNothing();
    void searchesOnlyWhenThereAreWords_data();
    void searchesOnlyWhenThereAreWords();
    void marksHitsByTheSameRule_data();
    void marksHitsByTheSameRule();
    void showsTheLineOfTheBestHit_data();
    void showsTheLineOfTheBestHit();
    void marksAPhraseByItsWholeWords_data();
    void marksAPhraseByItsWholeWords();
    void showsTheLineOfAPhrase_data();
    void showsTheLineOfAPhrase();
    void gathersIndexEntriesAsItReads();
};

void TestTopicSearch::findsTopics_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("hits"); // best first

    QTest::newRow("word found only in a body")
        << rtfHelp << "Tiberium" << QStringList {"Fahrzeuge"};
    // Three mentions of the word in Gebäude outrank a single one in Fahrzeuge.
    QTest::newRow("ranked by hits") << rtfHelp << "kaserne" << QStringList {"Gebäude", "Fahrzeuge"};
    QTest::newRow("name is searched too") << rtfHelp << "umlaute" << QStringList {"Umlaute"};
    QTest::newRow("case ignored, formatted word") << rtfHelp << "KATALOG" << QStringList {"Start"};
    QTest::newRow("umlaut from a code-page escape")
        << rtfHelp << QStringLiteral("grösse") << QStringList {"Umlaute"};
    QTest::newRow("umlaut from a unicode escape, other case")
        << rtfHelp << QStringLiteral("öl") << QStringList {"Umlaute"};
    QTest::newRow("sharp s") << rtfHelp << QStringLiteral("Straße") << QStringList {"Umlaute"};
    QTest::newRow("umlaut in a topic name")
        << rtfHelp << QStringLiteral("GEBÄUDE") << QStringList {"Gebäude"};
    // The hyphen parts Infanterie-Ausbildung into two words, so the first is found whole. Both
    // topics have the word once, and then the shorter text goes first.
    QTest::newRow("word of a hyphenated compound, plain text in an rtf help, shorter text first")
        << rtfHelp << "infanterie" << QStringList {"Klartext", "Gebäude"};
    // Fahrzeuge holds both words once. Gebäude has Kaserne three times but no Tiberium, and still
    // comes second: matching more of the words counts before the number of mentions.
    QTest::newRow("topics with every word before those with some")
        << rtfHelp << "Kaserne Tiberium" << QStringList {"Fahrzeuge", "Gebäude"};
    QTest::newRow("no hits") << rtfHelp << "Mammutpanzer" << QStringList {};
    // fonttbl is a control word and Arial stands in the font table; neither belongs to the text a
    // reader sees.
    QTest::newRow("rtf control words are no text") << rtfHelp << "fonttbl arial" << QStringList {};
    QTest::newRow("only punctuation") << rtfHelp << " ,;- " << QStringList {};
    QTest::newRow("txt body with empty lines, shorter text first")
        << txtHelp << "speichern" << QStringList {QStringLiteral("Öffnen"), "Neu"};
    QTest::newRow("txt umlaut, the name counting more")
        << txtHelp << QStringLiteral("ÖFFNEN") << QStringList {QStringLiteral("Öffnen")};
}

void TestTopicSearch::findsTopics()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, query);
    const HelpFile help = read(file);
    // The same query is run twice: on a search that has read nothing yet and reads while it
    // searches, and on one that was told to read everything first. Both must give the same hits in
    // the same order, so reading ahead changes only when the work is done.
    TopicSearch onDemand(help);
    QTEST(topicsFound(help, onDemand, query), "hits");
    TopicSearch prepared(help);
    // prepare() returns true once everything is read, which a deadline that never expires
    // guarantees here.
    QVERIFY(prepared.prepare(QDeadlineTimer(QDeadlineTimer::Forever)));
    QTEST(topicsFound(help, prepared, query), "hits");
}

void TestTopicSearch::ranksWhatUsersType_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("first"); // the first hits, best first
    QTest::addColumn<bool>("firstInAnyOrder");
    QTest::addColumn<QStringList>("absent"); // topics that must not be hits

    // Most rows expect a fixed order and only some name topics that must be missing, so the order
    // flag is set to false and the last list may be left out. Rows that need any order are written
    // out with newRow.
    const auto row = [](const char *name, const QString &query, const QStringList &first,
                        const QStringList &absent = {}) {
        QTest::newRow(name) << query << first << false << absent;
    };
    row("without umlaut", "Wahrung", {QStringLiteral("Währung und Kosten")});
    row("umlaut written out, sharp s as ss", "Groesse", {QStringLiteral("Größe der Fahrzeuge")});
    row("capitals, umlaut kept", QStringLiteral("GRÖSSE"), {QStringLiteral("Größe der Fahrzeuge")});
    row("sharp s written out", "STRASSE", {QStringLiteral("Übersicht")});
    row("capital sharp s", QStringLiteral("STRAẞE"), {QStringLiteral("Übersicht")});
    row("capital umlaut written out", "Uebersicht", {QStringLiteral("Übersicht")});
    row("dative plural", QStringLiteral("Gebäuden"), {QStringLiteral("Gebäude")});
    row("genitive of a compound", "Energiebedarfs", {QStringLiteral("Gebäude")});
    row("plural of a name", "Reichweiten", {"Reichweite"});
    row("without umlaut, only in a name and a text", "Kapazitat", {QStringLiteral("Kapazität")});
    row("verb form with -t", "speichert", {"Projekt speichern", "Hilfedatei erstellen"});
    row("one typo: letters swapped", "Hilfedatie", {"Hilfedatei erstellen"});
    row("one typo: letters swapped, umlaut left out", "Kraftwrek", {"Kraftwerk"});
    row("two typos in a long word", "Reichwiete", {"Reichweite"});
    row("word across a soft hyphen", "Leistung", {"Kraftwerk"});
    // Bauhof begins with the three letters, Anbau only has them inside. A piece this short counts
    // at the beginning of a word but not within it.
    row("beginning of a word", "Bau", {"Bauhof"}, {"Anbau"});
    // The list of first hits is empty, so zero hits are compared there and the row rests on its
    // absent topics alone.
    row("short piece inside a word is no hit", "ung", {}, {"Kraftwerk", "Tarnung"});
    // With four letters a piece inside a word does count, so Kraftwerk is found for Werk, but
    // behind Werkstatt.
    row("compound part of four letters, ranked below the whole word", "Werk",
        {"Werkstatt", "Kraftwerk"});
    row("compound part", "bedarf", {QStringLiteral("Gebäude")});
    row("name counts more than the text", "Kaserne", {"Kaserne", "Soldaten"});
    row("every word before some", "Soldaten Kaserne", {"Soldaten", "Kaserne"});
    row("multi-word, forms of both", "Kosten Fahrzeugen", {QStringLiteral("Währung und Kosten")});
    row("words apart still found without quotes", "Projekt speichern",
        {"Projekt speichern", "Hilfedatei erstellen"});
    // The same two words without quotes also find Hilfedatei erstellen in the row above; the
    // quotes demand that they stand next to each other.
    row("quoted phrase", "\"Projekt speichern\"", {"Projekt speichern"},
        {"Hilfedatei erstellen", QStringLiteral("Öffnen")});
    // The E is a single letter and so no word to search for. If it were, nearly any German text
    // would match, and the topics listed as absent would turn up.
    row("key name: the key's letter is no word", "Strg+E", {},
        {"Kraftwerk", QStringLiteral("Übersicht"), "Soldaten"});
    // "die" is dropped beside a real word; otherwise the topics with many articles in them could
    // push Reichweite from the first place.
    row("little words count only alone", "die Reichweite", {"Reichweite"});
    // The two topics may come in either order, as each matches one of the words. What the row
    // fixes is that they take the first two places.
    QTest::newRow("OR joins words, it is no word of its own")
        << "Kosten OR Tarnbar" << QStringList {QStringLiteral("Währung und Kosten"), "Tarnung"}
        << true << QStringList {};
    // Four topics must fill the first four places in any order; the row for the same query above
    // names topics that must not be found at all.
    QTest::newRow("key name: only topics with the key")
        << "Strg+E"
        << QStringList {"Projekt speichern", "Hilfedatei erstellen", QStringLiteral("Öffnen"),
                        QStringLiteral("Tastenkürzel")}
        << true << QStringList {};
}

void TestTopicSearch::ranksWhatUsersType()
{
    QFETCH(QString, query);
    QFETCH(QStringList, first);
    QFETCH(bool, firstInAnyOrder);
    QFETCH(QStringList, absent);
    const HelpFile help = read(sampleHelp());
    TopicSearch search(help);
    const QStringList found = topicsFound(help, search, query);
    // first(n) demands that n is not greater than the size, so the smaller number is taken. With
    // too few hits the lists then differ and the comparison fails in the normal way instead of
    // stopping on an assertion.
    QStringList leading = found.first(std::min(found.size(), first.size()));
    // Sorting comes after cutting. The expected topics must therefore still fill the leading
    // places, and only their order among themselves is free; sorting the whole result first would
    // compare the wrong topics.
    if (firstInAnyOrder) {
        leading.sort();
        first.sort();
    }
    // Prints the whole result, since a failed QCOMPARE reports only the first place where the
    // lists differ.
    if (leading != first)
        qWarning() << "found:" << found;
    QCOMPARE(leading, first);
    for (const QString &topic : absent)
        QVERIFY2(!found.contains(topic),
                 qPrintable(topic + QStringLiteral(" found: ") + found.join(QStringLiteral(", "))));
}

void TestTopicSearch::findsNothing_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("one letter") << "e";
    QTest::newRow("a word the help lacks") << "Mammutpanzer";
    // Typos are forgiven in longer words such as Kraftwrek, but a word of five letters has to
    // match without one, since a changed letter in a short word soon makes another word.
    QTest::newRow("short word, no typo matched") << "Werft";
    // Measured against Hilfedatei this has one letter changed and four added, five edits in all,
    // more than is forgiven even in a long word.
    QTest::newRow("far from every word") << "Hilfsdateiname";
    QTest::newRow("rtf control word") << "ansi";
    QTest::newRow("only OR") << "OR";
}

void TestTopicSearch::findsNothing()
{
    QFETCH(QString, query);
    const HelpFile help = read(sampleHelp());
    TopicSearch search(help);
    QCOMPARE(topicsFound(help, search, query), QStringList {});
}

void TestTopicSearch::searchesOnlyWhenThereAreWords_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("hasWords");
    QTest::newRow("word") << "Kosten" << true;
    // A little word is dropped beside others but kept when it is all there is, so "die" alone is a
    // query worth running.
    QTest::newRow("little word alone") << "die" << true;
    QTest::newRow("single letters") << "a b c" << false;
    QTest::newRow("punctuation and quotes") << "\" - \"" << false;
    QTest::newRow("blank") << "   " << false;
}

void TestTopicSearch::searchesOnlyWhenThereAreWords()
{
    QFETCH(QString, query);
    // hasWords is static and judges the query alone, so it can be asked before there is a help
    // file or a TopicSearch.
    QTEST(TopicSearch::hasWords(query), "hasWords");
}

void TestTopicSearch::marksHitsByTheSameRule_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("marked");
    // Only Strg is marked. The single E of the key name and the letters e in "erstellen" stay
    // unmarked, as the query has just the one word.
    QTest::newRow("key name: not every e")
        << "Strg+E"
        << "Mit Strg+E erstellen Sie die Hilfedatei." << QStringList {"Strg"};
    QTest::newRow("beginnings, not insides of short words")
        << "Bau"
        << "Der Bauhof und der Anbau" << QStringList {"Bauhof"};
    QTest::newRow("forms and umlauts")
        << "Gebaeude" << QStringLiteral("Ein Gebäude, zwei GEBÄUDEN.")
        << QStringList {QStringLiteral("Gebäude"), QStringLiteral("GEBÄUDEN")};
    // Marks refer to the text as given, not to its folded form: Leistung has eight letters, but
    // the marked range is nine characters long because it includes the soft hyphen.
    QTest::newRow("word with a soft hyphen, whole")
        << "Leistung" << QStringLiteral("die Leis\u00ADtung")
        << QStringList {QStringLiteral("Leis\u00ADtung")};
    // The match is inside the compound, yet the whole word is marked and not just its last six
    // letters.
    QTest::newRow("compound part") << "bedarf"
                                   << "Der Energiebedarf" << QStringList {"Energiebedarf"};
    // The first two words stand next to each other and are marked, each by itself. In the second
    // half "jetzt" parts the same words, so no further marks may follow; the list would have four
    // entries if each word were marked alone.
    QTest::newRow("phrase only where it stands")
        << "\"Projekt speichern\""
        << "Projekt speichern, das Projekt jetzt speichern" << QStringList {"Projekt", "speichern"};
}

void TestTopicSearch::marksHitsByTheSameRule()
{
    QFETCH(QString, query);
    QFETCH(QString, text);
    const HelpFile help = read(sampleHelp());
    TopicSearch search(help);
    // The query is prepared by a search on the sample help, but marks() accepts any text, here one
    // that need not occur in that help.
    const TopicSearch::Query prepared = search.prepareQuery(query);
    QTEST(markedTexts(text, search.marks(text, prepared)), "marked");
}

void TestTopicSearch::showsTheLineOfTheBestHit_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("second line")
        << "Energiebedarf"
        << QStringLiteral("Der Energiebedarf eines Gebäudes steht im Fenster Informationen.")
        << QStringList {"Energiebedarf"};
    // The line shown is the one with both words. The marks come in the order of the text, so
    // Energiebedarf is first although the query names Gebäude first.
    QTest::newRow("line with more of the words")
        << QStringLiteral("Gebäude Energiebedarf")
        << QStringLiteral("Der Energiebedarf eines Gebäudes steht im Fenster Informationen.")
        << QStringList {"Energiebedarf", QStringLiteral("Gebäudes")};
    QTest::newRow("hit only in the name: the first line")
        << "Reichweiten"
        << "Die Reichweite einer Waffe wird in Zellen gemessen." << QStringList {"Reichweite"};
    // The line is cut on both sides, and an ellipsis stands for each cut. The marks must count
    // from the start of the shortened line, not of the original one, or the word cut out by them
    // would not be Straße.
    QTest::newRow("long line shortened around the hit")
        << "Strasse"
        << QStringLiteral("… eines neben dem anderen, an der Straße, die zum Tor führt; so lang, "
                          "dass die Zeile für …")
        << QStringList {QStringLiteral("Straße")};
}

void TestTopicSearch::showsTheLineOfTheBestHit()
{
    QFETCH(QString, query);
    const HelpFile help = read(sampleHelp());
    TopicSearch search(help);
    const TopicSearch::Query prepared = search.prepareQuery(query);
    const auto hits = search.find(prepared);
    // Checked before front() is used, which is undefined on an empty vector.
    QVERIFY(!hits.empty());
    // Gets the same prepared query as find(), so the line is chosen by the words that made the
    // topic a hit.
    const helpviewer::HitContext context = search.context(hits.front().section, prepared);
    QTEST(context.line, "line");
    QTEST(markedTexts(context.line, context.marks), "marked");
}

void TestTopicSearch::marksAPhraseByItsWholeWords_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("marked");
    // Shared by several rows whose texts place near misses beside the real phrase.
    const QString erste = QStringLiteral("\"erste Level\"");
    // Two marks in all: if "erste Baulevel" counted as the phrase, its words would be added to the
    // list. Baulevel would be a hit for the single word Level, but within a phrase each word must
    // match as a whole.
    QTest::newRow("a compound of its word is no part of it")
        << erste << "das erste Baulevel, das erste Level" << QStringList {"erste", "Level"};
    QTest::newRow("a longer word its word begins is no part of it")
        << erste << "die erste Levelgrenze, das erste Level" << QStringList {"erste", "Level"};
    // Whole words does not mean the same letters: endings may differ, so "ersten Levels" fits
    // "erste Level".
    QTest::newRow("other forms of its words")
        << erste << "die ersten Levels" << QStringList {"ersten", "Levels"};
    QTest::newRow("its words spelt without umlaut")
        << "\"grosse Gebaeude\"" << QStringLiteral("zwei große Gebäude")
        << QStringList {QStringLiteral("große"), QStringLiteral("Gebäude")};
    QTest::newRow("its words in another order")
        << erste << "das Level, das erste" << QStringList {};
    // Bau stands between the two words and breaks the phrase, though Level is a word of its own
    // here and the hyphen is none.
    QTest::newRow("a word between its words") << erste << "das erste Bau - Level" << QStringList {};
}

void TestTopicSearch::marksAPhraseByItsWholeWords()
{
    QFETCH(QString, query);
    QFETCH(QString, text);
    const HelpFile help = read(phraseHelp);
    TopicSearch search(help);
    const TopicSearch::Query prepared = search.prepareQuery(query);
    QTEST(markedTexts(text, search.marks(text, prepared)), "marked");
}

void TestTopicSearch::showsTheLineOfAPhrase_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("marked");
    // All of this is one long line. The compound Baulevel and the quoted name with Bau between its
    // words come before the real phrase, so the excerpt has to be cut around the later place. The
    // name is still partly visible because it lies close before it; its quotation marks come from
    // the escapes \\'84 and \\'93.
    QTest::newRow("the phrase after a compound of its words")
        << "\"erste Level\""
        << "Erstes Bau - Level"
        << QStringLiteral("… „Erstes Bau - Level“) ist das erste Level des Spiels, also der "
                          "erste Einsatz, in dem Sie …")
        << QStringList {"erste", "Level"};
    // The first line of the topic has "erste Levelgrenze", which looks like the phrase but is not.
    // The second line must be shown, and it fits whole, so there is no ellipsis.
    QTest::newRow("the phrase's line, not a line of a longer word")
        << "\"erste Level\""
        << "Anfang" << QStringLiteral("Die ersten Levels sind leicht, große Gebäude selten.")
        << QStringList {"ersten", "Levels"};
}

void TestTopicSearch::showsTheLineOfAPhrase()
{
    QFETCH(QString, query);
    const HelpFile help = read(phraseHelp);
    TopicSearch search(help);
    const TopicSearch::Query prepared = search.prepareQuery(query);
    QFETCH(QString, topic);
    const auto hits = search.find(prepared);
    // The phrase can hit both topics of this help, so the wanted one is looked up by name and not
    // taken from the front; its rank plays no part in this test.
    const auto hit = std::find_if(hits.begin(), hits.end(), [&](const TopicSearch::Hit &h) {
        return common::fromAnsi(help.sections[h.section].name) == topic;
    });
    // Without this check a topic not found would lead to reading through the end iterator.
    QVERIFY(hit != hits.end());
    const helpviewer::HitContext context = search.context(hit->section, prepared);
    QTEST(context.line, "line");
    QTEST(markedTexts(context.line, context.marks), "marked");
}

// The topics' index entries come from the same reading as their texts; asked for before every
// topic is read, the rest are read for their entries alone, and the search reads them later
// without taking their entries twice. Each name once per topic; TXT has none.
void TestTopicSearch::gathersIndexEntriesAsItReads()
{
    // Eins names Panzer twice, once as an \\xe group and once as an XE field, which must give one
    // entry. In the other field the colon parts a main entry from its subentry. Zwei is plain
    // text, so its braces and \\xe are ordinary characters and no entry.
    const QByteArray file = crlf({"PAGELORN", "RTF", "Katalog", "", "", //
                                  "[Eins]",
                                  "{\\rtf1 A{\\xe Panzer}{\\field{\\*\\fldinst XE \"Panzer\"}}"
                                  "{\\field{\\*\\fldinst XE \"Einheiten:Ernter\"}}.}",
                                  "", "[Zwei]", "Kein RTF: {\\xe Klartext}", "", //
                                  "[Drei]", "{\\rtf1 B{\\xe Panzer}.}", ""});
    const HelpFile help = read(file);
    TopicSearch search(help);
    QVERIFY(!search.isPrepared());
    // The deadline has already passed. Since there are three topics, reading one still leaves the
    // search unprepared, which is the half-read state the next steps need.
    search.prepare(QDeadlineTimer(0)); // reads one topic at least
    QVERIFY(!search.isPrepared());
    // The numbers are section indexes: Eins is 0 and Drei is 2, and Zwei at 1 has no entry. Panzer
    // is kept for both topics, as names are unique only within a topic, and the colon has become a
    // comma and a blank.
    const std::vector<helpviewer::TopicKeyword> expected {
        {0, "Panzer"}, {0, "Einheiten, Ernter"}, {2, "Panzer"}};
    QVERIFY(search.keywords() == expected);
    // Asking for the entries must not make the search count as prepared, because the topics read
    // for them still lack their searchable texts.
    QVERIFY(!search.isPrepared());
    QVERIFY(search.prepare(QDeadlineTimer(QDeadlineTimer::Forever)));
    // The full reading passes over the same topics again; an unchanged list shows that no entry
    // was added a second time.
    QVERIFY(search.keywords() == expected);
    // Panzer occurs only in index entries, which are not part of the text, so the search does not
    // find it. Klartext is found because in a plain topic the same notation is text.
    QCOMPARE(topicsFound(help, search, "Panzer"), QStringList {});
    QCOMPARE(topicsFound(help, search, "Klartext"), QStringList {"Zwei"});

    const HelpFile txt = read(txtHelp);
    TopicSearch txtSearch(txt);
    QVERIFY(txtSearch.keywords().empty());
}

QTEST_GUILESS_MAIN(TestTopicSearch)
#include "tst_topicsearch.moc"
