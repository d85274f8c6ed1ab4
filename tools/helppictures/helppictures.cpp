/*
 * Puts current PNG renderings into RTF text behind the snapshot markers, working on strings alone
 * and leaving file access to the caller's source function. renewPictures walks the markers, asks
 * the source for each name, takes the size from the PNG header and splices in a new picture group,
 * carrying over the old one's properties. Text between the pictures is copied byte for byte, so a
 * second run with the same PNGs gives identical output.
 */
#include "helppictures.h"

#include <cstdint>

namespace helppictures {

namespace {

constexpr std::string_view marker = "{\\*\\snapshot ";
constexpr std::string_view pictureStart = "{\\pict";
constexpr std::string_view propertiesStart = "{\\*\\picprop";
constexpr int twipsPerPixel = 15;
constexpr std::size_t bytesPerLine = 64;

// The caller makes sure that four bytes are there from at on. The cast keeps bytes from 0x80 up
// from being sign-extended over the higher ones; 00 00 01 40 gives 320.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Where the group that opens at `open` closes, just after its brace; npos if it never does.
// A topic's text may hold escaped braces.
std::size_t groupEnd(std::string_view rtf, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < rtf.size(); ++i) {
        // The character after a backslash is skipped as well, so an escaped brace does not count:
        // for {a\}b} the result is 6.
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth == 0)
            return i + 1;
    }
    return std::string_view::npos;
}

std::size_t skipLineEnds(std::string_view rtf, std::size_t at)
{
    while (at < rtf.size() && (rtf[at] == '\r' || rtf[at] == '\n'))
        ++at;
    return at;
}

} // namespace

std::optional<PngSize> pngSize(std::string_view png)
{
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach to the end of the height: 8 of signature, 4 of length, 4 of type, then the
    // width at 16 and the height at 20.
    if (png.size() < 24 || png.substr(0, 8) != signature || png.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = bigEndian32(png, 16);
    const std::uint32_t height = bigEndian32(png, 20);
    // The limit also keeps the size in twips within an int: 100000 * 15 is 1500000.
    if (width == 0 || height == 0 || width > 100000 || height > 100000)
        return std::nullopt;
    return PngSize {static_cast<int>(width), static_cast<int>(height)};
}

std::string_view pictureProperties(std::string_view pictureGroup)
{
    // The properties are the first group in the picture's: the digits may hold no brace.
    const std::size_t start = pictureGroup.find('{', 1);
    if (start == std::string_view::npos
        || pictureGroup.substr(start, propertiesStart.size()) != propertiesStart)
        return {};
    const std::size_t end = groupEnd(pictureGroup, start);
    if (end == std::string_view::npos)
        return {};
    return pictureGroup.substr(start, end - start);
}

std::string pictureGroup(std::string_view png, PngSize size, std::string_view properties)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string group = std::string(pictureStart) + std::string(properties) + "\\pngblip\\picw"
        + std::to_string(size.width) + "\\pich" + std::to_string(size.height) + "\\picwgoal"
        + std::to_string(size.width * twipsPerPixel) + "\\pichgoal"
        + std::to_string(size.height * twipsPerPixel);
    group.reserve(group.size() + png.size() * 2 + png.size() / bytesPerLine * 2 + 4);
    for (std::size_t i = 0; i < png.size(); ++i) {
        // The break before the first digit also ends the \pichgoal number, which would otherwise
        // take in decimal digits that follow it.
        if (i % bytesPerLine == 0)
            group += "\r\n";
        const auto byte = static_cast<unsigned char>(png[i]);
        group += digits[byte >> 4];
        group += digits[byte & 0x0f];
    }
    group += "}";
    return group;
}

Renewal renewPictures(std::string_view rtf, const PictureSource &source)
{
    Renewal renewal;
    std::size_t copied = 0;
    for (std::size_t at = rtf.find(marker); at != std::string_view::npos;
         at = rtf.find(marker, at + 1)) {
        const std::size_t markerEnd = groupEnd(rtf, at);
        if (markerEnd == std::string_view::npos)
            break;
        std::string_view name = rtf.substr(at + marker.size(), markerEnd - 1 - at - marker.size());
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        renewal.names.emplace_back(name);

        const std::optional<std::string> png = source(name);
        const std::optional<PngSize> size = png ? pngSize(*png) : std::nullopt;
        if (!size) {
            // copied stays where it is, so the marker and an old picture go out untouched with the
            // next stretch of text.
            renewal.missing.emplace_back(name);
            continue;
        }
        // The old picture, if there is one, follows the marker, maybe on a line of its own.
        std::size_t pictureBegin = markerEnd;
        // Both bounds at the marker's end mean a plain insertion. A closed old picture moves them
        // to its own bounds, and line ends before it are kept.
        std::size_t pictureEnd = markerEnd;
        std::string_view properties;
        const std::size_t next = skipLineEnds(rtf, markerEnd);
        if (rtf.substr(next, pictureStart.size()) == pictureStart) {
            const std::size_t end = groupEnd(rtf, next);
            if (end != std::string_view::npos) {
                pictureBegin = next;
                pictureEnd = end;
                properties = pictureProperties(rtf.substr(next, end - next));
            }
        }
        renewal.rtf.append(rtf.substr(copied, pictureBegin - copied));
        renewal.rtf += pictureGroup(*png, *size, properties);
        copied = pictureEnd;
        // The loop adds 1, so the search resumes exactly at pictureEnd.
        at = pictureEnd - 1;
    }
    renewal.rtf.append(rtf.substr(copied));
    return renewal;
}

} // namespace helppictures
