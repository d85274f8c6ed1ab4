/*
 * Holds the catalogue as one constant table in memory and answers lookups in it. The table is
 * built the first time eintrag or alleEintraege is called and is kept until the program ends, so
 * the pointers and spans handed out stay valid for the rest of the run. Both functions reach the
 * table through eintraege, and neither copies an entry. A lookup takes a window name and a picture
 * name and scans from the top, which is how a double-clicked picture in a category window finds
 * its values.
 */
#include "katalog.h"

#include <QString>
#include <vector>

namespace viewer {

namespace {

// clang-format off
// Funktion, Kosten, ErstesBauLevel, Sichtradius, Hitpoints, Bewaffnung, Reichweite,
// Geschwindigkeit, Transportmöglichkeit, Erntemöglichkeit, Tarnbar, Energiebedarf,
// Energieproduktion, TiberiumKapazität. The spellings are the catalogue's own and stay as they
// are ("Chemniespray" beside "Chemiespray", "Raffenerie", "Reperatur").
const std::vector<Katalogeintrag> &eintraege()
{
    // The values are assigned by position. Two neighbours of the same type that change places
    // still compile and then appear under each other's attribute. Picture7 of frmNodEinheiten, for
    // example, reads as cost 900, first build level 12, sight 4, 110 hitpoints and speed 30, and
    // of its three yes-or-no texts only the last, Tarnbar, is "Ja". The integers are qint16 and
    // brace initialisation refuses a constant that does not fit, so a value above 32767 stops the
    // build.
    static const std::vector<Katalogeintrag> katalog {
        // Grenadier RG2
        {"frmGDIInfantrie", "Picture1", {"-", "160", "3", 1, 50, "Granaten", "Gering", 10, "Nein", "Nein", "Nein", 0, 0, 0}},

        // X66 Mammut, Wüstenjäger 4-WD, Stahlhagel, Kampfpanzer M1A1
        {"frmGDIEinheiten", "Picture1", {"-", "1500", "13", 4, 600, "120mm Zwillingskanone, Mehrfachreketenwerfer", "Mittel bis groß", 12, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIEinheiten", "Picture2", {"-", "400", "5", 2, 150, "7,62mm Maschinengewehr", "Gering", 30, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIEinheiten", "Picture3", {"-", "800", "11", 4, 150, "227mm Raketen", "Groß", 18, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIEinheiten", "Picture4", {"-", "800", "7", 3, 400, "120mm Geschütz", "Mittel", 18, "Nein", "Nein", "Nein", 0, 0, 0}},

        // Waffenfabrik, Kommunikationszentrale / Ionenwerfer, Kaserne, Befestigungsturm, Wachturm
        {"frmGDIGebäude", "Picture1", {"Herstellung von Fahrzeugen und Flugeinheiten", "2000", "5", 3, 200, "-", "-", 0, "Nein", "Nein", "Nein", 30, 0, 0}},
        {"frmGDIGebäude", "Picture2", {"Partikelstrahl - Kanone", "2800", "13", 10, 500, "-", "-", 0, "Nein", "Nein", "Nein", 200, 0, 0}},
        {"frmGDIGebäude", "Picture3", {"Stellt Infanteriebots her", "300", "2", 3, 400, "-", "-", 0, "Nein", "Nein", "Nein", 10, 0, 0}},
        {"frmGDIGebäude", "Picture4", {"Verteidigung", "1000", "13", 4, 300, "Befestigungsturm Raketen", "-", 0, "Nein", "Nein", "Nein", 20, 0, 0}},
        {"frmGDIGebäude", "Picture5", {"Verteidigung", "500", "7", 3, 200, "Hochleitungs Maschinengewehr Kanone", "-", 0, "Nein", "Nein", "Nein", 10, 0, 0}},

        // Lattenzaun
        {"frmGDIBarriere", "Picture1", {"Befestigung der Basis", "-", "-", 0, 1, "-", "-", 0, "Nein", "Nein", "Nein", 0, 0, 0}},

        // Chemie-Sprüher, Flamme der Leuterung
        {"frmNodInfantrie", "Picture1", {"-", "-", "-", 1, 70, "Chemniespray", "Gering", 8, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmNodInfantrie", "Picture2", {"-", "200", "5", 1, 70, "Flammenwerfer", "Gering", 10, "Nein", "Nein", "Nein", 0, 0, 0}},

        // SSM, Fackel der Erleuchtung, Faust von Nod, Kampfbuggy, Hammer der Gnade, Not-Mot,
        // Mantel des Schweigens
        {"frmNodEinheiten", "Picture1", {"-", "-", "-", 4, 120, "Honest John", "Extrem", 18, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmNodEinheiten", "Picture2", {"-", "800", "9", 4, 300, "Zwillings - Flammenwerfer", "Gering", 18, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmNodEinheiten", "Picture3", {"-", "600", "5", 3, 300, "70mm Geschütz", "Mittel", 18, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmNodEinheiten", "Picture4", {"-", "300", "5", 2, 140, "7,62mm Maschinengewehr", "Gering", 30, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmNodEinheiten", "Picture5", {"-", "450", "9", 4, 750, "Ballistische Geschosse", "Extrem", 12, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmNodEinheiten", "Picture6", {"-", "500", "5", 2, 160, "70mm Raketen", "Gering bis Mittel", 40, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmNodEinheiten", "Picture7", {"-", "900", "12", 4, 110, "Raketen", "Mittel", 30, "Nein", "Nein", "Ja", 0, 0, 0}},

        // Flugfeld, Tempel von Nod, Hand von Nod, Obelisk des Lichtes, Geschützturm,
        // Flarak-Stellung, Biotechnologie-Laboratorium
        {"frmNodGebäude", "Picture1", {"Anlieferung von Waffen", "2000", "5", 5, 500, "-", "-", 0, "Nein", "Nein", "Nein", 30, 0, 0}},
        {"frmNodGebäude", "Picture2", {"Datanet - Kontrollzentrum", "3000", "13", 4, 1000, "-", "-", 0, "Nein", "Nein", "Nein", 150, 0, 0}},
        {"frmNodGebäude", "Picture3", {"Stellt Infanteriebots her", "300", "2", 3, 400, "-", "-", 0, "Nein", "Nein", "Nein", 10, 0, 0}},
        {"frmNodGebäude", "Picture4", {"Verteidigung", "1500", "11", 5, 200, "Laser Kanone", "-", 0, "Nein", "Nein", "Nein", 150, 0, 0}},
        {"frmNodGebäude", "Picture5", {"Verteidigung", "600", "8", 5, 200, "Geschützturm Kanone", "-", 0, "Nein", "Nein", "Nein", 20, 0, 0}},
        {"frmNodGebäude", "Picture6", {"Verteidigung", "750", "5", 3, 200, "SAM - Raketen", "-", 0, "Nein", "Nein", "Nein", 20, 0, 0}},
        {"frmNodGebäude", "Picture7", {"-", "-", "-", 2, 300, "-", "-", 0, "Nein", "Nein", "Nein", 40, 0, 100}},

        // Schütze MK.4, Invasor MK. IV, Commandobot V.2.1, Rak-Zero
        {"frmGDIuNodInfantrie", "Picture1", {"-", "100", "1", 1, 50, "5,56mm Maschinengewehr", "Gering", 8, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodInfantrie", "Picture2", {"-", "500", "2", 2, 25, "-", "-", 8, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodInfantrie", "Picture3", {"-", "-", "-", 0, 80, "Sturmgwehr mit Schalldämpfer", "Groß", 10, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodInfantrie", "Picture4", {"-", "300", "3", 2, 25, "70mm Raketen", "Mittel", 6, "Nein", "Nein", "Nein", 0, 0, 0}},

        // BMT, Mobiles HQ, Viceroid, Sammler, MBF, Rak-Kreuzer
        {"frmGDIuNodEinheiten", "Picture1", {"-", "700", "5", 4, 200, "7,62mm Maschinengewehr", "Gering", 35, "Ja", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodEinheiten", "Picture2", {"-", "700", "-", 5, 110, "-", "-", 18, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodEinheiten", "Picture3", {"-", "-", "-", 4, 150, "Chemiespray", "Gering", 18, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodEinheiten", "Picture4", {"-", "1400", "7", 2, 600, "-", "-", 12, "Nein", "Ja", "Nein", 0, 0, 0}},
        {"frmGDIuNodEinheiten", "Picture5", {"-", "5000", "15", 2, 600, "-", "-", 12, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodEinheiten", "Picture6", {"-", "-", "-", 5, 700, "Raketen", "Groß", 8, "Nein", "Nein", "Nein", 0, 0, 0}},

        // Bauanlage, Werkstatt, Tiberium Raffenerie, Großkraftwerk, Tiberium Silo, Kraftwerk,
        // Technologie-Zentrum, Funk- und Radarzentrale, Heliport, Hospital
        {"frmGDIuNodGebäude", "Picture1", {"Produziert Gebäude", "-", "-", 3, 400, "-", "-", 0, "Nein", "Nein", "Nein", 15, 30, 0}},
        {"frmGDIuNodGebäude", "Picture2", {"Reperatur von Fahrzeugen und Hubschraubern", "1200", "8", 3, 400, "-", "-", 0, "Nein", "Nein", "Nein", 30, 0, 0}},
        {"frmGDIuNodGebäude", "Picture3", {"Wandelt Tiberium in Geld um", "2000", "2", 4, 450, "-", "-", 0, "Nein", "Nein", "Nein", 40, 0, 0}},
        {"frmGDIuNodGebäude", "Picture4", {"Versorgt die Gefechtsbasis mit Strom", "700", "13", 2, 300, "-", "-", 0, "Nein", "Nein", "Nein", 0, 200, 0}},
        {"frmGDIuNodGebäude", "Picture5", {"Speichert verarbeitetes Tiberium", "150", "2", 2, 150, "-", "-", 0, "Nein", "Nein", "Nein", 10, 0, 1500}},
        {"frmGDIuNodGebäude", "Picture6", {"Versorgt die Gefechtsbasis mit Strom", "300", "1", 2, 200, "-", "-", 0, "Nein", "Nein", "Nein", 0, 100, 0}},
        {"frmGDIuNodGebäude", "Picture7", {"Versorgt die Gefechtsbasis mit Strom", "-", "-", 2, 200, "-", "-", 0, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodGebäude", "Picture8", {"Radar und Funkkommunikation", "1000", "3", 10, 500, "-", "-", 0, "Nein", "Nein", "Nein", 40, 0, 0}},
        {"frmGDIuNodGebäude", "Picture9", {"Hubschrauber - Landeplatz", "1500 (Hubschrauber: 1200)", "10", 3, 400, "-", "-", 0, "Nein", "Nein", "Nein", 10, 0, 0}},
        {"frmGDIuNodGebäude", "Picture10", {"-", "-", "-", 2, 200, "-", "-", 0, "Nein", "Nein", "Nein", 20, 0, 100}},

        // Stacheldrahtzaun, Maschendrahtzaun, Sandsack-Barriere, Betonmauer
        {"frmGDIuNodBarriere", "Picture1", {"Befestigung der Basis", "-", "-", 0, 1, "-", "-", 0, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodBarriere", "Picture2", {"Befestigung der Basis", "75", "9", 0, 1, "-", "-", 0, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodBarriere", "Picture3", {"Befestigung der Basis", "50", "5", 0, 1, "-", "-", 0, "Nein", "Nein", "Nein", 0, 0, 0}},
        {"frmGDIuNodBarriere", "Picture4", {"Befestigung der Basis", "100", "13", 0, 1, "-", "-", 0, "Nein", "Nein", "Nein", 0, 0, 0}},
    };
    // The result has to stay a reference to the static table. eintrag returns the address of an
    // element and alleEintraege a view of the whole, and both would dangle if this function
    // returned the vector by value. The language initialises the static once, even when several
    // threads make the first call together.
    return katalog;
}
// clang-format on

} // namespace

namespace Katalog {

// Both names must be equal as a whole and in upper and lower case, so "Picture1" does not find
// "Picture10". For u"frmGDIuNodGebäude" and u"Picture9" the scan passes over 45 entries and stops
// at the next one, whose Kosten is "1500 (Hubschrauber: 1200)". The first match wins; the table
// holds each pair of names once, and a second entry with the same pair would never be found.
const Katalogeintrag *eintrag(QStringView fenster, QStringView bild)
{
    // kandidat has to be a reference, because its address is returned: a copy would end with the
    // loop pass and leave the caller a dangling pointer.
    for (const Katalogeintrag &kandidat : eintraege()) {
        // Window names can hold an umlaut, as in frmGDIGebäude. In UTF-8 the ä takes two bytes,
        // which read as Latin-1 would become two characters and never match, so the name is
        // decoded first. The picture names are plain ASCII, which is the same in Latin-1, and are
        // compared without building a string. A picture name with an umlaut would need the
        // decoding too.
        if (fenster == QString::fromUtf8(kandidat.fenster)
            && bild == QLatin1StringView(kandidat.bild))
            return &kandidat;
    }
    // An empty name ends here as well, since no entry has one. Callers have to expect nullptr for
    // an unknown pair; Kategoriefenster then opens no dialog.
    return nullptr;
}

// The entries come in the order of the table, grouped by window: first the frmGDI windows, then
// the frmNod ones, then the frmGDIuNod ones.
std::span<const Katalogeintrag> alleEintraege()
{
    // The vector converts to a span over its own storage, so only an address and a length are
    // passed on.
    return eintraege();
}

} // namespace Katalog

} // namespace viewer
