#pragma once

// The window pictures of the help topics. A topic's RTF marks where a picture of a window
// stands with the group {\*\snapshot NAME.png}, which every RTF reader skips; right after it
// comes the picture itself, a {\pict\pngblip ...} group. Renewing the pictures replaces each
// such group with the current rendering of the window, or adds it where it is still missing,
// so that the topics stay plain RTF files that any word processor and the editor's own build
// take as they are. What the picture shows, in words for a screen reader, is written in the
// picture's shape properties, {\pict{\*\picprop{\sp{\sn wzDescription}{\sv ...}}}...}, as
// word processors keep a picture's alternative text; a renewed picture keeps them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helppictures {

struct PngSize
{
    int width = 0;
    int height = 0;
};

// The pixel size from a PNG file's header, or nothing when the bytes are no PNG.
std::optional<PngSize> pngSize(std::string_view png);

// The picture group for a PNG file: shown at its pixel size on a 96 dpi screen, with the
// picture's properties (its whole {\*\picprop} group, or nothing) first.
std::string pictureGroup(std::string_view png, PngSize size, std::string_view properties = {});

// The {\*\picprop} group of a picture group, as written; empty where it has none.
std::string_view pictureProperties(std::string_view pictureGroup);

// Hands out the PNG file of a window picture by its name, or nothing when there is none.
using PictureSource = std::function<std::optional<std::string>(std::string_view name)>;

struct Renewal
{
    std::string rtf; // the topic with every marked picture renewed
    std::vector<std::string> names; // the pictures the topic marks, in order
    std::vector<std::string> missing; // marked pictures the source did not have or that are no PNG
};

// Renews every marked picture of one topic, keeping the old picture's properties. A picture the
// source does not have stays as it was and is listed as missing.
Renewal renewPictures(std::string_view rtf, const PictureSource &source);

} // namespace helppictures
