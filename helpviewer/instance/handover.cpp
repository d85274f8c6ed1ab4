/*
 * Builds and reads the message that carries a help file's path and a topic. The reader starts from
 * the first byte at each call and keeps no state, so the caller passes everything received so far,
 * not just the new bytes. The writer runs its result through the reader, so both keep to the same
 * rules.
 */
#include "handover.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace helpviewer {

namespace {

bool holdsControlCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// A line of the message as text, or nothing when it is not valid UTF-8 or holds a control
// character (which the sender could not have written).
std::optional<QString> decodedLine(QByteArrayView line)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    // The conversion to QString does the decoding, so the error can be asked for only after it.
    QString text = decoder(line);
    if (decoder.hasError() || holdsControlCharacter(text))
        return std::nullopt;
    return text;
}

} // namespace

QByteArray handoverMessage(const Handover &handover)
{
    // A line break in either text would shift the lines of the message, so it is refused before
    // anything is written.
    if (handover.helpFile.isEmpty() || holdsControlCharacter(handover.helpFile)
        || holdsControlCharacter(handover.topic))
        return {};
    QByteArray message = handoverFirstLine.toByteArray();
    message += handover.helpFile.toUtf8() + '\n';
    message += handover.topic.toUtf8() + '\n';
    if (message.size() > maxHandoverSize
        || readHandover(message).state != HandoverReading::State::Complete)
        return {};
    return message;
}

HandoverReading readHandover(QByteArrayView bytes)
{
    HandoverReading reading;
    const auto malformed = [&reading] {
        reading.state = HandoverReading::State::Malformed;
        return reading;
    };
    if (bytes.size() > maxHandoverSize)
        return malformed();
    // Compares only what has arrived: "PAGE" matches so far and stays incomplete, "PAGX" is
    // malformed at once.
    const qsizetype known = std::min(bytes.size(), handoverFirstLine.size());
    if (bytes.first(known) != handoverFirstLine.first(known))
        return malformed();
    if (known < handoverFirstLine.size())
        return reading;

    QByteArrayView rest = bytes.sliced(handoverFirstLine.size());
    const qsizetype pathEnd = rest.indexOf('\n');
    if (pathEnd < 0)
        return reading;
    const auto path = decodedLine(rest.first(pathEnd));
    if (!path || path->isEmpty())
        return malformed();
    const qsizetype topicEnd = rest.indexOf('\n', pathEnd + 1);
    if (topicEnd < 0)
        return reading;
    if (topicEnd + 1 != rest.size())
        return malformed(); // one message a connection, nothing after it
    // For "a\nb\n" pathEnd is 1 and topicEnd 3, so one byte is taken; for "a\n\n" none is, which
    // gives the empty topic.
    const auto topic = decodedLine(rest.sliced(pathEnd + 1, topicEnd - pathEnd - 1));
    if (!topic)
        return malformed();
    reading.state = HandoverReading::State::Complete;
    reading.handover = {*path, *topic};
    return reading;
}

} // namespace helpviewer
