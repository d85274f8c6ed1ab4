// Index entries marked in help topics: found in both of the forms word processors write, never
// shown and never read as the topic's text.

#include "fixtures.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/rtf/rtfindexentries.h"

#include <QTextDocument>
#include <QtTest>

using helpviewer::indexEntryName;
using helpviewer::indexFieldEntry;
using helpviewer::renderRtf;
using helpviewer::rtfTopicText;

namespace {

// Each entry as the index lists it, "Main, Sub".
QStringList entryNames(const std::vector<QStringList> &entries)
{
    QStringList names;
    for (const QStringList &levels : entries)
        names.append(indexEntryName(levels));
    return names;
}

// Takes the second road through the reader: renderRtf fills a document, and its plain text is what
// a user would see on the page. Entry text that leaks into the page shows up here even where
// rtfTopicText leaves it out.
QString shownText(const QByteArray &rtf)
{
    QTextDocument document;
    renderRtf(rtf, document);
    return document.toPlainText();
}

// The text without its white space, which the document lays out in its own way.
QString withoutBlanks(const QString &text)
{
    // Works on both sides of a comparison: the table row's "Eins\nZwei\n" becomes "EinsZwei",
    // however the rendered document breaks up its cells.
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace())
            kept += c;
    }
    return kept;
}

} // namespace

// QtTest runs a slot named with _data first and then calls its partner once per row, so the two
// names have to stay in step.
class TestRtfIndexEntries : public QObject
{
    Q_OBJECT

private slots:
    void findsEntries_data();
    void findsEntries();
    void readsFieldInstructions_data();
    void readsFieldInstructions();
    void keepsLongEntriesWithinBounds();
    void findsEntriesAsWordWritesThem();
    void readsWhatLibreOfficeWrites();
};

void TestRtfIndexEntries::findsEntries_data()
{
    // QFETCH looks the columns up by these names and types. The entries column holds joined names
    // as entryNames makes them, and the text column holds the exact topic text, blanks included.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");

    // The blank after \fldrslt ends the control word and is no text, so a single blank is left
    // between "Panzer" and "fährt".
    QTest::newRow("index field") << QByteArray(
        "{\\rtf1 Der Panzer{\\field{\\*\\fldinst XE \"Mammutpanzer\"}{\\fldrslt }}"
        " f\\'e4hrt.}") << QStringLiteral("Der Panzer fährt.")
                                 << QStringList {"Mammutpanzer"};
    // The entry has to come from the instruction alone, as no result group follows it.
    QTest::newRow("index field without a result")
        << QByteArray("{\\rtf1 A{\\field{\\*\\fldinst XE \"Kaserne\"}}b}") << "Ab"
        << QStringList {"Kaserne"};
    // The instruction has to be joined across its groups before it is read. The pieces are ' XE
    // "', 'Gebäude' and '" \b ', where the RTF source writes the switch's backslash as an escaped
    // pair.
    QTest::newRow("instruction split over groups, hidden")
        << QByteArray("{\\rtf1 A{\\field{\\*\\fldinst {\\v  XE \"}{\\v\\b Geb\\'e4ude}{\\v "
                      "\" \\\\b }}{\\fldrslt {\\v }}}b}")
        << "Ab" << QStringList {QStringLiteral("Gebäude")};
    QTest::newRow("subentries in the field")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst XE \"Einheiten:GDI:Sammler\"}{\\fldrslt }}}")
        << "" << QStringList {"Einheiten, GDI, Sammler"};
    // The RTF source holds two backslashes before the colon. They read as one backslash of
    // instruction text, which then escapes the colon, so no new level starts.
    QTest::newRow("escaped colon in the field is text")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst XE \"Zeit\\\\:12\\\\:00\"}{\\fldrslt }}}")
        << "" << QStringList {"Zeit:12:00"};
    // One backslash fewer than in the row above gives the opposite result: \: is now a control
    // symbol of RTF itself and splits the entry.
    QTest::newRow("index subentry symbol in the field starts a subentry")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst XE \"Haupt\\:Unter\"}{\\fldrslt }}}") << ""
        << QStringList {"Haupt, Unter"};
    QTest::newRow("field's result stays text")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst XE \"A\"}{\\fldrslt sichtbar}}}") << "sichtbar"
        << QStringList {"A"};
    // The name has to match as a whole: XEROX merely begins with XE, and "#XE" is the argument of
    // another field.
    QTest::newRow("hyperlinks and other fields are no entries")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"#XE\"}{\\fldrslt Verweis}} "
                      "{\\field{\\*\\fldinst XEROX \"A\"}{\\fldrslt }}"
                      "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}")
        << "Verweis 1" << QStringList {};
    // Fields nest, so the inner field must not end or overwrite the outer one: the link's text
    // stays and the entry is still found.
    QTest::newRow("index field inside a link's result")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"#Kosten\"}{\\fldrslt Kosten"
                      "{\\field{\\*\\fldinst XE \"Preis\"}{\\fldrslt }}}}}")
        << "Kosten" << QStringList {"Preis"};
    // Five ways to be empty: empty quotes, no text at all, a switch in place of the text, a lone
    // hidden blank and a lone subentry symbol. The x after them shows that reading goes on
    // normally.
    QTest::newRow("empty entries are left out")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst XE \"\"}{\\fldrslt }}{\\field{\\*\\fldinst XE "
                      "}{\\fldrslt }}{\\field{\\*\\fldinst XE \\\\b}}{\\xe {\\v  }}{\\xe \\:}x}")
        << "x" << QStringList {};

    QTest::newRow("index destination")
        << QByteArray("{\\rtf1 Der Panzer{\\xe {Mammutpanzer}} f\\'e4hrt.}")
        << QStringLiteral("Der Panzer fährt.") << QStringList {"Mammutpanzer"};
    // Hidden formatting keeps text off the page but must not keep it out of the entry.
    QTest::newRow("index destination with hidden text")
        << QByteArray("{\\rtf1 A{\\v{\\xe {\\v Kaserne}}}b}") << "Ab" << QStringList {"Kaserne"};
    QTest::newRow("subentry in the destination")
        << QByteArray("{\\rtf1 {\\xe {\\v Geb\\'e4ude\\:Kaserne}}}") << ""
        << QStringList {QStringLiteral("Gebäude, Kaserne")};
    // A bare colon splits levels in a field's instruction but not in this destination, where \:
    // does that.
    QTest::newRow("plain colon in the destination is text")
        << QByteArray("{\\rtf1 {\\xe Zeit: 12}}") << "" << QStringList {"Zeit: 12"};
    // The words straight after \xe carry no text, while \txe, \rxe and \yxe open groups whose text
    // must reach neither the entry nor the topic.
    QTest::newRow("page marks, see-also, bookmark and reading are no part of the entry")
        << QByteArray("{\\rtf1 {\\xe\\bxe\\ixe\\xef1 {\\v Panzer}{\\txe Siehe Kosten}{\\rxe marke}"
                      "{\\yxe lesung}}x}")
        << "x" << QStringList {"Panzer"};
    QTest::newRow("paragraphs, tabs and line breaks in an entry are blanks")
        << QByteArray("{\\rtf1 {\\xe Zwei\\par W\\u246?rter\\tab und\\line mehr}}") << ""
        << QStringList {QStringLiteral("Zwei Wörter und mehr")};
    // Each cell's text ends in a line break, and the entries within the cells add nothing to it.
    QTest::newRow("entries in the order they stand, in table cells too")
        << QByteArray("{\\rtf1 {\\xe B}\\trowd\\cellx1000\\cellx2000\\intbl Eins{\\xe A}\\cell "
                      "Zwei{\\field{\\*\\fldinst XE \"C\"}}\\cell\\row}")
        << "Eins\nZwei\n"
        << QStringList {"B", "A", "C"};
    // \* marks a destination that may be skipped when its word is unknown. Entries inside go with
    // it, in either form.
    QTest::newRow("entries in left-out groups are none")
        << QByteArray("{\\rtf1 {\\header {\\xe A}}{\\*\\unbekannt {\\xe B}"
                      "{\\field{\\*\\fldinst XE \"C\"}}}x}")
        << "x" << QStringList {};
    // With the closing brace absent, "Offen" becomes neither an entry nor topic text.
    QTest::newRow("entry that never ends is none")
        << QByteArray("{\\rtf1 Text{\\xe Offen") << "Text" << QStringList {};
}

void TestRtfIndexEntries::findsEntries()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    const auto topic = rtfTopicText(rtf);
    QCOMPARE(entryNames(topic.indexEntries), entries);
    // Compares the lists of levels themselves, where the line above compares joined names.
    QCOMPARE(helpviewer::rtfIndexEntries(rtf), topic.indexEntries); // the index's own reading
    QCOMPARE(topic.text, text);
    QCOMPARE(withoutBlanks(shownText(rtf)), withoutBlanks(text));
}

void TestRtfIndexEntries::readsFieldInstructions_data()
{
    // Instructions stand here as they read after RTF decoding, so a backslash is doubled for C++
    // alone and not for RTF as well.
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QStringList>("levels");

    QTest::newRow("quoted") << " XE \"Mammutpanzer\" " << QStringList {"Mammutpanzer"};
    QTest::newRow("lower case, no blank before the quote")
        << "xe\"Kaserne\"" << QStringList {"Kaserne"};
    QTest::newRow("one word unquoted") << "XE Kaserne \\b" << QStringList {"Kaserne"};
    // The quoted arguments of the switches must not be taken for the entry's text.
    QTest::newRow("switches after the text")
        << "XE \"Panzer\" \\b \\i \\f \"a\" \\t \"Siehe Kosten\" \\r Marke \\y \"panza\""
        << QStringList {"Panzer"};
    QTest::newRow("levels") << "XE \"A:B:C\"" << QStringList {"A", "B", "C"};
    // Splitting at the colons gives "  Zwei   Wörter ", an empty level and "  Unter ". The empty
    // one goes, and the others lose their outer blanks and doubled inner ones.
    QTest::newRow("blanks tidied, empty levels dropped")
        << "XE \"  Zwei   Wörter ::  Unter \""
        << QStringList {QStringLiteral("Zwei Wörter"), "Unter"};
    QTest::newRow("escaped colon, quote and backslash")
        << "XE \"12\\:00 \\\"Uhr\\\" a\\\\b\"" << QStringList {"12:00 \"Uhr\" a\\b"};
    // An open quote runs to the end of the instruction and still counts, unlike an \xe group that
    // is never closed.
    QTest::newRow("text never closed") << "XE \"Offen" << QStringList {"Offen"};
    QTest::newRow("another field") << "HYPERLINK \"#XE\"" << QStringList {};
    QTest::newRow("a longer name") << "XEX \"A\"" << QStringList {};
    // The text has to come directly after the name; a quoted string behind a switch does not
    // count.
    QTest::newRow("switch where the text belongs") << "XE \\b \"A\"" << QStringList {};
    QTest::newRow("nothing") << "" << QStringList {};
}

void TestRtfIndexEntries::readsFieldInstructions()
{
    QFETCH(QString, instruction);
    QFETCH(QStringList, levels);
    QCOMPARE(indexFieldEntry(instruction), levels);
}

void TestRtfIndexEntries::keepsLongEntriesWithinBounds()
{
    const QByteArray rtf
        = "{\\rtf1 {\\xe " + QByteArray(100000, 'a') + "\\:" + QByteArray(100000, 'b') + "}x}";
    const auto topic = rtfTopicText(rtf);
    QCOMPARE(topic.text, QStringLiteral("x"));
    QCOMPARE(topic.indexEntries.size(), std::size_t {1});
    // The limit of 1024 characters spans the whole entry, not each level: the first level uses it
    // up, so nothing of the second remains.
    QCOMPARE(topic.indexEntries.front(), QStringList {QString(1024, u'a')});
}

// Word writes the field's instruction as hidden text, split into runs where the look or the
// revision changes, with switches.
void TestRtfIndexEntries::findsEntriesAsWordWritesThem()
{
    const QByteArray rtf = fixture(QStringLiteral("stichwoerter-word.rtf"));
    const auto topic = rtfTopicText(rtf);
    // The last name keeps its colons, so it is a single level; separate levels would be joined by
    // a comma and a blank.
    QCOMPARE(entryNames(topic.indexEntries),
             (QStringList {"Mammutpanzer", QStringLiteral("Gebäude, Raffinerie"),
                           "Einheiten, GDI und Nod, Sammler", "Zeit:12:00"}));
    const QString text = QString::fromUtf8(fixture(QStringLiteral("stichwoerter-word.txt")));
    QCOMPARE(topic.text, text);
    // Trimming evens out blanks at both ends, while those inside still have to match.
    QCOMPARE(shownText(rtf).trimmed(), text.trimmed());
}

// LibreOffice Writer reads both forms as index marks, but its RTF export leaves its index marks
// out: only an empty group stands where one was. Such a topic reads as its text alone.
void TestRtfIndexEntries::readsWhatLibreOfficeWrites()
{
    const QByteArray rtf = fixture(QStringLiteral("stichwoerter-libreoffice.rtf"));
    const auto topic = rtfTopicText(rtf);
    QCOMPARE(entryNames(topic.indexEntries), QStringList {});
    QString text = QString::fromUtf8(fixture(QStringLiteral("stichwoerter-libreoffice.txt")));
    text.remove(QChar(0xFEFF));
    QCOMPARE(topic.text, text);
}

// Rendering into a QTextDocument needs fonts, and so an application object, which this macro
// creates.
QTEST_MAIN(TestRtfIndexEntries)
#include "tst_rtfindexentries.moc"
