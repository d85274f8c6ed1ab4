#pragma once

// The characters of RTF source: the letters and digits of control words, hexadecimal escapes,
// \uN escapes and the control words that stand for a single character.

#include <QByteArrayView>
#include <QChar>
#include <optional>

namespace helpviewer {

bool isRtfLetter(char c);
bool isRtfDigit(char c);
// The numeric parameter of a control word whose letters end before position, and the blank
// that ends it; position moves past both. Values beyond 32 bits are held at the nearest end.
std::optional<int> readControlParameter(QByteArrayView rtf, qsizetype &position);

// The value of a hexadecimal digit, -1 for any other character.
int hexValue(char c);

// Characters that are no text: noncharacters, which a text document also uses to mark where
// frames begin and end, and the object marker it puts where a picture stands.
bool isNoText(QChar c);

// The UTF-16 unit a \uN escape gives; none for a value outside 16 bits.
std::optional<QChar> unicodeEscape(std::optional<int> parameter);

// The character a control word such as \emdash or \tab stands for; none for other words.
std::optional<QChar> namedCharacter(QByteArrayView word);

} // namespace helpviewer
