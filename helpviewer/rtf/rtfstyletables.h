#pragma once

// What a text's font and colour tables say: which fonts have a fixed pitch, and the colours
// its characters, borders and cells name by number.

#include "rtfcontent.h"

#include <QByteArrayView>
#include <optional>
#include <vector>

namespace helpviewer {

class RtfStyleTables
{
public:
    void setDefaultFont(int font) { defaultFont_ = font; }
    void fontTableWord(QByteArrayView word, std::optional<int> parameter);

    void startColourTable();
    void colourTableWord(QByteArrayView word, std::optional<int> parameter);
    void endColourEntry();
    // The colour as 0xRRGGBB; -1 for the text's own colour (0, "auto" or no such entry).
    int rgbOf(int colour) const;

    // The format with its colours and pitch looked up in the tables.
    RtfCharFormat resolved(RtfCharFormat format) const;

private:
    int defaultFont_ = 0;
    int fontBeingDefined_ = -1;
    std::vector<int> monospaceFonts_;
    std::vector<int> colours_; // 0xRRGGBB, -1 for an "auto" entry
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourGiven_ = false;
};

} // namespace helpviewer
