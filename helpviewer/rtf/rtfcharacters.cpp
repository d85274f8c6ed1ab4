#include "rtfcharacters.h"

#include <algorithm>
#include <array>

namespace helpviewer {

bool isRtfLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isRtfDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<int> readControlParameter(QByteArrayView rtf, qsizetype &position)
{
    std::optional<int> parameter;
    const bool negative = position < rtf.size() && rtf[position] == '-';
    // A minus sign is consumed even when no digit follows; the parameter is then none, not zero.
    if (negative)
        ++position;
    if (position < rtf.size() && isRtfDigit(rtf[position])) {
        long long value = 0;
        while (position < rtf.size() && isRtfDigit(rtf[position])) {
            // Capping at 2^31 at each digit keeps the product from overflowing however long the
            // number is, while the loop still consumes all its digits.
            value = std::min(value * 10 + (rtf[position] - '0'), 1LL << 31);
            ++position;
        }
        // The cap is one above the largest int: 2147483648 becomes 2147483647, but -2147483648
        // stays.
        parameter = static_cast<int>(
            std::clamp(negative ? -value : value, -(1LL << 31), (1LL << 31) - 1));
    }
    // Just one blank belongs to the word; a second stays in the source.
    if (position < rtf.size() && rtf[position] == ' ')
        ++position;
    return parameter;
}

int hexValue(char c)
{
    if (isRtfDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isNoText(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFE || u == 0xFFFF || u == 0xFFFC;
}

std::optional<QChar> unicodeEscape(std::optional<int> parameter)
{
    if (!parameter || *parameter < -32768 || *parameter > 65535)
        return std::nullopt;
    // Negative values are units written as signed 16-bit numbers: -3913 gives 61623, or 0xF0B7.
    // Surrogate halves pass through singly.
    return QChar(static_cast<char16_t>(*parameter < 0 ? *parameter + 65536 : *parameter));
}

std::optional<QChar> namedCharacter(QByteArrayView word)
{
    struct Named
    {
        const char *word;
        char16_t character;
    };
    static constexpr std::array<Named, 12> named {{{"line", u'\u2028'},
                                                   {"tab", u'\t'},
                                                   {"emdash", u'\u2014'},
                                                   {"endash", u'\u2013'},
                                                   {"lquote", u'\u2018'},
                                                   {"rquote", u'\u2019'},
                                                   {"ldblquote", u'\u201C'},
                                                   {"rdblquote", u'\u201D'},
                                                   {"bullet", u'\u2022'},
                                                   {"emspace", u'\u2003'},
                                                   {"enspace", u'\u2002'},
                                                   {"qmspace", u'\u2005'}}};
    for (const Named &entry : named) {
        if (word == QByteArrayView(entry.word))
            return QChar(entry.character);
    }
    return std::nullopt;
}

} // namespace helpviewer
