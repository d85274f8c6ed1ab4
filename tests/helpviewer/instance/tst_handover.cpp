/*
 * Checks the message that hands a topic to a viewer already open: a fixed first line, then the
 * path of the help file and the topic, each ended by a line feed. handoverMessage builds it, or
 * gives nothing if the parts cannot be carried, and readHandover judges the bytes received so far
 * as complete, incomplete or malformed. The tests send messages through both, cut one at every
 * byte, and feed the reader bytes that the builder would refuse.
 */
#include "helpviewer/instance/handover.h"

#include <QtTest>

using helpviewer::Handover;
using helpviewer::handoverMessage;
using helpviewer::HandoverReading;
using helpviewer::readHandover;
using State = HandoverReading::State;

Q_DECLARE_METATYPE(HandoverReading::State)

namespace {

// The blanks, the comma and the two-byte Ö are on purpose: cutting this message at every length
// also cuts it inside a character.
const Handover help {QStringLiteral("/home/anna/Hilfe, neu/Kordex.pgl"),
                     QStringLiteral("Öl, Fahrzeuge")};

QByteArray message(const QByteArray &path, const QByteArray &topic)
{
    // Puts the parts together unchecked, so that tables can hold messages that handoverMessage
    // refuses to build.
    return "PAGELORN-THEMA 1\n" + path + '\n' + topic + '\n';
}

} // namespace

class TestHandover : public QObject
{
    Q_OBJECT

private slots:
    void messageIsReadBackUnchanged_data();
    void messageIsReadBackUnchanged();
    void everyPartOfAMessageWaitsForTheRest();
    void readsBytes_data();
    void readsBytes();
    void refusesWhatNoMessageCanCarry_data();
    void refusesWhatNoMessageCanCarry();
};

void TestHandover::messageIsReadBackUnchanged_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("topic");
    QTest::newRow("umlauts, blanks and commas") << help.helpFile << help.topic;
    QTest::newRow("no topic: the contents") << help.helpFile << QString();
    QTest::newRow("outside the code page")
        << QStringLiteral("/tmp/Łódź.pgl") << QStringLiteral("→ 😀");
    QTest::newRow("brackets and backslashes")
        << QStringLiteral("C:\\Programme\\Kordex.pgl") << QStringLiteral("[Index] \\par");
}

void TestHandover::messageIsReadBackUnchanged()
{
    QFETCH(QString, path);
    QFETCH(QString, topic);
    const QByteArray bytes = handoverMessage({path, topic});
    QVERIFY(bytes.startsWith("PAGELORN-THEMA 1\n"));
    const HandoverReading reading = readHandover(bytes);
    QCOMPARE(reading.state, State::Complete);
    QCOMPARE(reading.handover.helpFile, path);
    QCOMPARE(reading.handover.topic, topic);
}

void TestHandover::everyPartOfAMessageWaitsForTheRest()
{
    const QByteArray bytes = handoverMessage(help);
    // A line whose last character has only half arrived must still be incomplete and not count as
    // bad UTF-8. The longest part tried lacks just the final line feed.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        QVERIFY2(readHandover(bytes.first(length)).state == State::Incomplete,
                 bytes.first(length).constData());
    QCOMPARE(readHandover(bytes).state, State::Complete);
}

void TestHandover::readsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<State>("state");
    QTest::newRow("complete") << message("/a.pgl", "Zug") << State::Complete;
    QTest::newRow("empty topic") << message("/a.pgl", "") << State::Complete;
    QTest::newRow("nothing yet") << QByteArray() << State::Incomplete;
    QTest::newRow("path without its line end")
        << QByteArray("PAGELORN-THEMA 1\n/a.pgl") << State::Incomplete;
    QTest::newRow("other first line")
        << message("/a.pgl", "Zug").replace("1\n", "2\n") << State::Malformed;
    // These 16 bytes are fewer than the 17 of the proper first line, yet the reader does not wait
    // for more once a byte differs.
    QTest::newRow("first line wrong from its first byte")
        << QByteArray("GET / HTTP/1.0\r\n") << State::Malformed;
    QTest::newRow("first line in lower case")
        << message("/a.pgl", "Zug").toLower() << State::Malformed;
    QTest::newRow("a second message behind it")
        << message("/a.pgl", "Zug") + message("/a.pgl", "Öl") << State::Malformed;
    QTest::newRow("one byte behind it") << message("/a.pgl", "Zug") + 'x' << State::Malformed;
    QTest::newRow("empty path") << message("", "Zug") << State::Malformed;
    // The path line is finished and can be judged, so the reader refuses it before any topic
    // arrives.
    QTest::newRow("path not UTF-8, waiting for the topic")
        << QByteArray("PAGELORN-THEMA 1\n/\xe4.pgl\n") << State::Malformed;
    QTest::newRow("topic not UTF-8") << message("/a.pgl", "\xd6l") << State::Malformed;
    // C0 AF is a slash spelled in two bytes, a form that UTF-8 forbids.
    QTest::newRow("overlong UTF-8") << message("/a.pgl", "\xc0\xaf") << State::Malformed;
    QTest::newRow("carriage return in the topic") << message("/a.pgl", "Zug\r") << State::Malformed;
    QTest::newRow("NUL in the path")
        << message(QByteArray("/a\0.pgl", 7), "Zug") << State::Malformed;
    QTest::newRow("longest message")
        << message("/a.pgl", QByteArray(helpviewer::maxHandoverSize - 25, 'x')) << State::Complete;
    QTest::newRow("one byte too long")
        << message("/a.pgl", QByteArray(helpviewer::maxHandoverSize - 24, 'x')) << State::Malformed;
    // The path never ends, so without the limit this would stay incomplete for as long as bytes
    // keep coming.
    QTest::newRow("too long without a line end")
        << "PAGELORN-THEMA 1\n" + QByteArray(helpviewer::maxHandoverSize, '/') << State::Malformed;
}

void TestHandover::readsBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(State, state);
    QCOMPARE(readHandover(bytes).state, state);
}

void TestHandover::refusesWhatNoMessageCanCarry_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("topic");
    QTest::newRow("no path") << QString() << QStringLiteral("Zug");
    // A line feed inside a part would end its line early: the reader would take Zug as the topic
    // and find bytes behind it.
    QTest::newRow("line break in the topic") << help.helpFile << QStringLiteral("Zug\nÖl");
    QTest::newRow("line break in the path") << QStringLiteral("/a\n.pgl") << help.topic;
    QTest::newRow("tab in the topic") << help.helpFile << QStringLiteral("Zug\t1");
    QTest::newRow("too long") << help.helpFile
                              << QString(helpviewer::maxHandoverSize, QLatin1Char('x'));
}

void TestHandover::refusesWhatNoMessageCanCarry()
{
    QFETCH(QString, path);
    QFETCH(QString, topic);
    // An empty result is how the builder reports a refusal.
    QVERIFY(handoverMessage({path, topic}).isEmpty());
}

// Runs without an application object, so the message functions must not come to need one.
QTEST_APPLESS_MAIN(TestHandover)
#include "tst_handover.moc"
