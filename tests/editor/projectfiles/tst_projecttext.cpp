/*
 * Checks the conversion between a project's bytes in the ANSI code page and the text shown in the
 * view, in both directions. Reading turns line ends into LF breaks; writing turns breaks of
 * several kinds into CR LF. A bare LF in the file is shown as a visible symbol, which keeps it
 * distinct from a line break and lets it return as a bare LF. Text that can't be encoded yields no
 * bytes but the offending character and its position.
 */
#include "editor/projectfiles/projecttext.h"

#include <QtTest>

// The project's bytes as the view shows them and the view's text as bytes again.
class TestProjectText : public QObject
{
    Q_OBJECT

private slots:
    void textFromBytes_data();
    void textFromBytes();
    void fileBytesFromText_data();
    void fileBytesFromText();
    void typedAndLineTextEndNoLine();
    void unencodableCharacterIsPlaced_data();
    void unencodableCharacterIsPlaced();
    void everyByteRoundTrips();
};

namespace {

// U+240A, the visible symbol for a line feed.
const QString lf(QChar(0x240A));
const QString paragraph(QChar::ParagraphSeparator);

// The result points into the array without copying it, so the array must outlive its use.
std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

QByteArray fromStd(const std::string &bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

void TestProjectText::textFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << QByteArray() << QString();
    // The same text as for no bytes at all: a line end closes its line and opens no further one.
    // By that rule "a\r\n\r\n\r\n" below is three lines and has two breaks.
    QTest::newRow("one empty line") << QByteArray("\r\n") << QString();
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << "a\nb";
    QTest::newRow("last line without its end") << QByteArray("a\r\nb") << "a\nb";
    QTest::newRow("empty lines at the end") << QByteArray("a\r\n\r\n\r\n") << "a\n\n";
    QTest::newRow("lone CR ends a line") << QByteArray("a\rb\r") << "a\nb";
    QTest::newRow("lone LF stays as its symbol") << QByteArray("a\nb\r\n") << "a" + lf + "b";
    // Not a pair like CR LF: the LF becomes the symbol, and the CR after it ends the line.
    QTest::newRow("LF CR") << QByteArray("x\n\ry") << "x" + lf + "\ny";
    QTest::newRow("LF at the very end") << QByteArray("x\n") << "x" + lf;
    QTest::newRow("code page characters")
        << QByteArray("\xC4nderung \x80 \x93z\x94\r\n") << QStringLiteral("Änderung € “z”");
}

void TestProjectText::textFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(editor::textFromBytes(view(bytes)), text);
}

void TestProjectText::fileBytesFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The exception to the rule that the last line gets a CR LF too. A text of one empty line
    // can't be told from no text and is written as nothing.
    QTest::newRow("no text, no line") << QString() << QByteArray();
    QTest::newRow("one line") << "a" << QByteArray("a\r\n");
    QTest::newRow("paragraphs") << "a" + paragraph + "b" << QByteArray("a\r\nb\r\n");
    QTest::newRow("line separator of Shift+Enter")
        << "a" + QString(QChar::LineSeparator) + "b" << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF and CR in the text") << "a\nb\rc" << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("line-feed symbol") << "a" + lf + "b" << QByteArray("a\nb\r\n");
    // The break ends "a" and begins an empty second line, which gets its own CR LF.
    QTest::newRow("empty last line") << "a" + paragraph << QByteArray("a\r\n\r\n");
    QTest::newRow("code page characters")
        << QStringLiteral("Änderung € “z” ß") << QByteArray("\xC4nderung \x80 \x93z\x94 \xDF\r\n");
}

void TestProjectText::fileBytesFromText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const editor::TextBytes result = editor::fileBytesFromText(text);
    QVERIFY(result.bytes);
    QCOMPARE(fromStd(*result.bytes), bytes);
}

// Unlike fileBytesFromText, lineBytesFromText converts the breaks present in the text and adds
// none at the end. The closing CR LF of the first result comes from the trailing paragraph
// separator; "Gebäude", which has no break, stays without one.
void TestProjectText::typedAndLineTextEndNoLine()
{
    const QString text = "eins" + paragraph + "zw" + lf + "ei" + paragraph;
    const editor::TextBytes typed = editor::lineBytesFromText(text);
    QVERIFY(typed.bytes);
    QCOMPARE(fromStd(*typed.bytes), QByteArray("eins\r\nzw\nei\r\n"));
    const editor::TextBytes line = editor::lineBytesFromText(QStringLiteral("Gebäude"));
    QVERIFY(line.bytes);
    QCOMPARE(fromStd(*line.bytes), QByteArray("Geb\xE4ude"));
}

void TestProjectText::unencodableCharacterIsPlaced_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("first line") << QStringLiteral("Łódź") << QStringLiteral("Ł") << 1 << 1;
    // Paragraph separator, line separator and LF make this the fourth line. The line-feed symbol
    // starts no line but takes a column: ü, ö, symbol, x, Ł gives column 5.
    QTest::newRow("after umlauts and breaks of every kind")
        << "Äa" + paragraph + "b" + QString(QChar::LineSeparator) + "c\nüö" + lf + "xŁ"
        << QStringLiteral("Ł") << 4 << 5;
    QTest::newRow("the first of two") << "a" + paragraph + "ab✓Ł" << QStringLiteral("✓") << 2 << 3;
    // The euro sign counts as one column, and the character is returned as its full surrogate
    // pair, not as the first half.
    QTest::newRow("a character beyond 16 bits, whole")
        << "a" + paragraph + "€x" + QString::fromUcs4(U"\U0001F600")
        << QString::fromUcs4(U"\U0001F600") << 2 << 3;
}

void TestProjectText::unencodableCharacterIsPlaced()
{
    QFETCH(QString, text);
    QFETCH(QString, character);
    QFETCH(int, line);
    QFETCH(int, column);
    const editor::TextBytes result = editor::fileBytesFromText(text);
    QVERIFY(!result.bytes);
    QCOMPARE(result.unencodable, character);
    QCOMPARE(result.line, line);
    QCOMPARE(result.column, column);
}

void TestProjectText::everyByteRoundTrips()
{
    QByteArray line;
    for (int byte = 0; byte < 256; ++byte) {
        // CR is left out because it would end the line and come back as CR LF. LF stays in, as its
        // symbol carries it through.
        if (byte != '\r')
            line += char(byte);
    }
    const QByteArray bytes = line + "\r\n" + line + "\r\n";
    // The breaks are replaced by paragraph separators, the form in which Qt's text cursor returns
    // selected text, so the way back is tested with those.
    const editor::TextBytes back = editor::fileBytesFromText(
        editor::textFromBytes(view(bytes)).replace(u'\n', QChar::ParagraphSeparator));
    QVERIFY(back.bytes);
    QCOMPARE(fromStd(*back.bytes), bytes);
}

QTEST_GUILESS_MAIN(TestProjectText)
#include "tst_projecttext.moc"
