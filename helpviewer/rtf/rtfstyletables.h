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
    void setDefaultFont(int font) { m_defaultFont = font; }
    void fontTableWord(QByteArrayView word, std::optional<int> parameter);
    // A character of the font table: of a font's name, or the semicolon that ends its entry.
    void fontTableCharacter(QChar c);
    // The symbol font the characters of a format are in, None for a text font.
    SymbolFont symbolFontOf(const RtfCharFormat &format) const;
    bool hasSymbolFonts() const { return !m_symbolFonts.empty(); }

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
        return format.font >= 0 ? format.font : m_defaultFont;
    }
    void endFontEntry();

    int m_defaultFont = 0;
    int m_fontBeingDefined = -1;
    QString m_fontName;
    std::vector<int> m_monospaceFonts;
    struct SymbolFontEntry
    {
        int font;
        SymbolFont kind;
    };
    std::vector<SymbolFontEntry> m_symbolFonts;
    std::vector<int> m_colours; // 0xRRGGBB, -1 for an "auto" entry
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colourGiven = false;
};

} // namespace helpviewer
