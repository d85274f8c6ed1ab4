#include "rtfpicturereader.h"

#include "rtfcharacters.h"
#include "rtfformatwords.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace helpviewer {

namespace {

// Bitmaps' sizes in pixels and scales in per cent beyond any real picture.
constexpr int maximumPictureDimension = 1 << 20;
constexpr int maximumPictureScale = 10000;

} // namespace

void RtfPictureReader::start()
{
    picture_ = RtfPicture();
    highNibble_ = -1;
}

// The hexadecimal digits of a picture, read in one go: they are most of a help file's bytes.
qsizetype RtfPictureReader::readHexData(QByteArrayView rtf, qsizetype position, bool wanted)
{
    if (!wanted) {
        // The search and the index pass over pictures: a quick walk to where the digits end.
        static constexpr auto pictureDataChars = [] {
            std::array<bool, 256> chars {};
            for (const char c : std::string_view("0123456789abcdefABCDEF \r\n\t"))
                chars[static_cast<unsigned char>(c)] = true;
            return chars;
        }();
        while (position < rtf.size() && pictureDataChars[static_cast<unsigned char>(rtf[position])])
            ++position;
        return position;
    }
    while (position < rtf.size()) {
        const char c = rtf[position];
        const int value = hexValue(c);
        if (value >= 0) {
            if (highNibble_ < 0) {
                highNibble_ = value;
            } else {
                picture_.data.append(static_cast<char>(highNibble_ * 16 + value));
                highNibble_ = -1;
            }
        } else if (c != ' ' && c != '\r' && c != '\n' && c != '\t') {
            return position;
        }
        ++position;
    }
    return position;
}

void RtfPictureReader::appendBinaryData(QByteArrayView data)
{
    picture_.data.append(data);
}

RtfPicture RtfPictureReader::take()
{
    return std::exchange(picture_, RtfPicture());
}

bool RtfPictureReader::pictureWord(QByteArrayView word, std::optional<int> parameter)
{
    using Format = RtfPicture::Format;
    const int size = std::clamp(parameter.value_or(0), 0, maximumPictureDimension);
    const int scale = std::clamp(parameter.value_or(100), 1, maximumPictureScale);
    if (word == "pngblip")
        picture_.format = Format::Png;
    else if (word == "jpegblip")
        picture_.format = Format::Jpeg;
    else if (word == "dibitmap")
        picture_.format = Format::DeviceIndependentBitmap;
    else if (word == "wbitmap")
        picture_.format = Format::DeviceBitmap;
    else if (word == "wmetafile" || word == "emfblip" || word == "macpict" || word == "pmmetafile")
        picture_.format = Format::Metafile;
    else if (word == "picw")
        picture_.width = size;
    else if (word == "pich")
        picture_.height = size;
    else if (word == "picwgoal")
        picture_.goalWidth = std::min(size, maximumTwips);
    else if (word == "pichgoal")
        picture_.goalHeight = std::min(size, maximumTwips);
    else if (word == "picscalex")
        picture_.scaleX = scale;
    else if (word == "picscaley")
        picture_.scaleY = scale;
    else if (word == "wbmbitspixel")
        picture_.bitsPerPixel = size;
    else if (word == "wbmwidthbytes")
        picture_.bytesPerLine = size;
    else
        return false;
    return true;
}

} // namespace helpviewer
