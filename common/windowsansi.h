#pragma once

// The system's ANSI code page in plain C++: the active code page on Windows, Windows-1252
// elsewhere, as common/qt/ansicodepage.h takes it. One byte is one character. Plain C++ so that
// the build tool decodes as the programs do and the cross-build checks the Windows conversion.

#include <string>
#include <string_view>

#ifdef _WIN32
#include <cstddef>
#include <optional>
#else
#include <array>
#endif

namespace common {

// Text in the ANSI code page, decoded.
std::u16string decodeAnsi(std::string_view bytes);

#ifdef _WIN32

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

#else

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F, which hold typographic characters
// (the five that Windows leaves unassigned stand for the C1 control characters of the same
// number). Written out here: a converter looked up by name costs the start of a program more
// than the table, and every byte is exactly one character either way.
inline constexpr std::array<char16_t, 32> windows1252TypographicRange {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t windows1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? windows1252TypographicRange[byte - 0x80] : char16_t(byte);
}

#endif

} // namespace common
