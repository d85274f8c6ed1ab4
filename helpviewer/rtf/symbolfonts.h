#pragma once

// Fonts whose letters are symbols: a word processor writes a bullet of its lists as "·" in the
// font Symbol, or as "§" in Wingdings. The viewer shows text in its own fonts, so those letters
// are read as the symbols they stand for.

#include <QStringView>

namespace helpviewer {

enum class SymbolFont { None, Symbol, Wingdings };

// The symbol font a font table's name stands for, None for a text font.
SymbolFont symbolFontNamed(QStringView name);

// The character code in a symbol font stands for; codes below the space stay as they are, and
// a code the font gives no character, or none Unicode has, is U+FFFD.
char32_t symbolFontCharacter(SymbolFont font, unsigned char code);

// Word processors keep a symbol font's code as a private-use character (U+F020 to U+F0FF),
// the code plus U+F000; none for any other character.
constexpr int privateUseSymbolCode(char32_t c)
{
    return c >= 0xF020 && c <= 0xF0FF ? static_cast<int>(c - 0xF000) : -1;
}

// A list label's private-use symbol whose font the text does not name (LibreOffice writes the
// label without it): the bullet Word's bullet lists use for that code, else a plain bullet.
char32_t listLabelSymbol(unsigned char code);

} // namespace helpviewer
