/*
 * Renders small RTF byte strings into a QTextDocument with renderRtf and checks the text,
 * character formats, paragraph rulers and laid-out line and tab positions that come out. Most
 * cases are table driven: a slot ending in _data fills rows of input and expected values, and its
 * namesake fetches each row, renders it into a fresh document and compares. The helpers at the top
 * flatten a document into strings, so a whole result can be compared at once. Positions are
 * measured on real layouts with whatever font is installed, so those checks allow a deviation of
 * up to one pixel. Text cases also go through rtfPlainText, which must agree with the rendered
 * document.
 */
#include "helpviewer/rtf/rtfdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using helpviewer::renderRtf;
using helpviewer::rtfPlainText;

namespace {

// The paragraphs' texts, one a line; line breaks inside a paragraph stay U+2028.
QString paragraphs(const QTextDocument &document)
{
    // A block's text does not include its paragraph separator, so the join alone produces the
    // newlines: an empty paragraph shows up as an empty line, and an empty document, which still
    // has one block, gives an empty string.
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts.join(u'\n');
}

// Each run of equally formatted text as "text/flags/points": flags B, I, U, M (fixed pitch),
// ^ and _ (raised and lowered), K (small capitals), C (all capitals) or "-".
QStringList runs(const QTextDocument &document)
{
    // Qt joins neighbouring text of identical format into one fragment, so group borders in the
    // source are not visible here. In "{\f1 C:\\x}\f1 b" both parts end up in the single run
    // "C:\xb/M/12".
    QStringList result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QString flags;
            if (format.fontWeight() >= QFont::Bold)
                flags += u'B';
            if (format.fontItalic())
                flags += u'I';
            if (format.fontUnderline())
                flags += u'U';
            if (format.fontFixedPitch())
                flags += u'M';
            if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                flags += u'^';
            if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
                flags += u'_';
            if (format.fontCapitalization() == QFont::SmallCaps)
                flags += u'K';
            if (format.fontCapitalization() == QFont::AllUppercase)
                flags += u'C';
            // fontPointSize() is 0 when a format carries no size, so the 12 expected in the tables
            // also demands that the renderer sets the default size explicitly on the text.
            result.append(fragment.text() + u'/' + (flags.isEmpty() ? QStringLiteral("-") : flags)
                          + u'/' + QString::number(format.fontPointSize()));
        }
    }
    return result;
}

// Uses the application's default font at the renderer's default size, so a tab position that
// depends on the width of a label can be predicted without knowing which font is installed.
qreal widthInTwelvePoints(const QString &text)
{
    QFont font;
    font.setPointSizeF(12);
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each X_data slot before X, so
// the two names must stay in step. A data slot's column names must also match those fetched by its
// test.
class TestRtfDocument : public QObject
{
    Q_OBJECT

private slots:
    void rendersText_data();
    void rendersText();
    void rendersCharFormats_data();
    void rendersCharFormats();
    void alignsParagraphs();
    void coloursText();
    void spacesAndIndentsParagraphs();
    void spacesLines_data();
    void spacesLines();
    void stopsTabsWhereTheRulerSays_data();
    void stopsTabsWhereTheRulerSays();
    void scalesFontSizes();
    void survivesTextCutAnywhere();
    void breaksOverlongWords();
    void recognisesRtf_data();
    void recognisesRtf();
};

void TestRtfDocument::rendersText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 Eins\\par Zwei\\par\r\nDrei}")
                                << "Eins\nZwei\nDrei";
    QTest::newRow("source line ends are no text")
        << QByteArray("{\\rtf1 Ei\r\nns\nzwei}") << "Einszwei";
    // The carriage return and line feed together count as one paragraph end; taken separately they
    // would give an extra empty line.
    QTest::newRow("backslash before a line end is a paragraph")
        << QByteArray("{\\rtf1 Eins\\\r\nZwei}") << "Eins\nZwei";
    QTest::newRow("code-page escapes are windows-1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 Geb\\'e4ude, Gr\\'f6\\'dfe: 5 \\'80}")
        << QStringLiteral("Gebäude, Größe: 5 €");
    QTest::newRow("raw bytes are windows-1252")
        << QByteArray("{\\rtf1 \xc4rger \x84x\x93}") << QStringLiteral("Ärger „x“");
    QTest::newRow("unicode escape skips one fallback character")
        << QByteArray("{\\rtf1 \\u8364?x \\u228\\'e4y}") << QStringLiteral("€x äy");
    // The count is part of the group state. With 2, both question marks go; inside the group 0
    // keeps the z, whose preceding space only ends the control word; after the group 2 is back, so
    // x and y go and the exclamation mark stays.
    QTest::newRow("uc sets how many fallback characters")
        << QByteArray("{\\rtf1\\uc2 \\u8364??x{\\uc0 \\u246 z}\\u252 xy!}")
        << QStringLiteral("€xözü!");
    // Parameters are signed 16-bit numbers, so negative ones have 65536 added: -3851 becomes
    // 61685, or U+F0F5. -10179 and -8704 become D83D and DE00, two halves that must be joined into
    // U+1F600 although a fallback character stands between them.
    QTest::newRow("negative unicode and surrogate pairs")
        << QByteArray("{\\rtf1 \\u-3851?\\u-10179?\\u-8704?}") << QStringLiteral("\uF0F5😀");
    // Three fallback characters are announced but only one comes before the brace. The two still
    // due must not be taken from the text after the group.
    QTest::newRow("fallback ends with its group")
        << QByteArray("{\\rtf1\\uc3 {\\u228 ?}bc}") << QStringLiteral("äbc");
    QTest::newRow("destinations are left out")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0"
                      "\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}{\\author A}}"
                      "{\\*\\generator Schreiber 1.0;}{\\*\\unbekannt x}Text"
                      "{\\nonshppict{\\pict\\wmetafile8 0100}}{\\header Kopf}.}")
        << "Text.";
    // The three bytes after the space are "}{x", so the braces among them must not change the
    // nesting. The next brace closes the blob group and b is text again.
    QTest::newRow("binary data is skipped whole")
        << QByteArray("{\\rtf1 a{\\*\\blob\\bin3 }{x}b}") << "ab";
    QTest::newRow("escaped braces and backslash")
        << QByteArray("{\\rtf1 \\{a\\}\\\\b}") << "{a}\\b";
    QTest::newRow("tab and line break")
        << QByteArray("{\\rtf1 a\\tab b\\line c}") << QStringLiteral("a\tb\u2028c");
    QTest::newRow("typographic characters")
        << QByteArray("{\\rtf1 \\ldblquote a\\rdblquote\\~\\emdash\\~\\lquote b\\rquote \\bullet}")
        << QStringLiteral("“a”\u00A0—\u00A0‘b’•");
    // Of the two spaces after \b the first ends the control word and the second is text, which
    // gives the leading blank in the result.
    QTest::newRow("space ends a control word and is dropped once")
        << QByteArray("{\\rtf1\\b  a\\b0 b}") << " ab";
    QTest::newRow("field result shown, instruction not")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt Link}}}") << "Link";
    // Hiding covers the tab as well as letters, and it ends in three ways: with its group, with
    // \v0 and with \plain.
    QTest::newRow("hidden text is not shown") << QByteArray(
        "{\\rtf1 Sicht{\\v versteckt\\tab}bar \\v weg\\v0 und\\v  fort\\plain  da\\par\r\n"
        "{\\field{\\*\\fldinst HYPERLINK \"#x\"}{\\fldrslt Ver{\\v steckt}weis}}}")
                                              << "Sichtbar und da\nVerweis";
    // The extra brace has no group left to close and must not stop reading, so b still appears.
    // The escape with a single hex digit yields no character.
    QTest::newRow("stray closing brace and cut-off escape")
        << QByteArray("{\\rtf1 a}}b\\'4") << "ab";
    // A hundred thousand open groups must neither exhaust the stack nor cost any of the text at
    // the bottom or after them.
    QTest::newRow("nesting deeper than any real text") << QByteArray("{\\rtf1 a")
            + QByteArray(100000, '{') + "\\b b" + QByteArray(100000, '}') + "c}"
                                                       << "abc";
    // With 65536 added, -560 and -559 are U+FDD0 and U+FDD1, which QTextDocument uses internally
    // to mark the start and end of frames; as text they could upset its structure. The other two
    // are U+FFFE and U+FFFF.
    QTest::newRow("noncharacters are no text")
        << QByteArray("{\\rtf1 a\\u-560?b\\u-559?c\\u65534 ?d\\u-1?e}") << "abcde";
    // -4 is U+FFFC, the character with which QTextDocument marks an inline object, so one coming
    // from the text would stand for an object that does not exist.
    QTest::newRow("object marker is no text") << QByteArray("{\\rtf1 a\\u-4?b}") << "ab";
    QTest::newRow("an embedded object shows its last look, not its data")
        << QByteArray("{\\rtf1 a{\\object\\objemb\\objw2000\\objh500{\\objclass Excel.Sheet.8}"
                      "{\\*\\objname Blatt}{\\*\\objdata 01050000 02000000}{\\result Tabelle}}b}")
        << "aTabelleb";
    // The number appears twice, once at the reference and once at the head of the note, and both
    // must agree. The notes are collected and appended after one empty paragraph, whether the body
    // ends with \par, as here, or without, as in the two rows below.
    QTest::newRow("footnotes follow the text, numbered where they stand, as Word writes them")
        << QByteArray(
               "{\\rtf1 Der J\\'e4ger{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn}"
               " Eine Fu\\'dfnote.} schie\\'dft{\\super\\chftn}{\\footnote\\pard\\plain"
               "{\\super\\chftn} Zweite.}.\\par}")
        << QStringLiteral("Der Jäger1 schießt2.\n\n1 Eine Fußnote.\n2 Zweite.");
    // Here the note is nested in the superscript group and marked with \*, so it must be known as
    // a destination and not dropped like an unknown one. The \chftn inside it repeats the number 1
    // and does not count on.
    QTest::newRow("footnote as LibreOffice writes it, inside its reference's group")
        << QByteArray("{\\rtf1 Der J\\'e4ger{\\super \\chftn{\\*\\footnote \\chftn\\pard\\plain "
                      "\\li340\\fi-340 \\tab Eine Fu\\'dfnote.}} schie\\'dft.}")
        << QStringLiteral("Der Jäger1 schießt.\n\n1\tEine Fußnote.");
    QTest::newRow("a footnote that never ends keeps its text")
        << QByteArray("{\\rtf1 Text{\\footnote Offen") << "Text\n\nOffen";
    // The same byte means different characters depending on the font selected, so labels are
    // translated through the font table: \'b7 in f3 becomes a bullet, while the o in f11 stays a
    // letter. The nested \panose group must not become part of the font's name.
    QTest::newRow("bullets in Symbol and Wingdings, as Word writes them")
        << QByteArray(
               "{\\rtf1\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f3\\froman"
               "\\fcharset2{\\*\\panose 05050102010706020507}Symbol;}{\\f10\\fnil\\fcharset2 "
               "Wingdings;}{\\f11\\fmodern Courier New;}}"
               "{\\listtext\\pard\\plain\\f3 \\'b7\\tab}Brot\\par"
               "{\\listtext\\pard\\plain\\f11 o\\tab}Roggen\\par"
               "{\\listtext\\pard\\plain\\f10 \\'a7\\tab}dunkel\\par"
               "{\\pntext\\f10 \\'d8\\tab}{\\f10 \\'fc} erledigt}")
        << QStringLiteral("•\tBrot\no\tRoggen\n▪\tdunkel\n➢\t✓ erledigt");
    // 61623 is U+F0B7 and 61607 is U+F0A7, symbol font codes moved into the private-use area. In a
    // label they are translated even without a symbol font, and a code with no known bullet,
    // 61473, falls back to the round one. In body text without such a font the code stays as it
    // is.
    QTest::newRow("bullets as LibreOffice writes them: private-use codes in labels without a font")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}}"
                      "{\\listtext\\pard\\plain  \\u61623\\'3f\\tab}Brot\\par"
                      "{\\listtext\\pard\\plain \\u61607\\'3f\\tab}dunkel\\par"
                      "{\\listtext\\pard\\plain \\u61473\\'3f\\tab}Stift\\par"
                      " Im Text bleibt \\u61623\\'3f.}")
        << QStringLiteral("•\tBrot\n▪\tdunkel\n•\tStift\nIm Text bleibt \uF0B7.");
    // The blanks dropped may lie inside a nested group, as before the a. The rule ends with the
    // label: the second space after the last \par is body text and stays.
    QTest::newRow("a list label's leading blanks are dropped, its inner ones kept")
        << QByteArray("{\\rtf1{\\listtext\\pard\\plain   1.\\tab}Eins\\par"
                      "{\\pntext {\\b  a}) b\\tab}Zwei\\par  Drei}")
        << QStringLiteral("1.\tEins\na) b\tZwei\n Drei");
    QTest::newRow("formulas in the font Symbol: bytes, escapes and private-use codes")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset0 Symbol;}}"
                      "{\\f1 a}\\'2c{\\f1\\'62} {\\f1 \\u61603\\'3f} 5, 5 {\\f1\\'b4} 2 "
                      "{\\f1\\'ae} {\\f1 D}t {\\f1 \\u945\\'3f}}")
        << QStringLiteral("α,β ≤ 5, 5 × 2 → Δt α");
    // The first two results lie above U+FFFF and take two UTF-16 units each, so one byte can
    // become two QChars. A byte without a counterpart shows U+FFFD and does not vanish.
    QTest::newRow("Wingdings beyond 16 bits, and pictures without a character")
        << QByteArray("{\\rtf1{\\fonttbl{\\f2 Wingdings;}}{\\f2 :<+}}")
        << QStringLiteral("💻💾\uFFFD");
    // \'62 is the letter b, so f1 is named Symbol only once escapes are decoded. The alternative
    // name of f2 must not count as its name, and for f3 the later definition wins; hence only the
    // first a turns into an alpha.
    QTest::newRow("font names: escaped, alternative and redefined; the flat table form")
        << QByteArray("{\\rtf1{\\fonttbl\\f1 Sym\\'62ol;\\f2{\\*\\falt Symbol}Arial;"
                      "\\f3 Symbol;\\f3 Arial;}{\\f1 a}{\\f2 a}{\\f3 a}}")
        << QStringLiteral("αaa");
    QTest::newRow("bookmarks and table-of-contents entries are no text")
        << QByteArray("{\\rtf1 {\\*\\bkmkstart _Toc1}Kosten{\\*\\bkmkend _Toc1}"
                      "{\\tc\\tcl2 {\\v Kosten}} sinken}")
        << "Kosten sinken";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestRtfDocument::rendersText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    renderRtf(rtf, document);
    QCOMPARE(paragraphs(document), text);
    // Plain text has newlines where the document has U+2028. The expected text is copied first
    // because replace() changes the string it is called on.
    QCOMPARE(rtfPlainText(rtf), QString(text).replace(u'\u2028', u'\n'));
}

void TestRtfDocument::rendersCharFormats_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("runs");

    QTest::newRow("bold on and off")
        << QByteArray("{\\rtf1 a\\b b\\b0 c}") << QStringList {"a/-/12", "b/B/12", "c/-/12"};
    QTest::newRow("italic on and off")
        << QByteArray("{\\rtf1 \\i a\\i0 b}") << QStringList {"a/I/12", "b/-/12"};
    QTest::newRow("underline, ulnone and ul0")
        << QByteArray("{\\rtf1 \\ul a\\ulnone b\\ul c\\ul0 d\\uldb e}")
        << QStringList {"a/U/12", "b/-/12", "c/U/12", "d/-/12", "e/U/12"};
    QTest::newRow("font sizes in half points")
        << QByteArray("{\\rtf1\\fs20 klein\\fs48 gro\\'df}")
        << QStringList {"klein/-/10", QStringLiteral("groß/-/24")};
    QTest::newRow("a group keeps its formatting to itself")
        << QByteArray("{\\rtf1 a{\\b\\i\\fs32 b}c}") << QStringList {"a/-/12", "b/BI/16", "c/-/12"};
    QTest::newRow("plain resets the character format")
        << QByteArray("{\\rtf1\\b\\ul\\fs30 a\\plain b}") << QStringList {"a/BU/15", "b/-/12"};
    // \plain returns to the default font named by \deff, here the proportional f0, and not to the
    // font last selected.
    QTest::newRow("fixed-pitch font from the font table")
        << QByteArray("{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
                      "a{\\f1 C:\\\\x}\\f1 b\\plain c}")
        << QStringList {"a/-/12", "C:\\xb/M/12", "c/-/12"};
    // \deff1 is read before the font table, so the pitch of the default font can be settled only
    // once the table is known.
    QTest::newRow("fixed-pitch default font")
        << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1\\fmodern Courier;}}a\\f0 b}")
        << QStringList {"a/M/12", "b/-/12"};
    QTest::newRow("superscript and subscript")
        << QByteArray("{\\rtf1 m\\super 2\\nosupersub  H\\sub 2\\sub0 O{\\super x}y}")
        << QStringList {"m/-/12", "2/^/12", " H/-/12", "2/_/12", "O/-/12", "x/^/12", "y/-/12"};
    QTest::newRow("raised and lowered by half points, as LibreOffice writes them")
        << QByteArray("{\\rtf1 a{\\*\\updnprop8000}\\up8 b\\up0 c\\dn2 d\\plain e}")
        << QStringList {"a/-/12", "b/^/12", "c/-/12", "d/_/12", "e/-/12"};
    // Capitals are a property of the format; the characters stay as typed, so the stored text is
    // still "groß" and can be searched and copied unchanged.
    QTest::newRow("small and all capitals")
        << QByteArray("{\\rtf1\\scaps Kapit\\'e4lchen\\scaps0  \\caps gro\\'df\\caps0  klein}")
        << QStringList {QStringLiteral("Kapitälchen/K/12"), " /-/12", QStringLiteral("groß/C/12"),
                        " klein/-/12"};
    // Deep groups need not each keep a state of their own, but their braces must still be matched:
    // bold set at the bottom has to be gone once all of them are closed.
    QTest::newRow("formatting ends with the outermost groups beyond the nesting limit")
        << QByteArray("{\\rtf1 a") + QByteArray(1000, '{') + "\\b b" + QByteArray(1000, '}') + "c}"
        << QStringList {"a/-/12", "b/B/12", "c/-/12"};
    QTest::newRow("formatting carries over paragraphs")
        << QByteArray("{\\rtf1\\b a\\par b}") << QStringList {"a/B/12", "b/B/12"};
}

void TestRtfDocument::rendersCharFormats()
{
    QFETCH(QByteArray, rtf);
    QTextDocument document;
    renderRtf(rtf, document);
    QTEST(runs(document), "runs");
}

// Each run as "text/foreground/background", colours as #rrggbb, "-" where none is set.
void TestRtfDocument::coloursText()
{
    QTextDocument document;
    // The table starts with an empty entry, so \cf1 is red and \cf0 means no colour. \cf9 is past
    // the end of the table and also leaves the colour unset, which is why d and e have equal
    // formats and merge into the one run "de".
    renderRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue160;}"
              "a\\cf1 b\\cf2\\highlight1 c\\cf0\\highlight0 d\\cf9 e\\strike f\\strike0"
              "\\chcbpat2 g\\chcbpat0 h}",
              document);
    QStringList colours;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        // Asks for the property first, because a missing brush would otherwise read as a colour
        // and could not be told from one set explicitly.
        const auto name = [&](int property) {
            return format.hasProperty(property) ? format.brushProperty(property).color().name()
                                                : QStringLiteral("-");
        };
        colours.append(it.fragment().text() + u'/' + name(QTextFormat::ForegroundBrush) + u'/'
                       + name(QTextFormat::BackgroundBrush)
                       + (format.fontStrikeOut() ? QStringLiteral("/S") : QString()));
    }
    QCOMPARE(colours,
             (QStringList {"a/-/-", "b/#ff0000/-", "c/#0000a0/#ff0000", "de/-/-", "f/-/-/S",
                           "g/-/#0000a0", "h/-/-"}));
}

void TestRtfDocument::alignsParagraphs()
{
    QTextDocument document;
    // Paragraph settings last beyond \par until \pard or another setting replaces them. The \qr
    // comes after the second \par and so must leave the second paragraph alone.
    renderRtf("{\\rtf1\\qc Mitte\\par\\pard Links\\par\\qr Rechts}", document);
    QCOMPARE(document.blockCount(), 3);
    QCOMPARE(document.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(document.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(document.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
}

void TestRtfDocument::spacesAndIndentsParagraphs()
{
    QTextDocument document;
    renderRtf("{\\rtf1\\sb300\\sa150\\li720\\fi-360\\ri150 a\\par\\pard b}", document, 2.0);
    const QTextBlockFormat first = document.findBlockByNumber(0).blockFormat();
    QCOMPARE(first.topMargin(), 40.0); // 300 twips are 20 pixels, zoomed twice
    QCOMPARE(first.bottomMargin(), 20.0);
    // 720 twips at 15 to the pixel are 48 pixels, doubled by the zoom to 96. The first-line indent
    // is relative to this margin and may be negative: -360 gives -48.
    QCOMPARE(first.leftMargin(), 96.0);
    QCOMPARE(first.textIndent(), -48.0);
    QCOMPARE(first.rightMargin(), 20.0);
    const QTextBlockFormat second = document.findBlockByNumber(1).blockFormat();
    QCOMPARE(second.topMargin(), 0.0);
    QCOMPARE(second.leftMargin(), 0.0);
    QCOMPARE(second.textIndent(), 0.0);
}

void TestRtfDocument::spacesLines_data()
{
    QTest::addColumn<QByteArray>("ruler");
    QTest::addColumn<qreal>("factor"); // of the font's own spacing, 0 for the pixels below
    QTest::addColumn<qreal>("pixels");

    QTest::newRow("single") << QByteArray("\\pard") << 1.0 << 0.0;
    // With \slmult1 the value counts in 240ths of a line: 276 / 240 is 1.15 and 480 / 240 is 2.
    QTest::newRow("1.15 lines, as LibreOffice and WordPad write their body text")
        << QByteArray("\\sl276\\slmult1") << 1.15 << 0.0;
    QTest::newRow("double") << QByteArray("\\sl480\\slmult1") << 2.0 << 0.0;
    // Without the multiple flag the value is in twips: 800 / 15 is about 53.3 pixels, more than a
    // 12 point line needs, so this minimum takes effect.
    QTest::newRow("at least 40 points") << QByteArray("\\sl800\\slmult0") << 0.0 << 800 / 15.0;
    QTest::newRow("at least less than the line: the line's own")
        << QByteArray("\\sl100") << 1.0 << 0.0;
    // A negative value asks for an exact distance. 100 twips are under 7 pixels, so obeying it
    // would print the lines over each other; the line's own height is the lower bound.
    QTest::newRow("exactly less than the line: never overlapping")
        << QByteArray("\\sl-100") << 1.0 << 0.0;
    QTest::newRow("closer than single: the viewer's font may be taller")
        << QByteArray("\\sl120\\slmult1") << 1.0 << 0.0;
    QTest::newRow("pard forgets the spacing") << QByteArray("\\sl480\\slmult1\\pard") << 1.0 << 0.0;
}

// The distance from one line to the next in a paragraph laid out on a narrow page.
void TestRtfDocument::spacesLines()
{
    QFETCH(QByteArray, ruler);
    QFETCH(qreal, factor);
    QFETCH(qreal, pixels);
    const auto lineDistance = [](const QByteArray &rtf) {
        QTextDocument document;
        renderRtf(rtf, document);
        document.setTextWidth(120);
        document.documentLayout()->documentSize(); // lays the text out
        const QTextLayout *layout = document.begin().layout();
        // The lines at index 1 and 2 are read below, so the sample text must wrap at least twice
        // at this width. Shortening the words or widening the page can break that.
        Q_ASSERT(layout->lineCount() >= 3);
        return layout->lineAt(2).y() - layout->lineAt(1).y();
    };
    // The leading blank ends whichever control word comes before it, \rtf1 or the last one of the
    // ruler, so both paragraphs contain exactly the same text.
    const QByteArray words = " eins zwei drei vier f\\'fcnf sechs sieben acht neun zehn}";
    // The same words without a ruler serve as the yardstick, which keeps the factors independent
    // of the height of the installed font.
    const qreal single = lineDistance("{\\rtf1" + words);
    const qreal distance = lineDistance("{\\rtf1" + ruler + words);
    const qreal expected = factor > 0 ? single * factor : pixels;
    QVERIFY2(qAbs(distance - expected) < 1.0,
             qPrintable(QStringLiteral("%1 pixels from line to line, not %2 (single: %3)")
                            .arg(distance)
                            .arg(expected)
                            .arg(single)));
}

void TestRtfDocument::stopsTabsWhereTheRulerSays_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text"); // in the paragraph measured, after its tab
    QTest::addColumn<bool>("atItsEnd"); // the x of its end, else of its start
    QTest::addColumn<qreal>("x"); // pixels from the left edge of the text

    // The first line starts at 709 - 283 = 426 twips, or 28.4 pixels. The tab after the bullet
    // must carry the text to the indent at 709 twips, about 47.3 pixels, in line with the lines
    // that follow.
    QTest::newRow("bullet as LibreOffice writes it: hanging indent and a stop at the indent")
        << QByteArray(
               "{\\rtf1\\pard\\fi-283\\tx709\\li709{\\listtext \\'95\\tab}Erster Punkt\\par}")
        << "Erster" << false << 709 / 15.0;
    QTest::newRow("number as Word writes it: the hanging indent alone")
        << QByteArray("{\\rtf1\\pard\\fi-360\\li720{\\listtext 1.\\tab}Eins\\par}") << "Eins"
        << false << 720 / 15.0;
    // The first line starts at 426 twips and the label "10." is assumed to reach past the indent.
    // The text then follows the label's end at a gap of 90 twips, or 6 pixels, and does not jump
    // to the next distant stop.
    QTest::newRow("a number wider than the hanging indent in the viewer's font is followed closely")
        << QByteArray(
               "{\\rtf1\\pard\\fi-283\\tx709\\li709{\\listtext\\pard\\plain  10.\\tab}Zehn\\par}")
        << "Zehn" << false << (709 - 283 + 90) / 15.0 + widthInTwelvePoints("10.");
    QTest::newRow("a stop on the ruler")
        << QByteArray("{\\rtf1\\pard\\tx2160 a\\tab b\\par}") << "b" << false << 2160 / 15.0;
    QTest::newRow("the second of two stops")
        << QByteArray("{\\rtf1\\pard\\tx1440\\tx2880 a\\tab b\\tab c\\par}") << "c" << false
        << 2880 / 15.0;
    // The text starts at 1440 twips, already beyond the stop at 720, so the first tab goes on to
    // 2880 twips, or 192 pixels.
    QTest::newRow("a stop before the first line's start is passed over")
        << QByteArray("{\\rtf1\\pard\\li1440\\tx720\\tx2880 a\\tab b\\par}") << "b" << false
        << 2880 / 15.0;
    QTest::newRow("right stop: the text ends there")
        << QByteArray("{\\rtf1\\pard\\tqr\\tx2880 Kosten\\tab 1200\\par}") << "1200" << true
        << 2880 / 15.0;
    QTest::newRow("decimal stop taken as a right one")
        << QByteArray("{\\rtf1\\pard\\tqdec\\tx2880 Kosten\\tab 12,5\\par}") << "12,5" << true
        << 2880 / 15.0;
    QTest::newRow("pard forgets the stops")
        << QByteArray("{\\rtf1\\pard\\tx2160 a\\par\\pard b\\tab c\\par}") << "c" << false
        << 80.0; // Qt's default distance
}

void TestRtfDocument::stopsTabsWhereTheRulerSays()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(bool, atItsEnd);
    QFETCH(qreal, x);
    QTextDocument document;
    // Without a margin, x counts from the left edge of the text as the table assumes. The generous
    // width keeps each sample on one line, since wrapping would change the positions.
    document.setDocumentMargin(0);
    document.setTextWidth(1000);
    renderRtf(rtf, document);
    QTextBlock block = document.begin();
    while (block.isValid() && !block.text().contains(text))
        block = block.next();
    QVERIFY(block.isValid());
    document.documentLayout()->blockBoundingRect(block); // lays the block out
    const QTextLayout &layout = *block.layout();
    // The end offset is one past the last character: for a right or decimal stop it is the end of
    // the text, not its start, that must meet the stop.
    const int offset = static_cast<int>(block.text().indexOf(text) + (atItsEnd ? text.size() : 0));
    // cursorToX() is relative to the layout, so the layout's own position in the document is
    // added.
    const qreal shown
        = layout.position().x() + layout.lineForTextPosition(offset).cursorToX(offset);
    QVERIFY2(std::abs(shown - x) < 1, qPrintable(QStringLiteral("%1, not %2").arg(shown).arg(x)));
}

void TestRtfDocument::scalesFontSizes()
{
    QTextDocument document;
    // The zoom applies to the default size and to explicit ones: 12 points become 18, and \fs40,
    // which is 20 points, becomes 30.
    renderRtf("{\\rtf1 a\\fs40 b}", document, 1.5);
    QCOMPARE(runs(document), (QStringList {"a/-/18", "b/-/30"}));
    QCOMPARE(document.defaultFont().pointSizeF(), 18.0);
}

// A help file edited by hand or cut short by a full disk may end anywhere: inside a group, an
// escape, a control word or its parameter, a Unicode escape's fallback or a binary run.
// Qt searches a word too long for its line once for each line it fills; a run of letters with
// no place to break gets invisible ones, which the search and the shown text leave out.
void TestRtfDocument::breaksOverlongWords()
{
    QByteArray rtf = "{\\rtf1 Vor ";
    QString word;
    // Builds one word of 5000 letters from two-letter runs, plain and bold in turn, so a limit
    // applied to each run separately would never find it too long.
    for (int run = 0; run < 2500; ++run) {
        rtf += run % 2 ? "{\\b ab}" : "cd";
        word += run % 2 ? QStringLiteral("ab") : QStringLiteral("cd");
    }
    rtf += " nach}";
    QTextDocument document;
    renderRtf(rtf, document);
    const QString shown = document.toPlainText();
    const QChar breakOpportunity(0x200B);
    // 5000 letters in pieces of at most 2000 need three pieces, hence two break opportunities. The
    // 4 allowed below is for "Vor ", which shares the first piece.
    QVERIFY(shown.count(breakOpportunity) >= 2);
    for (const QString &piece : shown.split(breakOpportunity))
        QVERIFY(piece.size() <= 2000 + 4);
    QCOMPARE(QString(shown).remove(breakOpportunity), QStringLiteral("Vor ") + word + " nach");
    QCOMPARE(rtfPlainText(rtf).trimmed(), QStringLiteral("Vor ") + word + " nach");
    // The breaks must carry the format of the text around them; otherwise they would split runs
    // and raise this count. The last run of the word is bold, so " nach" cannot join it.
    QCOMPARE(runs(document).size(), 2500 + 1); // the first joins "Vor ", " nach" has its own
}

void TestRtfDocument::survivesTextCutAnywhere()
{
    const QByteArray rtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier;}}{\\*\\gen x}"
                         "\\pard\\sa120\\li-720\\fi360\\qc\\fs-20 A\\b\\i\\ul B\\'e4\\'\\'zz"
                         "\\uc2\\u-10179??\\u-8704\\'3f\\'3f{\\pict\\bin2 {}}}\\par\\\\\\{\\}"
                         "\\tab\\line\\u99999999999 \\fs999999999999 Z}}}");
    // Both ends are included, from empty input to the whole text. For the cuts the check is that
    // reading ends properly and that the plain text is no longer than its source, so no damaged
    // escape or count may invent characters.
    for (qsizetype length = 0; length <= rtf.size(); ++length) {
        const QByteArray cut = rtf.left(length);
        QTextDocument document;
        renderRtf(cut, document);
        const QString plain = rtfPlainText(cut);
        QVERIFY2(plain.size() <= cut.size(), cut.constData());
    }
    QTextDocument whole;
    renderRtf(rtf, whole);
    QCOMPARE(paragraphs(whole), QStringLiteral("ABäzz\U0001F600\uFFFC\n\\{}\t\u2028Z"));
}

void TestRtfDocument::recognisesRtf_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isRtf");
    // Only white space may come before the opening "{\rtf"; the same marker further inside a text,
    // as in the third row, does not make it RTF.
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi x}") << true;
    QTest::newRow("rtf after blank lines") << QByteArray("\r\n  {\\rtf1 x}") << true;
    QTest::newRow("plain text") << QByteArray("Hallo {\\rtf1}") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestRtfDocument::recognisesRtf()
{
    QFETCH(QByteArray, text);
    QTEST(helpviewer::looksLikeRtf(text), "isRtf");
}

// Supplies main() with an application object, which the fonts and layouts used above require. The
// moc file follows because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestRtfDocument)
#include "tst_rtfdocument.moc"
