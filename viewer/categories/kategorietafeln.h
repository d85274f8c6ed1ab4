#pragma once

#include <QString>
#include <vector>

namespace viewer {

// The fixed boards of the eleven category windows. Positions and sizes are in twips; a picture
// box takes its size from its bitmap.

struct Beschriftung
{
    const char *name;
    int index; // in its control array, -1 for a label of its own; plays no part in behaviour
    int links, oben, breite, hoehe;
    const char *text; // exactly as shown, with its "- " break points
};

struct Bildfeldangabe
{
    const char *name;
    int index;
    int links, oben;
    std::vector<Beschriftung> beschriftungen; // the first one names the object
};

struct Linienangabe
{
    const char *name;
    int x1, y1, x2, y2;
};

struct Kategorietafel
{
    const char *fenster;
    const char *titel;
    int breite, hoehe; // client area
    std::vector<Bildfeldangabe> bilder;
    std::vector<Linienangabe> linien;
};

const std::vector<Kategorietafel> &kategorietafeln();

// The board of the window with this form name, or nullptr.
const Kategorietafel *kategorietafel(const QString &fenster);

// Where a picture of a category window is stored among the program's resources: its form name
// without "frm" and with "ae" for "ä", then the picture's name.
QString bildpfad(const QString &fenster, const QString &bild);

// The object's name as a caption shows it, read as one line: the "- " that breaks a word in a
// narrow label is dropped ("Grena- dier RG2" is "Grenadier RG2"), a dash between blanks stays
// ("Latten - Zaun"), and so does the hyphen of a shortened word before "und"
// ("Funk- und Radarzentrale").
QString objektname(const QString &beschriftung);

} // namespace viewer
