#pragma once

#include "tools/artwork/palettes.h"

#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <span>

namespace artwork {

// Draws one picture in its logical pixel coordinates (0,0)–(size); the painter may already be
// scaled for the double-size variant.
using Draw = void (*)(QPainter &p, QSizeF size);

enum class Program { Viewer, Editor };

// What lies behind the drawing: the ground of the battlefield, the sea, the light grey of the
// main window's buttons, or nothing (icons and the pointer).
enum class Backdrop { Sand, Water, ButtonGrey, None };

// One picture as it is stored: <program>/assets/images/<name>.png and <name>@2x.png.
struct Artwork
{
    Program program;
    const char *name; // file name without ".png", below the program's images folder
    QSize size;
    Depth depth;
    Backdrop backdrop;
    const char *shows;
    Draw draw;
};

// Every picture of both programs, once.
std::span<const Artwork> artworks();

} // namespace artwork
