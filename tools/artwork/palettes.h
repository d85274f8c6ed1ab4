#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace artwork {

// How many bits a stored picture keeps per pixel.
enum class Depth {
    Palette16, // 16-colour palette: icons and the link pointer
    Palette256, // 256-colour palette: pictures, main-window and two faction buttons
    Rgb24, // 24 bits per pixel without alpha: two faction buttons
};

// The 256 colours every 8-bit picture is mapped to: ramps of the hues the drawings use, so that
// flat shading and antialiased edges find a close colour. With a transparent first entry for
// pictures that need a see-through background (the program icon).
QList<QRgb> palette256(bool withTransparency);

// The classic 16 colours of a VGA screen; with transparency, magenta gives way to a
// see-through entry, as the mask colour of the old icon editors did.
QList<QRgb> palette16(bool withTransparency);

// Converts a rendered picture to its stored depth.
QImage convertToDepth(const QImage &rendered, Depth depth, bool withTransparency);

} // namespace artwork
