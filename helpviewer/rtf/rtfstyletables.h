#pragma once

// What a text's font and colour tables say: which fonts have a fixed pitch or are symbol
// fonts, and the colours its characters, borders and cells name by number.

#include "rtfcontent.h"
#include "symbolfonts.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace helpviewer {

class RtfStyleTables
{
public:
    void setDefaultFont(int font) { defaultFont_ = font; }
    void fontTableWord(QByteArrayView word, std::optional<int> parameter);
    // A character of the font table: of a font's name, or the semicolon that ends its entry.
    void fontTableCharacter(QChar c);
    // The symbol font the characters of a format are in, None for a text font.
    SymbolFont symbolFontOf(const RtfCharFormat &format) const;
    bool hasSymbolFonts() const { return !symbolFonts_.empty(); }

    void startColourTable();
    void colourTableWord(QByteArrayView word, std::optional<int> parameter);
    void endColourEntry();
    // The colour as 0xRRGGBB; -1 for the text's own colour (0, "auto" or no such entry).
    int rgbOf(int colour) const;

    // The format with its colours and pitch looked up in the tables.
    RtfCharFormat resolved(RtfCharFormat format) const;

private:
    // The number of the font the format's characters are in.
    int fontOf(const RtfCharFormat &format) const
    {
        return format.font >= 0 ? format.font : defaultFont_;
    }
    void endFontEntry();

    int defaultFont_ = 0;
    int fontBeingDefined_ = -1;
    QString fontName_;
    std::vector<int> monospaceFonts_;
    struct SymbolFontEntry
    {
        int font;
        SymbolFont kind;
    };
    std::vector<SymbolFontEntry> symbolFonts_;
    std::vector<int> colours_; // 0xRRGGBB, -1 for an "auto" entry
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourGiven_ = false;
};

} // namespace helpviewer
