#pragma once

#include <QColor>

class QPalette;

namespace helpviewer {

// The contrast text needs on its background to be read easily, as accessibility guidelines
// ask of normal-sized text.
constexpr double readableContrast = 4.5;

// The contrast ratio of two colours by their relative luminance: 1 for equal ones, 21 for
// black on white.
double contrastRatio(const QColor &first, const QColor &second);

// The colour with its hue kept, lightened or darkened just enough to stand out against the
// background by the ratio; black or white at the most.
QColor readableOn(const QColor &colour, const QColor &background, double ratio = readableContrast);

// Text on a background of its own: a mark in a page or list.
struct MarkColours
{
    QColor background;
    QColor text;
};

// The colours a page is read in are the palette's: the light page of a light desktop and the
// dark one of a dark desktop. Marks and the current hit take their colours from it, made
// readable where the palette's own would not be; links and text the topic leaves uncoloured are
// coloured in readercolours.h.

// A word the search or the find bar marks: a marker's yellow on a light page, a dark amber on
// a dark one, under the page's own text colour.
MarkColours markColours(const QPalette &palette);
// The hit the find bar stands on: the palette's selection colours.
MarkColours currentHitColours(const QPalette &palette);

} // namespace helpviewer
