#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace artwork {

// How many bits a stored picture keeps per pixel.
enum class Depth {
    Palette16, // 16-colour palette: the editor's pictures and the link pointer
    Palette256, // 256-colour palette: category pictures, most buttons, the viewer's icon
    Rgb24, // 24 bits per pixel without alpha: two faction buttons
};

// The classic 16 colours of a VGA screen; with transparency, magenta gives way to a
// see-through entry, as the mask colour of the old icon editors did.
QList<QRgb> palette16(bool withTransparency);

// The 256 colours that best represent this picture (median cut, weighted by how often each
// colour occurs), with a see-through first entry if asked for. Always 256 entries.
QList<QRgb> palette256(const QImage &picture, bool withTransparency);

// Converts a rendered picture (ARGB32, not premultiplied) to its stored depth.
QImage convertToDepth(const QImage &rendered, Depth depth, bool withTransparency);

} // namespace artwork
