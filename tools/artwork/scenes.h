/*
 * Gives every picture the same kind of function, taking a painter and a size and returning
 * nothing, so that one can stand in for another in a table or a call. The soldier drawings fill
 * the rectangle from (0, 0) to s in the painter's current coordinates, so a caller who wants one
 * elsewhere moves the painter first. They leave their last pen and brush set on the painter, which
 * matters to a caller that goes on drawing.
 */
#pragma once

#include <QPainter>
#include <QSizeF>

// What each picture shows, one drawing per object, composed of the shared helpers of style.h.
namespace artwork::scenes {

// Soldiers
void grenadier(QPainter &p, QSizeF s);
// Shares its nozzle pose with flamethrower; the two differ in armour, in the colour of the tank
// and in whether mist or fire comes out.
void chemSprayer(QPainter &p, QSizeF s);
void flamethrower(QPainter &p, QSizeF s);
// Drawn with Side::Shared, like the three soldiers after it, so belt and visor take the blue
// accent instead of gold or red.
void rifleman(QPainter &p, QSizeF s);
void engineer(QPainter &p, QSizeF s);
void commando(QPainter &p, QSizeF s);
void rocketSoldier(QPainter &p, QSizeF s);

// Vehicles
void mammothTank(QPainter &p, QSizeF s);
void desertJeep(QPainter &p, QSizeF s);
void rocketLauncher(QPainter &p, QSizeF s);
void battleTank(QPainter &p, QSizeF s);
void missileTruck(QPainter &p, QSizeF s);
void flameTank(QPainter &p, QSizeF s);
void lightTank(QPainter &p, QSizeF s);
void buggy(QPainter &p, QSizeF s);
void artillery(QPainter &p, QSizeF s);
void reconBike(QPainter &p, QSizeF s);
void stealthTank(QPainter &p, QSizeF s);
void troopCarrier(QPainter &p, QSizeF s);
void mobileHeadquarters(QPainter &p, QSizeF s);
void viceroid(QPainter &p, QSizeF s);
void harvester(QPainter &p, QSizeF s);
void hovercraft(QPainter &p, QSizeF s);
void missileCruiser(QPainter &p, QSizeF s);

// Buildings
void weaponsFactory(QPainter &p, QSizeF s);
void ionUplink(QPainter &p, QSizeF s);
void barracks(QPainter &p, QSizeF s);
void rocketTower(QPainter &p, QSizeF s);
void guardTower(QPainter &p, QSizeF s);
void airstrip(QPainter &p, QSizeF s);
void temple(QPainter &p, QSizeF s);
void handOfNod(QPainter &p, QSizeF s);
void obelisk(QPainter &p, QSizeF s);
void gunTurret(QPainter &p, QSizeF s);
void samSite(QPainter &p, QSizeF s);
void bioLab(QPainter &p, QSizeF s);
void constructionYard(QPainter &p, QSizeF s);
void repairBay(QPainter &p, QSizeF s);
void refinery(QPainter &p, QSizeF s);
void advancedPowerPlant(QPainter &p, QSizeF s);
void silo(QPainter &p, QSizeF s);
void powerPlant(QPainter &p, QSizeF s);
void techCentre(QPainter &p, QSizeF s);
void radarStation(QPainter &p, QSizeF s);
void helipad(QPainter &p, QSizeF s);
void hospital(QPainter &p, QSizeF s);

// Barriers
void picketFence(QPainter &p, QSizeF s);
void barbedWire(QPainter &p, QSizeF s);
void chainLink(QPainter &p, QSizeF s);
void sandbags(QPainter &p, QSizeF s);
void concreteWall(QPainter &p, QSizeF s);

// Buttons, icons and pointer
void gdiEmblem(QPainter &p, QSizeF s);
void nodEmblem(QPainter &p, QSizeF s);
void sharedEmblem(QPainter &p, QSizeF s);
void infantryButton(QPainter &p, QSizeF s);
void buildingsButton(QPainter &p, QSizeF s);
void vehiclesButton(QPainter &p, QSizeF s);
void barriersButton(QPainter &p, QSizeF s);
void viewerIcon(QPainter &p, QSizeF s);
void linkPointer(QPainter &p, QSizeF s);
void editorIcon(QPainter &p, QSizeF s);
void editorAbout(QPainter &p, QSizeF s);

} // namespace artwork::scenes
