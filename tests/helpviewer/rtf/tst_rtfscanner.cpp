// The syntax of RTF source read token by token: where each token starts and ends decides what
// the text holds, so damaged and cut-off source is read here as well as sound source.

#include "helpviewer/rtf/rtfscanner.h"

#include <QtTest>

using helpviewer::RtfScanner;
using helpviewer::RtfToken;

namespace {

// The tokens in a short notation: { } \word(parameter) \symbol 'byte' <binary data>.
QString described(const QByteArray &rtf)
{
    RtfScanner scanner(rtf);
    QStringList tokens;
    // The scanner has to reach End on every input, however damaged, or this loop would not finish.
    for (RtfToken token = scanner.next(); token.kind != RtfToken::Kind::End;
         token = scanner.next()) {
        switch (token.kind) {
        case RtfToken::Kind::GroupStart:
            tokens.append(QStringLiteral("{"));
            break;
        case RtfToken::Kind::GroupEnd:
            tokens.append(QStringLiteral("}"));
            break;
        case RtfToken::Kind::Word:
            // The parameter is optional, and the notation keeps its absence apart from zero: \b
            // stays "\b", while \b0 becomes "\b(0)".
            tokens.append(
                QLatin1Char('\\') + QString::fromLatin1(token.word)
                + (token.parameter ? QStringLiteral("(%1)").arg(*token.parameter) : QString()));
            break;
        case RtfToken::Kind::Symbol:
            tokens.append(QStringLiteral("\\") + QLatin1Char(token.byte));
            break;
        case RtfToken::Kind::Byte:
            // The byte is shown as Latin-1 without regard to the source's character set, so \'e4
            // appears as ä.
            tokens.append(QStringLiteral("'%1'").arg(QLatin1Char(token.byte)));
            break;
        case RtfToken::Kind::BinaryData:
            tokens.append(QLatin1Char('<') + QString::fromLatin1(token.word) + QLatin1Char('>'));
            break;
        case RtfToken::Kind::End:
            break;
        }
    }
    return tokens.join(QLatin1Char(' '));
}

} // namespace

class TestRtfScanner : public QObject
{
    Q_OBJECT

private slots:
    void readsTokens_data();
    void readsTokens();
    void tokensKnowWhereTheyStart();
    void handsDataToItsReader();
};

void TestRtfScanner::readsTokens_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("tokens");

    QTest::newRow("groups and text") << QByteArray("{a}b") << "{ 'a' } 'b'";
    // Just one blank ends a control word. After \b0 stand two, so the second is text.
    QTest::newRow("a word's blank belongs to it")
        << QByteArray("\\b a\\b0  c") << "\\b 'a' \\b(0) ' ' 'c'";
    QTest::newRow("negative parameter") << QByteArray("\\u-4064?") << "\\u(-4064) '?'";
    QTest::newRow("parameter beyond 32 bits is held at the end")
        << QByteArray("\\fs99999999999x") << "\\fs(2147483647) 'x'";
    // The minus is used up with the word and does not turn up as text.
    QTest::newRow("a minus without digits is no parameter") << QByteArray("\\li-x") << "\\li 'x'";
    // \'7B yields a text byte with the value of a brace, not a GroupStart, so it cannot upset the
    // nesting. Hex digits count in either case.
    QTest::newRow("hexadecimal escape is a byte of text")
        << QByteArray("\\'e4\\'7B") << "'\u00E4' '{'";
    QTest::newRow("escape without its digits is passed over") << QByteArray("\\'zq") << "'z' 'q'";
    // The lone digit is dropped along with the escape, whereas in the row above both characters
    // after the escape stay as text.
    QTest::newRow("escape cut off at the end") << QByteArray("a\\'e") << "'a'";
    QTest::newRow("control symbols") << QByteArray("\\*\\~\\{\\\\") << "\\* \\~ \\{ \\\\";
    // The symbol's byte is the line feed itself, which is why the expected string contains a real
    // line break.
    QTest::newRow("escaped line end is a symbol, a plain one no text")
        << QByteArray("a\r\nb\\\nc") << "'a' 'b' \\\n 'c'";
    QTest::newRow("backslash at the very end") << QByteArray("a\\") << "'a'";
    // After the blank that ends \bin3, exactly three bytes are data: a closing brace, an opening
    // brace and a backslash. The x is text again.
    QTest::newRow("binary data is taken whole, braces and all")
        << QByteArray("\\bin3 }{\\x") << "<}{\\> 'x'";
    QTest::newRow("binary data longer than the source ends it")
        << QByteArray("\\bin99 ab") << "<ab>";
    // A negative length counts as zero: an empty data token still comes, and the text after it is
    // untouched.
    QTest::newRow("binary data of no length") << QByteArray("\\bin-5 a") << "<> 'a'";
}

void TestRtfScanner::readsTokens()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, tokens);
    QCOMPARE(described(rtf), tokens);
}

// The parser tells \*\word from "\* \word" by where the word starts.
void TestRtfScanner::tokensKnowWhereTheyStart()
{
    RtfScanner scanner("{\\*\\xe a}");
    QCOMPARE(scanner.next().start, 0);
    QCOMPARE(scanner.next().start, 1);
    // After \* the position is 3, which is also where \xe starts, so the two adjoin. A blank
    // between them would move the word to 4.
    QCOMPARE(scanner.position(), 3);
    const RtfToken word = scanner.next();
    QCOMPARE(word.word, "xe");
    QCOMPARE(word.start, 3);
    // The blank at 6 belongs to \xe, so the text starts at 7.
    QCOMPARE(scanner.next().start, 7);
}

void TestRtfScanner::handsDataToItsReader()
{
    RtfScanner scanner("\\pict 89504e}x");
    QCOMPARE(scanner.next().word, "pict");
    QByteArrayView read;
    // The callback receives the whole source and the offset where the data starts, here 6, and
    // returns the offset where scanning resumes.
    scanner.readData([&read](QByteArrayView rtf, qsizetype position) {
        qsizetype end = position;
        // The size check ends the data in source that is cut off before its closing brace.
        while (end < rtf.size() && rtf[end] != '}')
            ++end;
        read = rtf.sliced(position, end - position);
        // Returns the offset of the brace, not the one past it, so the scanner still reports the
        // GroupEnd checked below.
        return end;
    });
    QCOMPARE(read, "89504e");
    QCOMPARE(scanner.next().kind, RtfToken::Kind::GroupEnd);
    QCOMPARE(scanner.next().byte, 'x');
    QCOMPARE(scanner.next().kind, RtfToken::Kind::End);
}

// The scanner works on bytes alone, so these tests run without an application object.
QTEST_APPLESS_MAIN(TestRtfScanner)
#include "tst_rtfscanner.moc"
