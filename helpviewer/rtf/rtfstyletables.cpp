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
        m_fontBeingDefined = parameter.value_or(-1);
    } else if (word == "fmodern" && m_fontBeingDefined >= 0) {
        m_monospaceFonts.push_back(m_fontBeingDefined);
    }
}

void RtfStyleTables::fontTableCharacter(QChar c)
{
    if (c == u';')
        endFontEntry();
    else if (m_fontBeingDefined >= 0 && m_fontName.size() < maximumFontName)
        m_fontName.append(c);
}

// Symbol fonts are known by their names: LibreOffice writes them without the symbol
// character set.
void RtfStyleTables::endFontEntry()
{
    if (m_fontBeingDefined >= 0) {
        // A number defined again is the font of its last definition.
        const int font = m_fontBeingDefined;
        std::erase_if(m_symbolFonts, [font](const SymbolFontEntry &e) { return e.font == font; });
        const SymbolFont kind = symbolFontNamed(m_fontName);
        if (kind != SymbolFont::None && m_symbolFonts.size() < maximumSymbolFonts)
            m_symbolFonts.push_back({font, kind});
    }
    m_fontBeingDefined = -1;
    m_fontName.clear();
}

SymbolFont RtfStyleTables::symbolFontOf(const RtfCharFormat &format) const
{
    const int font = fontOf(format);
    const auto entry = std::find_if(m_symbolFonts.begin(), m_symbolFonts.end(),
                                    [font](const SymbolFontEntry &e) { return e.font == font; });
    return entry != m_symbolFonts.end() ? entry->kind : SymbolFont::None;
}

void RtfStyleTables::startColourTable()
{
    m_colours.clear();
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
}

void RtfStyleTables::colourTableWord(QByteArrayView word, std::optional<int> parameter)
{
    const int value = std::clamp(parameter.value_or(0), 0, 255);
    if (word == "red")
        m_red = value;
    else if (word == "green")
        m_green = value;
    else if (word == "blue")
        m_blue = value;
    else
        return;
    m_colourGiven = true;
}

// A semicolon ends each entry of the colour table; an entry without components is "auto".
void RtfStyleTables::endColourEntry()
{
    m_colours.push_back(m_colourGiven ? (m_red << 16) | (m_green << 8) | m_blue : -1);
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
}

int RtfStyleTables::rgbOf(int colour) const
{
    if (colour <= 0 || static_cast<std::size_t>(colour) >= m_colours.size())
        return -1;
    return m_colours[static_cast<std::size_t>(colour)];
}

RtfCharFormat RtfStyleTables::resolved(RtfCharFormat format) const
{
    const int font = fontOf(format);
    format.foregroundRgb = rgbOf(format.colour);
    format.backgroundRgb = rgbOf(format.background);
    format.monospace = std::find(m_monospaceFonts.begin(), m_monospaceFonts.end(), font)
        != m_monospaceFonts.end();
    return format;
}

} // namespace helpviewer
