#include "rtfstyletables.h"

#include <algorithm>

namespace helpviewer {

void RtfStyleTables::fontTableWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "f")
        fontBeingDefined_ = parameter.value_or(-1);
    else if (word == "fmodern" && fontBeingDefined_ >= 0)
        monospaceFonts_.push_back(fontBeingDefined_);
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
    const int font = format.font >= 0 ? format.font : defaultFont_;
    format.foregroundRgb = rgbOf(format.colour);
    format.backgroundRgb = rgbOf(format.background);
    format.monospace
        = std::find(monospaceFonts_.begin(), monospaceFonts_.end(), font) != monospaceFonts_.end();
    return format;
}

} // namespace helpviewer
