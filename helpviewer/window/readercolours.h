#pragma once

#include <QColor>

class QPalette;
class QTextDocument;

namespace helpviewer {

// The colours a topic leaves to whoever shows it, as a word processor's "automatic" colour does:
// of its text, its borders and its links where the author chose none.
struct ReaderColours
{
    QColor text;
    QColor paper;
    QColor link;
};

// The page on the screen: the palette's colours.
ReaderColours screenColours(const QPalette &palette);
// The page on paper: black on white, links in the palette's link colour.
ReaderColours paperColours(const QPalette &palette);

// Colours what the page leaves to the reader so that it reads well on what it is drawn on: the
// page, a background the author gave the words or a shaded table cell. Links take the reader's
// link colour, made readable on that background where it would not be; text keeps the reader's
// text colour where it reads well and is black or white where not; borders take the text
// colour. Colours the author chose stay as written. Written again whenever the colours change.
void applyReaderColours(QTextDocument &page, const ReaderColours &colours);

} // namespace helpviewer
