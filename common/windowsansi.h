#pragma once

// The system's ANSI code page on Windows, in plain C++ so that it is checked by the
// cross-build as well. One byte is one character.

#ifdef _WIN32

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

inline constexpr unsigned activeCodePage = 0; // CP_ACP

struct CodePageEncoding
{
    std::optional<std::string> bytes; // empty when some character has no byte of its own
    std::size_t position = 0; // then: index of the first such character in the text
    std::size_t length = 0; // and its length in UTF-16 units (2 for a surrogate pair)
};

// Never lets Windows substitute a look-alike (best fit, such as L for Ł) or the default
// character: a character the code page cannot hold as one byte fails the whole conversion.
CodePageEncoding encodeToCodePage(std::u16string_view text, unsigned codePage = activeCodePage);

std::u16string decodeFromCodePage(std::string_view bytes, unsigned codePage = activeCodePage);

} // namespace common

#endif
