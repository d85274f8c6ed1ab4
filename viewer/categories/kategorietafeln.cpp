/*
 * Holds the boards of the category windows as one constant table and answers questions about it:
 * which board belongs to a form name, where the bitmap of a picture is stored, and how a caption
 * reads on one line. The table is filled during static initialization and never changes
 * afterwards, so pointers and references into it stay valid while the program runs, but another
 * file's static initializers must not count on it being filled. The form name links the steps:
 * kategorietafel() finds the board by it, and bildpfad() derives the resource directory from the
 * same name. objektname() needs nothing but the caption text.
 */
#include "kategorietafeln.h"

namespace viewer {

namespace {

// clang-format off
// Window, caption, client area; then each picture (name, index, left, top) with its caption
// labels (name, index, left, top, width, height, text); then the separator lines, each from
// (X1, Y1) to (X2, Y2). A line may reach beyond the client area: only its visible part shows.
const std::vector<Kategorietafel> tafeln {
        {"frmGDIInfantrie", "GDI: Infantrie", 1800, 2250,
         {
             {"Picture1", 1, 600, 240, {{"Label1", 1, 600, 1200, 495, 855, "Grena- dier RG2"}}},
         },
         {
             {"Line2", 0, 960, 1920, 960},
         }},
        {"frmGDIEinheiten", "GDI: Einheiten", 4785, 2595,
         {
             {"Picture1", 2, 240, 240, {{"Label1", 0, 240, 1440, 1215, 975, "X66 Mammut"}}},
             {"Picture2", 4, 1920, 240, {{"Label1", 1, 1920, 1440, 375, 975, "Wüs- ten- jäger 4- WD"}}},
             {"Picture3", 1, 2760, 240, {{"Label1", 3, 2760, 1440, 855, 975, "Stahlhagel"}}},
             {"Picture4", 0, 4080, 240, {{"Label1", 4, 4080, 1440, 495, 975, "Kampf- pan- zer M1A1"}}},
         },
         {
             {"Line1", 1680, 0, 1680, 2520},
             {"Line2", 2520, 0, 2520, 2520},
             {"Line4", 3840, 0, 3840, 2520},
             {"Line5", 0, 1200, 4800, 1200},
         }},
        {"frmGDIGebäude", "GDI: Gebäude", 8715, 4530,
         {
             {"Picture1", 4, 240, 240, {{"Label1", 0, 240, 3720, 2175, 615, "Waffenfabrik"}}},
             {"Picture2", 1, 2880, 240, {{"Label1", 1, 2880, 3720, 1455, 615, "Kommunikations- zentrale / Ionenwerfer"}}},
             {"Picture3", 2, 4800, 240, {{"Label1", 2, 4800, 3720, 1455, 615, "Kaserne"}}},
             {"Picture4", 0, 6720, 240, {{"Label1", 3, 6720, 3720, 735, 615, "Befesti- gungsturm"}}},
             {"Picture5", 3, 7920, 240, {{"Label1", 4, 7920, 3720, 615, 615, "Wach- turm"}}},
         },
         {
             {"Line1", 2640, 0, 2640, 4560},
             {"Line2", 4560, 0, 4560, 4560},
             {"Line3", 6480, 0, 6480, 4560},
             {"Line4", 7680, 0, 7680, 4560},
             {"Line5", 0, 3480, 8760, 3480},
         }},
        {"frmGDIBarriere", "GDI: Barriere", 1725, 2265,
         {
             {"Picture1", 2, 480, 240, {{"Label1", 1, 480, 1440, 735, 615, "Latten - Zaun"}}},
         },
         {
             {"Line1", 0, 1200, 1680, 1200},
         }},
        {"frmNodInfantrie", "Nod: Infantrie", 1905, 2250,
         {
             {"Picture1", 0, 240, 240, {{"Label1", 0, 240, 1200, 495, 855, "Che- mie - Sprü- her"}}},
             {"Picture2", 1, 1200, 240, {{"Label1", 1, 1200, 1200, 495, 855, "Flam- me der Leu- terung"}}},
         },
         {
             {"Line1", 960, 0, 960, 2280},
             {"Line3", 0, 960, 1920, 960},
         }},
        {"frmNodEinheiten", "Nod: Einheiten", 7620, 2475,
         {
             {"Picture1", 6, 240, 240, {{"Label1", 0, 240, 1440, 495, 855, "SSM"}}},
             {"Picture2", 1, 1200, 240, {{"Label1", 1, 1200, 1440, 735, 855, "Fackel der Erleuch- tung"}}},
             {"Picture3", 0, 2400, 240, {{"Label1", 2, 2400, 1440, 735, 855, "Faust von Nod"}}},
             {"Picture4", 5, 3600, 240, {{"Label1", 3, 3600, 1440, 735, 855, "Kampf- buggy"}}},
             {"Picture5", 3, 4800, 240, {{"Label1", 4, 4800, 1440, 735, 855, "Hammer der Gnade"}}},
             {"Picture6", 2, 6000, 240, {{"Label1", 5, 6000, 1440, 375, 855, "Not - Mot"}}},
             {"Picture7", 4, 6840, 240, {{"Label1", 6, 6840, 1440, 615, 855, "Mantel des Schwei- gens"}}},
         },
         {
             {"Line1", 960, 0, 960, 2520},
             {"Line2", 2160, 0, 2160, 2520},
             {"Line3", 3360, 0, 3360, 2520},
             {"Line4", 4560, 0, 4560, 2520},
             {"Line5", 5760, 0, 5760, 2520},
             {"Line6", 6600, 0, 6600, 2520},
             {"Line7", 0, 1200, 7680, 1200},
         }},
        {"frmNodGebäude", "Nod: Gebäude", 9090, 8010,
         {
             {"Picture1", 0, 240, 240, {{"Label1", 0, 240, 3480, 2895, 615, "Flugfeld"}}},
             {"Picture2", 1, 3600, 240, {{"Label3", -1, 3600, 3480, 2175, 615, "Tempel von Nod"}}},
             {"Picture3", 4, 6240, 240, {{"Label4", -1, 6240, 3480, 1455, 615, "Hand von Nod"}}},
             {"Picture4", 3, 8160, 240, {{"Label5", -1, 8160, 3480, 735, 615, "Obelisk des Lichtes"}}},
             {"Picture5", 5, 2280, 4680, {{"Label6", -1, 2280, 7320, 735, 495, "Geschütz- turm"}}},
             {"Picture6", 3, 3480, 4680, {{"Label1", 5, 3480, 7320, 1455, 495, "Flarak - Stellung"}}},
             {"Picture7", 6, 5400, 4680, {{"Label1", 8, 5400, 7320, 1455, 495, "Biotechnologie - Laboratorium"}}},
         },
         {
             {"Line1", 3360, 0, 3360, 4320},
             {"Line2", 6000, 0, 6000, 4320},
             {"Line3", 7920, 0, 7920, 4320},
             {"Line5", 0, 3240, 9120, 3240},
             {"Line6", 0, 4440, 9120, 4440},
             {"Line7", 0, 4320, 9120, 4320},
             {"Line8", 3240, 4440, 3240, 8040},
             {"Line9", 5160, 4440, 5160, 8040},
             {"Line10", 0, 7080, 9120, 7080},
         }},
        {"frmGDIuNodInfantrie", "GDI und Nod: Infantrie", 3840, 2265,
         {
             {"Picture1", 0, 240, 240, {{"Label1", 0, 240, 1200, 495, 855, "Schüt- ze MK.4"}}},
             {"Picture2", 3, 1200, 240, {{"Label1", 1, 1200, 1200, 495, 855, "Inva- sor MK. IV"}}},
             {"Picture3", 1, 2160, 240, {{"Label1", 2, 2160, 1200, 495, 855, "Com- mando- bot V.2.1"}}},
             {"Picture4", 2, 3120, 240, {{"Label1", 3, 3120, 1200, 495, 855, "Rak - Zero"}}},
         },
         {
             {"Line1", 960, 0, 960, 2280},
             {"Line2", 1920, 0, 1920, 2280},
             {"Line3", 0, 960, 3840, 960},
             {"Line4", 2880, 0, 2880, 2280},
         }},
        {"frmGDIuNodEinheiten", "GDI und Nod: Einheiten", 8730, 2025,
         {
             {"Picture1", 0, 240, 240, {{"Label1", 0, 240, 1440, 495, 375, "BMT"}}},
             {"Picture2", 2, 1200, 240, {{"Label1", 1, 1200, 1440, 495, 375, "Mobi- les HQ"}}},
             {"Picture3", 4, 2160, 240, {{"Label1", 2, 2160, 1440, 735, 375, "Viceroid"}}},
             {"Picture4", 3, 3360, 240, {{"Label1", 3, 3360, 1440, 735, 375, "Sammler"}}},
             {"Picture5", 1, 4560, 240, {{"Label1", 4, 4560, 1440, 1335, 375, "MBF"}}},
             {"Picture6", 5, 6360, 240, {{"Label1", 5, 6240, 1440, 2175, 375, "Rak - Kreuzer"}}},
         },
         {
             {"Line1", 960, 0, 960, 2040},
             {"Line2", 1920, 0, 1920, 2040},
             {"Line3", 3120, 0, 3120, 2040},
             {"Line4", 4320, 0, 4320, 2040},
             {"Line5", 8760, 1200, 0, 1200},
             {"Line6", 6120, 0, 6120, 2040},
         }},
        {"frmGDIuNodGebäude", "GDI und Nod: Gebäude", 12210, 8250,
         {
             {"Picture1", 5, 240, 240, {{"Label1", 0, 240, 3720, 2175, 255, "Bauanlage"}}},
             {"Picture2", 11, 3000, 240, {{"Label1", 1, 3000, 3720, 2175, 255, "Werkstatt"}}},
             {"Picture3", 7, 5760, 240, {{"Label1", 2, 5760, 3720, 2175, 255, "Tiberium Raffenerie"}}},
             {"Picture4", 0, 8520, 240, {{"Label1", 3, 8520, 3720, 1455, 255, "Großkraftwerk"}}},
             {"Picture5", 8, 10560, 240, {{"Label1", 4, 10560, 3720, 1455, 255, "Tiberium Silo"}}},
             {"Picture6", 10, 1080, 4560, {{"Label1", 6, 1080, 7320, 1455, 495, "Kraftwerk"}}},
             {"Picture7", 9, 3120, 4560, {{"Label1", 7, 3120, 7320, 2175, 495, "Technologie - Zentrum"}}},
             {"Picture8", 1, 5880, 4560, {{"Label1", 9, 5880, 7320, 1455, 495, "Funk- und Radarzentrale"}}},
             {"Picture9", 4, 7800, 4560, {{"Label1", 10, 7800, 7320, 1575, 255, "Heliport "},
              {"Label1", 12, 7800, 7560, 1575, 495, "(Mit Ocra oder Angriffshubschrauber)"}}},
             {"Picture10", 2, 9720, 4560, {{"Label1", 11, 9720, 7320, 1455, 495, "Hospital"}}},
         },
         {
             {"Line1", 2760, 0, 2760, 4200},
             {"Line2", 5520, 0, 5520, 4200},
             {"Line3", 8280, 0, 8280, 4200},
             {"Line4", 10320, 0, 10320, 4200},
             {"Line6", 0, 3480, 12240, 3480},
             {"Line7", 0, 4200, 12240, 4200},
             {"Line8", 0, 4320, 12240, 4320},
             {"Line9", 2880, 4320, 2880, 8280},
             {"Line10", 5640, 4320, 5640, 8280},
             {"Line12", 7560, 4320, 7560, 8280},
             {"Line13", 9480, 4320, 9480, 8280},
             {"Line14", 14280, 7080, 0, 7080},
         }},
        {"frmGDIuNodBarriere", "GDI und Nod: Barriere", 4785, 2250,
         {
             {"Picture1", 4, 240, 240, {{"Label1", 0, 240, 1440, 735, 615, "Stachel- draht - Zaun"}}},
             {"Picture2", 3, 1440, 240, {{"Label1", 2, 1440, 1440, 735, 615, "Maschen- draht - Zaun"}}},
             {"Picture3", 1, 2640, 240, {{"Label1", 3, 2640, 1440, 735, 615, "Sandsack - Barriere"}}},
             {"Picture4", 0, 3840, 240, {{"Label1", 4, 3840, 1440, 735, 615, "Beton- mauer"}}},
         },
         {
             {"Line1", 1200, 0, 1200, 2280},
             {"Line3", 2400, 0, 2400, 2280},
             {"Line4", 3600, 0, 3600, 2280},
             {"Line5", 0, 1200, 4800, 1200},
         }},
};
// clang-format on

} // namespace

// Gives the one shared table, not a copy, with the boards in the order written above. Its contents
// are raw: positions are still twips and texts still UTF-8 bytes, so both have to be converted
// before a widget can use them.
const std::vector<Kategorietafel> &kategorietafeln()
{
    return tafeln;
}

// Compares the full form name with each board in turn, upper and lower case and umlauts included:
// "frmGDIGebäude" is found, "frmGDIGebaeude" is not. The result points into the shared table, so
// the caller must not delete it but may keep it for as long as it likes; Kategoriefenster, too,
// holds its board by reference.
const Kategorietafel *kategorietafel(const QString &fenster)
{
    for (const Kategorietafel &tafel : tafeln) {
        // The table keeps its names as UTF-8 bytes. Without this decoding the names with "ä" could
        // not be relied on to match the Unicode text in fenster.
        if (fenster == QString::fromUtf8(tafel.fenster))
            return &tafel;
    }
    // An empty or unknown name ends here, so a caller has to test the pointer before it reads the
    // board.
    return nullptr;
}

// Builds the path from text alone and looks up neither the table nor the resources, so a wrong
// name still gives a path, just one with no picture behind it. For "frmNodGebäude" and "Picture3"
// the result is ":/viewer/pictures/NodGebaeude/Picture3.png". The picture's index is not needed,
// because picture names are unique within a board.
QString bildpfad(const QString &fenster, const QString &bild)
{
    // Cuts off the first three characters without checking that they are "frm", so the full form
    // name has to be passed: "frmGDIBarriere" gives "GDIBarriere", but a name already shortened
    // would lose three letters of its own.
    QString ordner = fenster.mid(3);
    // Keeps the resource directories plain ASCII. Replacing "ä" is enough for the form names in
    // the table, which hold no other umlaut; a new window with "ö" or "ü" in its name would need
    // its own replacement here.
    ordner.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    // Passing both values to one arg() call fills the two places in a single pass, so a percent
    // sign in the first value could not be taken for a place marker.
    return QStringLiteral(":/viewer/pictures/%1/%2.png").arg(ordner, bild);
}

// Walks through the text from left to right, looks at each "- " and decides from its neighbours
// whether it is a mere line break or part of the name. "Che- mie - Sprü- her" shows both cases:
// the first and last are removed, the middle one stays, and the result is "Chemie - Sprüher".
QString objektname(const QString &beschriftung)
{
    // Works on a copy without outer blanks, so "Heliport " becomes "Heliport". The caption in the
    // table keeps its blanks and break points, which the narrow label needs.
    QString name = beschriftung.trimmed();
    // The condition stelle > 0 ends the loop when nothing more is found (-1) and also guarantees
    // that there is a character before the dash to look at below. Continuing at stelle + 1 moves
    // past a dash that was kept, which would otherwise be found again for ever; after a removal
    // that step only skips the first letter of the joined-on part.
    for (qsizetype stelle = name.indexOf(QStringLiteral("- ")); stelle > 0;
         stelle = name.indexOf(QStringLiteral("- "), stelle + 1)) {
        // A dash directly after a letter or digit breaks a word, while one after a blank separates
        // two names. Digits have to count as well: "Wüs- ten- jäger 4- WD" loses all three breaks
        // and becomes "Wüstenjäger 4WD".
        const bool imWort = name.at(stelle - 1).isLetterOrNumber();
        // The text after the dash starts two characters on. The blank in "und " matters: it limits
        // the exception to the whole word, so a broken word whose next part merely begins with
        // "und" is still joined.
        const bool vorUnd = name.mid(stelle + 2).startsWith(QStringLiteral("und "));
        // Removes dash and blank together. In "Grena- dier RG2" the dash is at 5, so characters 5
        // and 6 go and "dier" moves up against "Grena".
        if (imWort && !vorUnd)
            name.remove(stelle, 2);
    }
    return name;
}

} // namespace viewer
