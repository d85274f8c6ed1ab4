#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace common {

// Text files of both programs are bytes in the system's ANSI code page: the active code page on
// Windows, Windows-1252 elsewhere. One byte is one character.

QString fromAnsi(QByteArrayView bytes);

struct AnsiEncoding
{
    std::optional<QByteArray> bytes; // empty when some character has no byte in the code page
    QString unencodable; // then: the first such character (a surrogate pair whole)
    qsizetype position = -1; // and its index in the text
};

// Never substitutes a look-alike or a placeholder: a character the code page cannot hold makes
// the whole conversion fail, so the caller can tell the user instead of writing wrong text.
AnsiEncoding toAnsi(const QString &text);

// The code page byte by byte, made once, for decoding much text without a converter per text.
struct AnsiByteTable
{
    // Each byte decoded on its own; U+FFFD where a byte is no character of its own.
    std::array<char16_t, 256> characters {};
    // Every byte is one character, and decoding bytes one by one gives what decoding them
    // together gives (not so in a code page where some characters take two bytes).
    bool oneCharacterPerByte = false;
};
const AnsiByteTable &ansiByteTable();

} // namespace common
