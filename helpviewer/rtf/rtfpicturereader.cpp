/*
 * Collects one picture of a rich text document from its control words and its data. start() clears
 * what the last picture left, pictureWord() stores format, sizes, scales and crops, and
 * readHexData() and appendBinaryData() add to the same byte array in the order they are called.
 * take() then hands over the finished picture with its description. Digits that are not wanted are
 * passed over without being converted, with SSE2 where it is available.
 */
#include "rtfpicturereader.h"

#include "rtfcharacters.h"
#include "rtfformatwords.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace helpviewer {

namespace {

// Bitmaps' sizes in pixels and scales in per cent beyond any real picture.
constexpr int maximumPictureDimension = 1 << 20;
constexpr int maximumPictureScale = 10000;

bool isPictureDataChar(char c)
{
    static constexpr auto pictureDataChars = [] {
        std::array<bool, 256> chars {};
        for (const char digit : std::string_view("0123456789abcdefABCDEF \r\n\t"))
            chars[static_cast<unsigned char>(digit)] = true;
        return chars;
    }();
    // The cast is needed because a plain char of 0x80 or more may be negative and would index in
    // front of the table.
    return pictureDataChars[static_cast<unsigned char>(c)];
}

#if defined(__SSE2__)
// Whether 16 bytes are all hexadecimal digits or blanks.
bool isPictureDataBlock(const char *bytes)
{
    // The digits may start at any address, so this has to be the unaligned load.
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
    // SSE2 has no unsigned comparison of bytes, but the smaller of offset and limit equals offset
    // exactly when offset <= limit. A byte below the range wraps round: '/' minus '0' is 255 and
    // fails the test against 9.
    const auto below = [](__m128i offset, char limit) { // unsigned offset <= limit
        return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(limit)), offset);
    };
    const __m128i digit = below(_mm_sub_epi8(block, _mm_set1_epi8('0')), 9);
    // Setting bit 0x20 turns 'A' to 'F' into 'a' to 'f', so one range covers both cases. 'G'
    // becomes 'g', offset 6, and fails.
    const __m128i letter
        = below(_mm_sub_epi8(_mm_or_si128(block, _mm_set1_epi8(0x20)), _mm_set1_epi8('a')), 5);
    const __m128i blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')),
                                                    _mm_cmpeq_epi8(block, _mm_set1_epi8('\t'))),
                                       _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')),
                                                    _mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))));
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(digit, letter), blank)) == 0xFFFF;
}
#endif

// Where a picture's digits end: they are most of a help file's bytes, looked at 16 at a time.
qsizetype endOfPictureData(QByteArrayView rtf, qsizetype position)
{
#if defined(__SSE2__)
    // A block holding even one other byte is left to the loop below, which finds the exact end and
    // also takes the last bytes, fewer than 16.
    while (rtf.size() - position >= 16 && isPictureDataBlock(rtf.data() + position))
        position += 16;
#endif
    while (position < rtf.size() && isPictureDataChar(rtf[position]))
        ++position;
    return position;
}

} // namespace

void RtfPictureReader::start()
{
    m_picture = RtfPicture();
    m_properties = RtfShapeProperties();
    // A digit left over from an odd count must not pair with the next picture's first digit.
    m_highNibble = -1;
}

// The hexadecimal digits of a picture, read in one go: they are most of a help file's bytes.
qsizetype RtfPictureReader::readHexData(QByteArrayView rtf, qsizetype position, bool wanted)
{
    if (!wanted) // the search and the index pass over pictures
        return endOfPictureData(rtf, position);
    while (position < rtf.size()) {
        const char c = rtf[position];
        const int value = hexValue(c);
        if (value >= 0) {
            // The first digit of a byte waits in the member, so blanks, or the end of one call,
            // may come between the two. "4", a line break and "D" give 4 * 16 + 13 = 77.
            if (m_highNibble < 0) {
                m_highNibble = value;
            } else {
                m_picture.data.append(static_cast<char>(m_highNibble * 16 + value));
                m_highNibble = -1;
            }
        } else if (c != ' ' && c != '\r' && c != '\n' && c != '\t') {
            // The character that ends the digits is not consumed: the caller goes on from it.
            return position;
        }
        ++position;
    }
    return position;
}

void RtfPictureReader::appendBinaryData(QByteArrayView data)
{
    m_picture.data.append(data);
}

RtfPicture RtfPictureReader::take()
{
    // Set only now, because properties() lets the caller fill in the shape properties until the
    // picture ends.
    m_picture.description = m_properties.description();
    return std::exchange(m_picture, RtfPicture());
}

bool RtfPictureReader::pictureWord(QByteArrayView word, std::optional<int> parameter)
{
    using Format = RtfPicture::Format;
    // A word without a number counts as size 0, scale 100 or crop 0. A scale of 0 becomes 1, so no
    // side is multiplied by zero. Crops keep their sign here.
    const int size = std::clamp(parameter.value_or(0), 0, maximumPictureDimension);
    const int scale = std::clamp(parameter.value_or(100), 1, maximumPictureScale);
    const int crop = std::clamp(parameter.value_or(0), -maximumTwips, maximumTwips);
    if (word == "pngblip")
        m_picture.format = Format::Png;
    else if (word == "jpegblip")
        m_picture.format = Format::Jpeg;
    else if (word == "dibitmap")
        m_picture.format = Format::DeviceIndependentBitmap;
    else if (word == "wbitmap")
        m_picture.format = Format::DeviceBitmap;
    else if (word == "wmetafile")
        m_picture.format = Format::WindowsMetafile;
    else if (word == "emfblip")
        m_picture.format = Format::EnhancedMetafile;
    else if (word == "macpict" || word == "pmmetafile")
        m_picture.format = Format::Metafile;
    else if (word == "picw")
        m_picture.width = size;
    else if (word == "pich")
        m_picture.height = size;
    else if (word == "picwgoal")
        m_picture.goalWidth = std::min(size, maximumTwips);
    else if (word == "pichgoal")
        m_picture.goalHeight = std::min(size, maximumTwips);
    else if (word == "piccropl")
        m_picture.cropLeft = crop;
    else if (word == "piccropt")
        m_picture.cropTop = crop;
    else if (word == "piccropr")
        m_picture.cropRight = crop;
    else if (word == "piccropb")
        m_picture.cropBottom = crop;
    else if (word == "picscalex")
        m_picture.scaleX = scale;
    else if (word == "picscaley")
        m_picture.scaleY = scale;
    else if (word == "wbmbitspixel")
        m_picture.bitsPerPixel = size;
    else if (word == "wbmwidthbytes")
        m_picture.bytesPerLine = size;
    else
        return false;
    return true;
}

} // namespace helpviewer
