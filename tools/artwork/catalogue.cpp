#include "tools/artwork/catalogue.h"

#include "tools/artwork/scenes.h"

#include <array>

namespace artwork {

namespace {

using enum Program;
using enum Depth;
namespace s = scenes;

constexpr bool opaque = false;
constexpr bool seeThrough = true;

// clang-format off
const std::array table {
    // The program icon and the pointer over links
    Artwork {Viewer, "icon",           {32, 32}, Palette256, seeThrough, "picture catalogue: framed tank picture", s::viewerIcon},
    Artwork {Viewer, "linkcursor",     {32, 32}, Palette16,  seeThrough, "pointing hand", s::linkPointer},
    // Main window
    Artwork {Viewer, "buttons/cmdGDI",      {128, 129}, Palette256, opaque, "GDI emblem: golden shield over a globe", s::gdiEmblem},
    Artwork {Viewer, "buttons/cmdNod",      {131, 109}, Palette256, opaque, "Nod emblem: red blade in a black triangle", s::nodEmblem},
    Artwork {Viewer, "buttons/cmdGDIuNod",  {200, 200}, Palette256, opaque, "both emblems around a green crystal", s::sharedEmblem},
    // Faction windows
    Artwork {Viewer, "buttons/cmdInfantrie", {178, 400}, Palette256, opaque, "a soldier", s::infantryButton},
    Artwork {Viewer, "buttons/cmdGebaeude",  {266, 400}, Rgb24,      opaque, "a group of buildings", s::buildingsButton},
    Artwork {Viewer, "buttons/cmdEinheiten", {250, 155}, Palette256, opaque, "a tank", s::vehiclesButton},
    Artwork {Viewer, "buttons/cmdBarriere",  {194, 155}, Rgb24,      opaque, "fence and sandbags", s::barriersButton},
    // frmGDIInfantrie
    Artwork {Viewer, "pictures/GDIInfantrie/Picture1", {30, 32}, Palette256, opaque, "Grenadier RG2: soldier with a grenade", s::grenadier},
    // frmGDIEinheiten
    Artwork {Viewer, "pictures/GDIEinheiten/Picture1", {78, 44}, Palette256, opaque, "X66 Mammut: heavy tank, twin barrels, rocket pods", s::mammothTank},
    Artwork {Viewer, "pictures/GDIEinheiten/Picture2", {24, 34}, Palette256, opaque, "Wuestenjaeger 4-WD: jeep with machine gun", s::desertJeep},
    Artwork {Viewer, "pictures/GDIEinheiten/Picture3", {52, 28}, Palette256, opaque, "Stahlhagel: rocket launcher", s::rocketLauncher},
    Artwork {Viewer, "pictures/GDIEinheiten/Picture4", {26, 44}, Palette256, opaque, "Kampfpanzer M1A1: battle tank", s::battleTank},
    // frmGDIGebäude
    Artwork {Viewer, "pictures/GDIGebaeude/Picture1", {144, 194}, Palette256, opaque, "Waffenfabrik: factory hall with a large gate", s::weaponsFactory},
    Artwork {Viewer, "pictures/GDIGebaeude/Picture2", {94, 140},  Palette256, opaque, "Kommunikationszentrale / Ionenwerfer: dish and uplink", s::ionUplink},
    Artwork {Viewer, "pictures/GDIGebaeude/Picture3", {96, 144},  Palette256, opaque, "Kaserne: barracks with a flag", s::barracks},
    Artwork {Viewer, "pictures/GDIGebaeude/Picture4", {46, 96},   Palette256, opaque, "Befestigungsturm: tower with rocket pods", s::rocketTower},
    Artwork {Viewer, "pictures/GDIGebaeude/Picture5", {34, 38},   Palette256, opaque, "Wachturm: guard tower with machine gun", s::guardTower},
    // frmGDIBarriere
    Artwork {Viewer, "pictures/GDIBarriere/Picture1", {48, 48}, Palette256, opaque, "Lattenzaun: wooden picket fence", s::picketFence},
    // frmNodInfantrie
    Artwork {Viewer, "pictures/NodInfantrie/Picture1", {30, 32}, Palette256, opaque, "Chemiesprueher: soldier with chemical tank", s::chemSprayer},
    Artwork {Viewer, "pictures/NodInfantrie/Picture2", {30, 32}, Palette256, opaque, "Flamme der Leuterung: flamethrower soldier", s::flamethrower},
    // frmNodEinheiten
    Artwork {Viewer, "pictures/NodEinheiten/Picture1", {26, 40}, Palette256, opaque, "SSM: truck carrying a large missile", s::missileTruck},
    Artwork {Viewer, "pictures/NodEinheiten/Picture2", {48, 26}, Palette256, opaque, "Fackel der Erleuchtung: twin flame tank", s::flameTank},
    Artwork {Viewer, "pictures/NodEinheiten/Picture3", {46, 22}, Palette256, opaque, "Faust von Nod: light tank", s::lightTank},
    Artwork {Viewer, "pictures/NodEinheiten/Picture4", {46, 26}, Palette256, opaque, "Kampfbuggy: buggy with machine gun", s::buggy},
    Artwork {Viewer, "pictures/NodEinheiten/Picture5", {46, 28}, Palette256, opaque, "Hammer der Gnade: long-barrelled artillery", s::artillery},
    Artwork {Viewer, "pictures/NodEinheiten/Picture6", {24, 36}, Palette256, opaque, "Not-Mot: motorbike with rocket pods", s::reconBike},
    Artwork {Viewer, "pictures/NodEinheiten/Picture7", {34, 32}, Palette256, opaque, "Mantel des Schweigens: shimmering stealth tank", s::stealthTank},
    // frmNodGebäude
    Artwork {Viewer, "pictures/NodGebaeude/Picture1", {192, 148}, Palette256, opaque, "Flugfeld: runway with control tower", s::airstrip},
    Artwork {Viewer, "pictures/NodGebaeude/Picture2", {144, 184}, Palette256, opaque, "Tempel von Nod: stepped pyramid temple", s::temple},
    Artwork {Viewer, "pictures/NodGebaeude/Picture3", {96, 188},  Palette256, opaque, "Hand von Nod: barracks under a giant raised hand", s::handOfNod},
    Artwork {Viewer, "pictures/NodGebaeude/Picture4", {48, 84},   Palette256, opaque, "Obelisk des Lichtes: obelisk with glowing tip", s::obelisk},
    Artwork {Viewer, "pictures/NodGebaeude/Picture5", {48, 40},   Palette256, opaque, "Geschuetzturm: gun turret", s::gunTurret},
    Artwork {Viewer, "pictures/NodGebaeude/Picture6", {96, 48},   Palette256, opaque, "Flarak-Stellung: launcher with raised missiles", s::samSite},
    Artwork {Viewer, "pictures/NodGebaeude/Picture7", {94, 140},  Palette256, opaque, "Biotechnologie-Laboratorium: lab with green vats", s::bioLab},
    // frmGDIuNodInfantrie
    Artwork {Viewer, "pictures/GDIuNodInfantrie/Picture1", {30, 32}, Palette256, opaque, "Schuetze MK.4: soldier with machine gun", s::rifleman},
    Artwork {Viewer, "pictures/GDIuNodInfantrie/Picture2", {30, 32}, Palette256, opaque, "Invasor MK. IV: unarmed engineer with tool case", s::engineer},
    Artwork {Viewer, "pictures/GDIuNodInfantrie/Picture3", {30, 32}, Palette256, opaque, "Commandobot V.2.1: commando with silenced rifle", s::commando},
    Artwork {Viewer, "pictures/GDIuNodInfantrie/Picture4", {30, 32}, Palette256, opaque, "Rak-Zero: soldier with rocket launcher", s::rocketSoldier},
    // frmGDIuNodEinheiten
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture1", {28, 34},  Palette256, opaque, "BMT: armoured troop carrier", s::troopCarrier},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture2", {30, 36},  Palette256, opaque, "Mobiles HQ: large truck with folded crane", s::mobileHeadquarters},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture3", {42, 34},  Palette256, opaque, "Viceroid: green creature spitting chemicals", s::viceroid},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture4", {42, 45},  Palette256, opaque, "Sammler: harvester with crystals", s::harvester},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture5", {82, 42},  Palette256, opaque, "MBF: hovercraft on water", s::hovercraft},
    Artwork {Viewer, "pictures/GDIuNodEinheiten/Picture6", {140, 36}, Palette256, opaque, "Rak-Kreuzer: missile cruiser at sea", s::missileCruiser},
    // frmGDIuNodGebäude
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture1",  {144, 140}, Palette256, opaque, "Bauanlage: construction yard with crane", s::constructionYard},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture2",  {144, 192}, Palette256, opaque, "Werkstatt: repair pad with crane arms", s::repairBay},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture3",  {144, 192}, Palette256, opaque, "Tiberium Raffinerie: refinery with tanks and crystals", s::refinery},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture4",  {96, 144},  Palette256, opaque, "Grosskraftwerk: power plant with four turbines", s::advancedPowerPlant},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture5",  {96, 100},  Palette256, opaque, "Tiberium Silo: storage tanks", s::silo},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture6",  {96, 144},  Palette256, opaque, "Kraftwerk: power plant with two turbines", s::powerPlant},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture7",  {144, 140}, Palette256, opaque, "Technologie-Zentrum: domed research centre", s::techCentre},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture8",  {96, 144},  Palette256, opaque, "Funk- und Radarzentrale: radar dish", s::radarStation},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture9",  {96, 144},  Palette256, opaque, "Heliport: helicopter on its pad", s::helipad},
    Artwork {Viewer, "pictures/GDIuNodGebaeude/Picture10", {94, 140},  Palette256, opaque, "Hospital: building with a white cross on green", s::hospital},
    // frmGDIuNodBarriere
    Artwork {Viewer, "pictures/GDIuNodBarriere/Picture1", {48, 48}, Palette256, opaque, "Stacheldrahtzaun: barbed wire coils", s::barbedWire},
    Artwork {Viewer, "pictures/GDIuNodBarriere/Picture2", {48, 48}, Palette256, opaque, "Maschendrahtzaun: chain-link fence", s::chainLink},
    Artwork {Viewer, "pictures/GDIuNodBarriere/Picture3", {48, 48}, Palette256, opaque, "Sandsack-Barriere: stacked sandbags", s::sandbags},
    Artwork {Viewer, "pictures/GDIuNodBarriere/Picture4", {48, 48}, Palette256, opaque, "Betonmauer: concrete wall", s::concreteWall},
    // The editor
    Artwork {Editor, "icon",       {32, 32}, Palette16, seeThrough, "help page with a quill", s::editorIcon},
    Artwork {Editor, "about",      {32, 32}, Palette16, seeThrough, "book with a question mark", s::editorAbout},
    Artwork {Editor, "linkcursor", {32, 32}, Palette16, seeThrough, "pointing hand (as the viewer's)", s::linkPointer},
};
// clang-format on

} // namespace

std::span<const Artwork> artworks()
{
    return table;
}

} // namespace artwork
