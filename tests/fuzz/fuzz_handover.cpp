// What arrives on the help viewer's local socket, read as the open viewer reads it: in pieces
// of any size. Every message it takes must be one the starting viewer can have written, and
// no piece may turn a refused start into a taken one.

#include "fuzzinput.h"
#include "helpviewer/instance/handover.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>

using helpviewer::HandoverReading;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t piece = input.byte();
    const std::string_view rest = input.rest();
    const QByteArray bytes(rest.data(), static_cast<qsizetype>(rest.size()));

    QByteArray received;
    HandoverReading reading;
    const qsizetype step = piece == 0 ? bytes.size() + 1 : piece;
    for (qsizetype at = 0; at < bytes.size() && reading.state == HandoverReading::State::Incomplete;
         at += step) {
        received += bytes.sliced(at, std::min(step, bytes.size() - at));
        reading = helpviewer::readHandover(received);
    }
    FUZZ_CHECK(received.size() <= helpviewer::maxHandoverSize
               || reading.state == HandoverReading::State::Malformed);

    // Refused once means refused for good, whatever follows; taken once means nothing follows.
    const HandoverReading whole = helpviewer::readHandover(bytes);
    if (reading.state == HandoverReading::State::Malformed)
        FUZZ_CHECK(whole.state == HandoverReading::State::Malformed);
    if (whole.state == HandoverReading::State::Complete)
        FUZZ_CHECK(reading.state == HandoverReading::State::Complete);
    if (reading.state != HandoverReading::State::Complete)
        return 0;
    // The open viewer answers as soon as a message is complete and reads no further.
    FUZZ_CHECK(bytes.startsWith(received));
    FUZZ_CHECK((whole.state == HandoverReading::State::Complete) == (received == bytes));
    FUZZ_CHECK(!reading.handover.helpFile.isEmpty());
    FUZZ_CHECK(helpviewer::handoverMessage(reading.handover) == received);
    return 0;
}
