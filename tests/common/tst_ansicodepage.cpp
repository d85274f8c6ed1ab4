/*
 * Checks common::toAnsi, common::fromAnsi and common::ansiByteTable against fixed Windows-1252
 * bytes, against each other and, off Windows, against Qt's converter. Each _data slot fills the
 * rows for the slot it is named after, which then runs once per row. A conversion to bytes yields
 * either the bytes or the character that stopped it together with its position, so the tests look
 * at the optional first and then at the half that applies.
 */
#include "common/qt/ansicodepage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

class TestAnsiCodePage : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void unencodableCharacterIsNamed_data();
    void unencodableCharacterIsNamed();
    void byteTableDecodesAsTheCodePage();
    void sameAsQtsWindows1252();
};

void TestAnsiCodePage::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows:
    // with the "e" attached it would read \xdfe, which does not fit a char.
    QTest::newRow("umlauts") << QStringLiteral("Gebäude Größe")
                             << QByteArray("Geb\xe4ude Gr\xf6\xdf"
                                           "e");
    QTest::newRow("euro is 0x80, not latin-1") << QStringLiteral("5 €") << QByteArray("5 \x80");
    QTest::newRow("line ends stay bytes")
        << QStringLiteral("a\r\nb\rc\nd") << QByteArray("a\r\nb\rc\nd");
    // Empty text must give an optional that holds no bytes, not an empty optional, which would
    // mean failure.
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestAnsiCodePage::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const auto encoded = common::toAnsi(text);
    QVERIFY(encoded.bytes.has_value());
    QCOMPARE(*encoded.bytes, bytes);
    QCOMPARE(common::fromAnsi(bytes), text);
}

void TestAnsiCodePage::unencodableCharacterIsNamed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("culprit");
    QTest::addColumn<int>("position");
    // The ź at the end has no byte either; the first such character is the one reported.
    QTest::newRow("polish L with stroke, no look-alike")
        << QStringLiteral("Łódź") << QStringLiteral("Ł") << 0;
    // Positions count UTF-16 units. The emoji takes two of them, and the culprit must hold both,
    // not half a pair.
    QTest::newRow("emoji as one character") << QStringLiteral("ok 😀") << QStringLiteral("😀") << 3;
    QTest::newRow("cyrillic in the middle") << QStringLiteral("abДc") << QStringLiteral("Д") << 2;
    QTest::newRow("lone surrogate alone, not with the next character")
        << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") << QString(QChar(0xD800)) << 1;
}

void TestAnsiCodePage::unencodableCharacterIsNamed()
{
    QFETCH(QString, text);
    QFETCH(QString, culprit);
    QFETCH(int, position);
    const auto encoded = common::toAnsi(text);
    QVERIFY(!encoded.bytes.has_value());
    QCOMPARE(encoded.unencodable, culprit);
    QCOMPARE(encoded.position, position);
}

void TestAnsiCodePage::byteTableDecodesAsTheCodePage()
{
    const common::AnsiByteTable &table = common::ansiByteTable();
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    // Windows-1252 here: every byte is one character, and the table says what decoding says.
    QVERIFY(table.oneCharacterPerByte);
    // The length is passed explicitly because byte 0 decodes to a NUL, where a view that looks for
    // a terminator would end at once.
    QCOMPARE(QStringView(table.characters.data(), qsizetype(table.characters.size())),
             QStringView(common::fromAnsi(all)));
    // Fixed values, since the comparison above would also pass if table and decoder shared the
    // same mistake.
    QCOMPARE(table.characters[0x80], u'\u20AC');
    QCOMPARE(table.characters[0xE4], u'ä');
}

// Off Windows the code page is written out as a table; Qt's own converter for Windows-1252
// must agree with it on every byte and on every character of the Basic Multilingual Plane.
void TestAnsiCodePage::sameAsQtsWindows1252()
{
#ifdef Q_OS_WIN
    QSKIP("Windows converts through the system's active code page.");
#else
    for (int byte = 0; byte < 256; ++byte) {
        const char single = static_cast<char>(byte);
        QStringDecoder decoder("windows-1252");
        QCOMPARE(common::fromAnsi(QByteArrayView(&single, 1)),
                 decoder.decode(QByteArrayView(&single, 1)));
    }
    int encodable = 0;
    for (int unit = 0; unit < 0x10000; ++unit) {
        const QString character(QChar(static_cast<char16_t>(unit)));
        // A new encoder for each unit: it keeps its error flag and possibly half a surrogate pair,
        // which would spoil the next result.
        QStringEncoder encoder("windows-1252");
        const QByteArray expected = encoder.encode(character);
        const bool qtEncodes = !encoder.hasError() && expected.size() == 1;
        const auto encoded = common::toAnsi(character);
        QCOMPARE(encoded.bytes.has_value(), qtEncodes);
        if (qtEncodes) {
            QCOMPARE(*encoded.bytes, expected);
            ++encodable;
        }
    }
    // One character for each byte value, so the five bytes that Windows-1252 leaves unassigned
    // have to count too.
    QCOMPARE(encodable, 256);
#endif
}

QTEST_GUILESS_MAIN(TestAnsiCodePage)
#include "tst_ansicodepage.moc"
