#include "rtfstyletables.h"

#include <algorithm>

namespace helpviewer {

namespace {

// Longer than any font's name, and more symbol fonts than any text uses; what a damaged table
// adds beyond them is not kept.
constexpr qsizetype maximumFontName = 64;
constexpr std::size_t maximumSymbolFonts = 64;

} // namespace

void RtfStyleTables::fontTableWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "f") {
        endFontEntry();
        fontBeingDefined_ = parameter.value_or(-1);
    } else if (word == "fmodern" && fontBeingDefined_ >= 0) {
        monospaceFonts_.push_back(fontBeingDefined_);
    }
}

void RtfStyleTables::fontTableCharacter(QChar c)
{
    if (c == u';')
        endFontEntry();
    else if (fontBeingDefined_ >= 0 && fontName_.size() < maximumFontName)
        fontName_.append(c);
}

// Symbol fonts are known by their names: LibreOffice writes them without the symbol
// character set.
void RtfStyleTables::endFontEntry()
{
    if (fontBeingDefined_ >= 0) {
        // A number defined again is the font of its last definition.
        const int font = fontBeingDefined_;
        std::erase_if(symbolFonts_, [font](const SymbolFontEntry &e) { return e.font == font; });
        const SymbolFont kind = symbolFontNamed(fontName_);
        if (kind != SymbolFont::None && symbolFonts_.size() < maximumSymbolFonts)
            symbolFonts_.push_back({font, kind});
    }
    fontBeingDefined_ = -1;
    fontName_.clear();
}

SymbolFont RtfStyleTables::symbolFontOf(const RtfCharFormat &format) const
{
    const int font = fontOf(format);
    const auto entry = std::find_if(symbolFonts_.begin(), symbolFonts_.end(),
                                    [font](const SymbolFontEntry &e) { return e.font == font; });
    return entry != symbolFonts_.end() ? entry->kind : SymbolFont::None;
}

void RtfStyleTables::startColourTable()
{
    colours_.clear();
    red_ = green_ = blue_ = 0;
    colourGiven_ = false;
}

void RtfStyleTables::colourTableWord(QByteArrayView word, std::optional<int> parameter)
{
    const int value = std::clamp(parameter.value_or(0), 0, 255);
    if (word == "red")
        red_ = value;
    else if (word == "green")
        green_ = value;
    else if (word == "blue")
        blue_ = value;
    else
        return;
    colourGiven_ = true;
}

// A semicolon ends each entry of the colour table; an entry without components is "auto".
void RtfStyleTables::endColourEntry()
{
    colours_.push_back(colourGiven_ ? (red_ << 16) | (green_ << 8) | blue_ : -1);
    red_ = green_ = blue_ = 0;
    colourGiven_ = false;
}

int RtfStyleTables::rgbOf(int colour) const
{
    if (colour <= 0 || static_cast<std::size_t>(colour) >= colours_.size())
        return -1;
    return colours_[static_cast<std::size_t>(colour)];
}

RtfCharFormat RtfStyleTables::resolved(RtfCharFormat format) const
{
    const int font = fontOf(format);
    format.foregroundRgb = rgbOf(format.colour);
    format.backgroundRgb = rgbOf(format.background);
    format.monospace
        = std::find(monospaceFonts_.begin(), monospaceFonts_.end(), font) != monospaceFonts_.end();
    return format;
}

} // namespace helpviewer
