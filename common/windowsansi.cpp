#include "windowsansi.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace common {

#ifdef _WIN32

namespace {

const wchar_t *wide(std::u16string_view text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return reinterpret_cast<const wchar_t *>(text.data());
}

// The bytes of text in the code page, or nothing when Windows had to use its default
// character. The used-default flag is what reveals a failure: the conversion itself succeeds.
std::optional<std::string> encodeStrictly(std::u16string_view text, unsigned codePage)
{
    if (text.empty())
        return std::string();
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide(text), length,
                                         nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide(text), length, bytes.data(), size,
                        nullptr, &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return bytes;
}

// A surrogate pair is one character; a lone surrogate is one unit on its own.
std::size_t characterLength(std::u16string_view text, std::size_t at)
{
    const auto isHigh = [](char16_t unit) {
        return unit >= 0xD800 && unit <= 0xDBFF;
    };
    const auto isLow = [](char16_t unit) {
        return unit >= 0xDC00 && unit <= 0xDFFF;
    };
    return isHigh(text[at]) && at + 1 < text.size() && isLow(text[at + 1]) ? 2 : 1;
}

} // namespace

CodePageEncoding encodeToCodePage(std::u16string_view text, unsigned codePage)
{
    CodePageEncoding result;
    // Fast path: the whole text at once; only on failure look for the culprit. A code page
    // with two-byte characters gives more bytes than characters, which the file format
    // cannot hold either.
    auto whole = encodeStrictly(text, codePage);
    if (whole && whole->size() == text.size()) {
        result.bytes = std::move(whole);
        return result;
    }
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        const auto character = encodeStrictly(text.substr(at, length), codePage);
        if (!character || character->size() != 1) {
            result.position = at;
            result.length = length;
            return result;
        }
        bytes += *character;
        at += length;
    }
    result.bytes = std::move(bytes);
    return result;
}

std::u16string decodeFromCodePage(std::string_view bytes, unsigned codePage)
{
    if (bytes.empty())
        return {};
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        return {};
    std::u16string text(static_cast<std::size_t>(size), u'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, reinterpret_cast<wchar_t *>(text.data()),
                        size);
    return text;
}

std::u16string decodeAnsi(std::string_view bytes)
{
    return decodeFromCodePage(bytes);
}

#else

std::u16string decodeAnsi(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[i] = windows1252Character(static_cast<unsigned char>(bytes[i]));
    return text;
}

#endif

} // namespace common
