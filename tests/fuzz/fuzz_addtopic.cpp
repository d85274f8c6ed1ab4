// Adding a topic to an arbitrary project file, with an arbitrary name and body.

#include "fuzzinput.h"
#include "helpformat/helpproject.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The rule written out the plain way, line by line, as the reference for the library.
std::string expectedAddition(const helpformat::Lines &lines, helpformat::HelpKind kind,
                             std::string_view name, std::string_view body, bool listed)
{
    // The library counts lines from 1, so this is compared with lineNumber, not with the index i.
    const auto firstListLine = static_cast<std::size_t>(helpformat::firstListLine(kind));
    std::string out;
    bool entryWritten = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto lineNumber = i + 1;
        if (listed && !entryWritten && lines[i].empty() && lineNumber >= firstListLine) {
            out.append(name).append("\r\n");
            entryWritten = true;
        }
        out.append(lines[i]).append("\r\n");
    }
    // Only the section header takes the trimmed name; the list entry above keeps its blanks.
    out.append("[").append(helpformat::trimBlanks(name)).append("]\r\n");
    out.append(body).append("\r\n");
    out.append("\r\n");
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const auto flags = input.byte();
    // Going through int8_t makes bytes from 128 up negative, so 0xFF gives kind -1.
    const auto kind = static_cast<helpformat::HelpKind>(static_cast<std::int8_t>(input.byte()));
    const bool listed = (flags & 1) != 0;
    const auto name = input.field();
    const auto body = input.field();
    const auto lines = helpformat::splitLines(input.rest());

    FUZZ_CHECK(helpformat::firstListLine(kind) == (helpformat::isTxt(kind) ? 4 : 5));
    const auto trimmed = helpformat::trimBlanks(name);
    FUZZ_CHECK(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '));
    // An all-blank name trims to nothing, which find reports at position 0.
    FUZZ_CHECK(std::string_view(name).find(trimmed) != std::string_view::npos);

    const auto result = helpformat::addTopic(lines, kind, name, body, listed);
    FUZZ_CHECK(result == expectedAddition(lines, kind, name, body, listed));
    return 0;
}
