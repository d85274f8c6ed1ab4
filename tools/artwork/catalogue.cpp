/*
 * Holds the fixed table behind both programs' pictures, where one row ties an asset name to its
 * logical size, stored colour depth, backdrop, description and painting function. Rows are brace
 * lists without field names, so their values must stay in the order in which the Artwork struct
 * declares its members. The renderer walks the table through artworks(): it paints the backdrop,
 * calls the row's function pointer with the row's size, then reduces the result to the row's
 * depth. The choice of backdrop therefore also settles transparency, since a row with None is
 * converted with a see-through background.
 */
#include "tools/artwork/catalogue.h"

#include "tools/artwork/scenes.h"

#include <array>

namespace artwork {

namespace {

using enum Program;
using enum Depth;
namespace s = scenes;

using enum Backdrop;

// clang-format off
const std::array table {
    // The program icon and the pointer over links
    Artwork {Viewer, "icon",           {32, 32}, Palette256, None, "green crystals before a disc half gold, half red", s::viewerIcon},
    Artwork {Viewer, "linkcursor",     {32, 32}, Palette16,  None, "pointing hand", s::linkPointer},
    // Main window
    Artwork {Viewer, "buttons/cmdGDI",      {128, 129}, Palette256, ButtonGrey, "GDI emblem: golden shield over a globe", s::gdiEmblem},
    Artwork {Viewer, "buttons/cmdNod",      {131, 109}, Palette256, ButtonGrey, "Nod emblem: red blade in a black diamond", s::nodEmblem},
    Artwork {Viewer, "buttons/cmdGDIuNod",  {200, 200}, Palette256, ButtonGrey, "both emblems around a green crystal", s::sharedEmblem},
    // Faction windows
    Artwork {Viewer, "buttons/cmdInfantrie", {178, 400}, Palette256, Sand, "a soldier", s::infantryButton},
    Artwork {Viewer, "buttons/cmdGebaeude",  {266, 400}, Rgb24,      Sand, "a group of buildings", s::buildingsButton},
    Artwork {Viewer, "buttons/cmdEinheiten", {250, 155}, Palette256, Sand, "a tank", s::vehiclesButton},
    Artwork {Viewer, "buttons/cmdBarriere",  {194, 155}, Rgb24,      Sand, "fence and sandbags", s::barriersButton},
    // frmGDIInfantrie
    Artwork {Viewer, "pictures/GDIInfantrie/Picture1", {30, 32}, Palette256, Sand, "Grenadier RG2: soldier with a grenade", s::grenadier},
    // frmGDIEinheiten
    Artwork {Viewer, "pictures/GDIEinheiten/Picture1", {78, 44}, Palette256, Sand, "X66 Mammut: heavy tank, twin barrels, rocket pods", s::mammothTank},
    Artwork {Viewer, "pictures/GDIEinheiten/Picture2", {24, 34}, Palette256, Sand, "Wuestenjaeger 4-WD: jeep with machine gun", s::desertJeep},
    Artwork {Viewer, "pictures/GDIEinheiten/Picture3", {52, 28}, Palette256, Sand, "Stahlhagel: rocket launcher", s::rocketLauncher},
    Artwork {Viewer, "pictures/GDIEinheiten/Picture4", {26, 44}, Palette256, Sand, "Kampfpanzer M1A1: battle tank", s::battleTank},
    // frmGDIGebäude
    Artwork {Viewer, "pictures/GDIGebaeude/Picture1", {144, 194}, Palette256, Sand, "Waffenfabrik: factory hall with a large gate", s::weaponsFactory},
    Artwork {Viewer, "pictures/GDIGebaeude/Picture2", {94, 140},  Palette256, Sand, "Kommunikationszentrale / Ionenwerfer: dish and uplink", s::ionUplink},
    Artwork {Viewer, "pictures/GDIGebaeude/Picture3", {96, 144},  Palette256, Sand, "Kaserne: barracks with a flag", s::barracks},
    Artwork {Viewer, "pictures/GDIGebaeude/Picture4", {46, 96},   Palette256, Sand, "Befestigungsturm: tower with rocket pods", s::rocketTower},
    Artwork {Viewer, "pictures/GDIGebaeude/Picture5", {34, 38},   Palette256, Sand, "Wachturm: guard tower with machine gun", s::guardTower},
    // frmGDIBarriere
    Artwork {Viewer, "pictures/GDIBarriere/Picture1", {48, 48}, Palette256, Sand, "Lattenzaun: wooden picket fence", s::picketFence},
    // frmNodInfantrie
    Artwork {Viewer, "pictures/NodInfantrie/Picture1", {30, 32}, Palette256, Sand, "Chemiesprueher: soldier with chemical tank", s::chemSprayer},
    Artwork {Viewer, "pictures/NodInfantrie/Picture2", {30, 32}, Palette256, Sand, "Flamme der Leuterung: flamethrower soldier", s::flamethrower},
    // frmNodEinheiten
    Artwork {Viewer, "pictures/NodEinheiten/Picture1", {26, 40}, Palette256, Sand, "SSM: truck carrying a large missile", s::missileTruck},
    Artwork {Viewer, "pictures/NodEinheiten/Picture2", {48, 26}, Palette256, Sand, "Fackel der Erleuchtung: twin flame tank", s::flameTank},
    Artwork {Viewer, "pictures/NodEinheiten/Picture3", {46, 22}, Palette256, Sand, "Faust von Nod: light tank", s::lightTank},
    Artwork {Viewer, "pictures/NodEinheiten/Picture4", {46, 26}, Palette256, Sand, "Kampfbuggy: buggy with machine gun", s::buggy},
    Artwork {Viewer, "pictures/NodEinheiten/Picture5", {46, 28}, Palette256, Sand, "Hammer der Gnade: long-barrelled artillery", s::artillery},
    Artwork {Viewer, "pictures/NodEinheiten/Picture6", {24, 36}, Palette256, Sand, "Not-Mot: motorbike with rocket pods", s::reconBike},
    Artwork {Viewer, "pictures/NodEinheiten/Picture7", {34, 32}, Palette256, Sand, "Mantel des Schweigens: shimmering stealth tank", s::stealthTank},
    // frmNodGebäude
    Artwork {Viewer, "pictures/NodGebaeude/Picture1", {192, 148}, Palette256, Sand, "Flugfeld: runway with control tower", s::airstrip},
    Artwork {Viewer, "pictures/NodGebaeude/Picture2", {144, 184}, Palette256, Sand, "Tempel von Nod: stepped pyramid temple", s::temple},
    Artwork {Viewer, "pictures/NodGebaeude/Picture3", {96, 188},  Palette256, Sand, "Hand von Nod: barracks under a giant raised hand", s::handOfNod},
    Artwork {Viewer, "pictures/NodGebaeude/Picture4", {48, 84},   Palette256, Sand, "Obelisk des Lichtes: obelisk with glowing tip", s::obelisk},
    Artwork {Viewer, "pictures/NodGebaeude/Picture5", {48, 40},   Palette256, Sand, "Geschuetzturm: gun turret", s::gunTurret},
    Artwork {Viewer, "pictures/NodGebaeude/Picture6", {96, 48},   Palette256, Sand, "Flarak-Stellung: launcher with raised missiles", s::samSite},
    Artwork {Viewer, "pictures/NodGebaeude/Picture7", {94, 140},  Palette256, Sand, "Biotechnologie-Laboratorium: lab with green vats", s::bioLab},
    // frmGDIuNodInfantrie
    Artwork {Viewer, "pictures/GDIuNodInfantrie/Picture1", {30, 32}, Palette256, Sand, "Schuetze MK.4: soldier with machine gun", s::rifleman},
    Artwork {Viewer, "pictures/GDIuNodInfantrie/Picture2", {30, 32}, Palette256, Sand, "Invasor MK. IV: unarmed engineer with tool case", s::engineer},
    Artwork {Viewer, "pictures/GDIuNodInfantrie/Picture3", {30, 32}, Palette256, Sand, "Commandobot V.2.1: commando with silenced rifle", s::commando},
    Artwork {Viewer, "pictures/GDIuNodInfantrie/Picture4", {30, 32}, Palette256, Sand, "Rak-Zero: soldier with rocket launcher", s::rocketSoldier},
    // frmGDIuNodEinheiten
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture1", {28, 34},  Palette256, Sand, "BMT: armoured troop carrier", s::troopCarrier},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture2", {30, 36},  Palette256, Sand, "Mobiles HQ: large truck with folded crane", s::mobileHeadquarters},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture3", {42, 34},  Palette256, Sand, "Viceroid: green creature spitting chemicals", s::viceroid},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture4", {42, 45},  Palette256, Sand, "Sammler: harvester with crystals", s::harvester},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture5", {82, 42},  Palette256, Water, "MBF: hovercraft on water", s::hovercraft},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture6", {140, 36}, Palette256, Water, "Rak-Kreuzer: missile cruiser at sea", s::missileCruiser},
    // frmGDIuNodGebäude
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture1",  {144, 140}, Palette256, Sand, "Bauanlage: construction yard with crane", s::constructionYard},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture2",  {144, 192}, Palette256, Sand, "Werkstatt: repair pad with crane arms", s::repairBay},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture3",  {144, 192}, Palette256, Sand, "Tiberium Raffinerie: refinery with tanks and crystals", s::refinery},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture4",  {96, 144},  Palette256, Sand, "Grosskraftwerk: power plant with four turbines", s::advancedPowerPlant},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture5",  {96, 100},  Palette256, Sand, "Tiberium Silo: storage tanks", s::silo},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture6",  {96, 144},  Palette256, Sand, "Kraftwerk: power plant with two turbines", s::powerPlant},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture7",  {144, 140}, Palette256, Sand, "Technologie-Zentrum: domed research centre", s::techCentre},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture8",  {96, 144},  Palette256, Sand, "Funk- und Radarzentrale: radar dish", s::radarStation},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture9",  {96, 144},  Palette256, Sand, "Heliport: helicopter on its pad", s::helipad},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture10", {94, 140},  Palette256, Sand, "Hospital: building with a white cross on green", s::hospital},
    // frmGDIuNodBarriere
    Artwork {Viewer, "pictures/GDIuNodBarriere/Picture1", {48, 48}, Palette256, Sand, "Stacheldrahtzaun: barbed wire coils", s::barbedWire},
    Artwork {Viewer, "pictures/GDIuNodBarriere/Picture2", {48, 48}, Palette256, Sand, "Maschendrahtzaun: chain-link fence", s::chainLink},
    Artwork {Viewer, "pictures/GDIuNodBarriere/Picture3", {48, 48}, Palette256, Sand, "Sandsack-Barriere: stacked sandbags", s::sandbags},
    Artwork {Viewer, "pictures/GDIuNodBarriere/Picture4", {48, 48}, Palette256, Sand, "Betonmauer: concrete wall", s::concreteWall},
    // The editor
    Artwork {Editor, "icon",       {32, 32}, Palette16, None, "help page with a pencil", s::editorIcon},
    Artwork {Editor, "about",      {32, 32}, Palette16, None, "book with a question mark", s::editorAbout},
    Artwork {Editor, "linkcursor", {32, 32}, Palette16, None, "pointing hand (as the viewer's)", s::linkPointer},
};
// clang-format on

} // namespace

// Returns a view of the table and copies nothing. The table has static storage, so the view, and
// pointers to its rows such as the ones contactSheet() collects, stay valid while the program
// runs. The row order is the order in which writeAll() stores the pictures and contactSheet()
// fills its cells, so moving a row moves its picture on the sheet. The name and program together
// form the file path: two rows that share both would write to the same file, and the later one
// would replace the earlier. The link pointer appears twice without a clash because its rows
// belong to different programs.
std::span<const Artwork> artworks()
{
    return table;
}

} // namespace artwork
