// Deleting a topic from an arbitrary project file, with an arbitrary selection.

#include "fuzzinput.h"
#include "helpformat/helpproject.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The rule written out the plain way, line by line, as the reference for the library.
std::string expectedDeletion(const helpformat::Lines &lines, std::string_view selection)
{
    std::string header(1, '[');
    header += selection;
    header += ']';
    std::string out;
    bool leavingOut = false;
    for (const auto &line : lines) {
        if (line == selection)
            continue;
        if (line == header) {
            leavingOut = true;
            continue;
        }
        if (leavingOut) {
            leavingOut = !line.empty();
            continue;
        }
        out.append(line).append("\r\n");
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const auto selection = input.field();
    const auto lines = helpformat::splitLines(input.rest());

    const auto result = helpformat::deleteTopic(lines, selection);
    FUZZ_CHECK(result == expectedDeletion(lines, selection));
    for (const auto &line : helpformat::splitLines(result))
        FUZZ_CHECK(line != selection);
    return 0;
}
