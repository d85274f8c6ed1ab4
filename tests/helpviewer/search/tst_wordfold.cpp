/*
 * Checks the steps that make different spellings of a word comparable. foldForSearch brings text
 * to lower case without umlauts or invisible characters; wordsOf cuts text into words and keeps
 * their places in it; GermanStemmer reduces the forms of a word, first brought into stemmerForm,
 * to one stem; parseQuery turns what a user typed into words and phrases. Each step is tested by
 * itself with a table of examples, without a help file.
 */
#include "helpviewer/search/germanstemmer.h"
#include "helpviewer/search/searchquery.h"
#include "helpviewer/search/wordfold.h"

#include <QtTest>

using namespace helpviewer::search;

class TestWordFold : public QObject
{
    Q_OBJECT

private slots:
    void foldsLikeUsersType_data();
    void foldsLikeUsersType();
    void splitsTextIntoWords_data();
    void splitsTextIntoWords();
    void stemsWordFormsAlike_data();
    void stemsWordFormsAlike();
    void keepsOtherWordsApart_data();
    void keepsOtherWordsApart();
    void parsesQueries_data();
    void parsesQueries();
};

void TestWordFold::foldsLikeUsersType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("umlaut") << QStringLiteral("Öffnen") << "offnen";
    // The umlaut, its two-letter spelling and the bare vowel all have to end as the same "offnen",
    // since users type any of the three.
    QTest::newRow("umlaut written out") << "oeffnen"
                                        << "offnen";
    QTest::newRow("umlaut left out, capitals") << "OFFNEN"
                                               << "offnen";
    QTest::newRow("capital umlaut written out") << "UEBERSICHT"
                                                << "ubersicht";
    QTest::newRow("ae") << "Waehrung"
                        << "wahrung";
    // An e after u is dropped only where the pair can stand for ü. After q, as in Quelle, it is
    // kept, and so it is after another vowel, as in the next row: e in neue and Feuer, a in Bauer.
    QTest::newRow("ue after q stays") << "Quelle"
                                      << "quelle";
    QTest::newRow("ue in a diphthong stays") << "neue Feuer Bauer"
                                             << "neue feuer bauer";
    QTest::newRow("sharp s") << QStringLiteral("Straße") << "strasse";
    QTest::newRow("capital sharp s") << QStringLiteral("STRAẞE") << "strasse";
    QTest::newRow("ss") << "STRASSE"
                        << "strasse";
    QTest::newRow("soft hyphen") << QStringLiteral("Hilfe\u00ADdatei") << "hilfedatei";
    QTest::newRow("zero-width space and joiner")
        << QStringLiteral("Hilfe\u200Bda\u200Dtei\u2060") << "hilfedatei";
    QTest::newRow("byte-order mark") << QStringLiteral("\uFEFFNeu") << "neu";
    QTest::newRow("decomposed umlaut") << QStringLiteral("Gro\u0308\u00DFe") << "grosse";
    QTest::newRow("other accents") << QStringLiteral("Café") << "cafe";
    QTest::newRow("blanks and punctuation kept") << "Strg + E"
                                                 << "strg + e";
}

void TestWordFold::foldsLikeUsersType()
{
    QFETCH(QString, text);
    QTEST(foldForSearch(text), "folded");
}

void TestWordFold::splitsTextIntoWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QList<int>>("starts");
    // The E is left out because pieces of a single letter are no words; the start of Strg is not
    // affected.
    QTest::newRow("key name") << "Strg+E" << QStringList {"Strg"} << QList<int> {0};
    // Starts count in the original text, dropped pieces and blanks included: a is at 0, b at 2 and
    // cd at 4.
    QTest::newRow("one-letter pieces") << "a b cd e" << QStringList {"cd"} << QList<int> {4};
    QTest::newRow("letters and digits")
        << "F1 drücken" << QStringList {"F1", QStringLiteral("drücken")} << QList<int> {0, 3};
    QTest::newRow("hyphenated compound")
        << "RTF-Hilfedatei" << QStringList {"RTF", "Hilfedatei"} << QList<int> {0, 4};
    QTest::newRow("soft hyphen inside a word")
        << QStringLiteral("die Hilfe\u00ADdatei") << QStringList {"die", "Hilfedatei"}
        << QList<int> {0, 4};
    QTest::newRow("invisible characters around a word")
        << QStringLiteral("\u200BNeu\u200B") << QStringList {"Neu"} << QList<int> {1};
    // The same rule holds for digits: the 1 before the point is dropped, and 01 begins at 2.
    QTest::newRow("version number") << "1.01" << QStringList {"01"} << QList<int> {2};
    QTest::newRow("quotes") << QStringLiteral("„Info“") << QStringList {"Info"} << QList<int> {1};
}

void TestWordFold::splitsTextIntoWords()
{
    QFETCH(QString, text);
    QStringList words;
    QList<int> starts;
    for (const WordSpan &word : wordsOf(text)) {
        words.append(word.text);
        starts.append(static_cast<int>(word.start));
        // Ties the word to its place: the span cut from the text, less its soft hyphens, must be
        // the word itself. For "Hilfe" and "datei" joined by a soft hyphen the span is eleven
        // characters long and the word ten. Only the soft hyphen is removed, so other invisible
        // characters around a word must lie outside its span, as in the row where Neu starts at 1.
        QCOMPARE(text.mid(word.start, word.length).remove(QChar(0x00AD)), word.text);
    }
    QTEST(words, "words");
    QTEST(starts, "starts");
}

void TestWordFold::stemsWordFormsAlike_data()
{
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QString>("stem");
    const auto row = [](const char *name, const QStringList &forms, const char *stem) {
        QTest::newRow(name) << forms << QString::fromUtf8(stem);
    };
    // The expected stem is without umlaut, so the correct spelling, the one with ae and the one
    // with a bare a meet in it.
    row("noun with -e, -en, -es",
        {QStringLiteral("Gebäude"), QStringLiteral("Gebäuden"), QStringLiteral("Gebäudes"),
         "Gebaeude", "Gebaude"},
        "gebaud");
    row("plural with umlaut", {"Haus", QStringLiteral("Häuser"), QStringLiteral("Häusern")},
        "haus");
    row("genitive -s of a compound", {"Energiebedarf", "Energiebedarfs"}, "energiebedarf");
    row("plural -en", {"Reichweite", "Reichweiten"}, "reichweit");
    row("umlaut left out, written out",
        {QStringLiteral("Kapazität"), "Kapazitat", "Kapazitaet", QStringLiteral("Kapazitäten")},
        "kapazitat");
    row("sharp s",
        {QStringLiteral("Größe"), "Groesse", QStringLiteral("GRÖSSE"), QStringLiteral("Größen")},
        "gross");
    // A stem need not be a word; what matters is that the forms of one word share it.
    row("verb: infinitive and forms with -e, -en", {"speichern", "Speichern"}, "speich");
    row("adjective endings", {"schnell", "schnelle", "schnellen", "schneller", "schnelles"},
        "schnell");
    row("-ung and -ungen", {"Einstellung", "Einstellungen"}, "einstell");
    row("-keit", {"Geschwindigkeit", "Geschwindigkeiten"}, "geschwind");
}

void TestWordFold::stemsWordFormsAlike()
{
    QFETCH(QStringList, forms);
    // One stemmer takes all forms in turn, so this also shows that a result does not depend on the
    // word stemmed before. The first form that fails ends the row.
    GermanStemmer stemmer;
    for (const QString &form : forms)
        QTEST(stemmer.stem(stemmerForm(form)), "stem");
}

// Stemming removes endings and must not do more. A changed vowel makes another word, and a
// compound keeps a stem different from that of its first part.
void TestWordFold::keepsOtherWordsApart_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    QTest::newRow("Kosten, Kasten") << "Kosten"
                                    << "Kasten";
    QTest::newRow("Kraft, Kraftwerk") << "Kraft"
                                      << "Kraftwerk";
    QTest::newRow("Hilfe, Hilfedatei") << "Hilfe"
                                       << "Hilfedatei";
    QTest::newRow("Thema, Thermen") << "Thema"
                                    << "Thermen";
}

void TestWordFold::keepsOtherWordsApart()
{
    QFETCH(QString, one);
    QFETCH(QString, other);
    GermanStemmer stemmer;
    QVERIFY(stemmer.stem(stemmerForm(one)) != stemmer.stem(stemmerForm(other)));
}

void TestWordFold::parsesQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("parts"); // a phrase's words joined by blanks
    // Query words keep their umlauts, unlike folded text: Oeffnen becomes "öffnen" here, where
    // foldForSearch gives "offnen". Sharp s does become ss.
    QTest::newRow("words in stemmer form")
        << QStringLiteral("Größe Oeffnen")
        << QStringList {QStringLiteral("grösse"), QStringLiteral("öffnen")};
    // Words are compared after the change of form, so spellings that differ only in case count as
    // one.
    QTest::newRow("each once") << "Kaserne KASERNE kaserne" << QStringList {"kaserne"};
    QTest::newRow("phrase") << "Hilfe \"Projekt speichern\""
                            << QStringList {"hilfe", "projekt speichern"};
    // A quote that is never closed reaches to the end of the query, so the words typed so far
    // already act as a phrase.
    QTest::newRow("quote left open") << "\"neues Projekt" << QStringList {"neues projekt"};
    QTest::newRow("quoted single word") << "\"Neu\"" << QStringList {"neu"};
    // OR and UND in capitals join words and are no search words themselves.
    QTest::newRow("connectors in capitals")
        << "Kosten OR Tarnbar UND Bau" << QStringList {"kosten", "tarnbar", "bau"};
    // In lower case "oder" is no connector but one of the little words, and it is missing from the
    // result only because other words stand beside it.
    QTest::newRow("connector in lower case is a word")
        << "Kosten oder Bau" << QStringList {"kosten", "bau"};
    QTest::newRow("little words dropped beside others")
        << "wie speichere ich das Projekt" << QStringList {"speichere", "projekt"};
    // If the little words were dropped here too, nothing would be left to search for.
    QTest::newRow("little words alone kept") << "die und das" << QStringList {"die", "und", "das"};
    QTest::newRow("key name") << "Strg+E" << QStringList {"strg"};
}

void TestWordFold::parsesQueries()
{
    QFETCH(QString, query);
    QStringList parts;
    for (const QueryPart &part : parseQuery(query)) {
        // The phrase flag follows the number of words and not the quotes: a single word in quotes
        // is an ordinary part.
        QCOMPARE(part.phrase, part.words.size() > 1);
        parts.append(part.words.join(u' '));
    }
    QTEST(parts, "parts");
}

QTEST_GUILESS_MAIN(TestWordFold)
#include "tst_wordfold.moc"
