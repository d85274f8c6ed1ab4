// Line reading over arbitrary bytes: splitLines, countLines, joinLines and readHeader.

#include "fuzzinput.h"
#include "helpformat/helpproject.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The bytes with every line end taken out: CR LF and a lone CR are line ends, a lone LF is not.
std::string withoutLineEnds(std::string_view bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r')
            text += bytes[i];
        else if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    return text;
}

std::string concatenated(const helpformat::Lines &lines)
{
    std::string text;
    for (const auto &line : lines)
        text += line;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::Input input(data, size);
    const auto bytes = input.rest();

    const auto lines = helpformat::splitLines(bytes);
    FUZZ_CHECK(helpformat::countLines(bytes) == lines.size());
    FUZZ_CHECK(bytes.empty() == lines.empty());
    for (const auto &line : lines)
        FUZZ_CHECK(line.find('\r') == std::string::npos);
    FUZZ_CHECK(concatenated(lines) == withoutLineEnds(bytes));

    const auto joined = helpformat::joinLines(lines);
    FUZZ_CHECK(joined.size() == concatenated(lines).size() + 2 * lines.size());
    FUZZ_CHECK(helpformat::splitLines(joined) == lines);
    FUZZ_CHECK(helpformat::countLines(joined) == lines.size());

    const auto header = helpformat::readHeader(bytes);
    FUZZ_CHECK(header.valid == (lines.size() >= 2 && lines[0] == helpformat::magicLine));
    if (header.valid)
        FUZZ_CHECK((header.kind == helpformat::txtHelp) == (lines[1] == "TXT"));
    return 0;
}
