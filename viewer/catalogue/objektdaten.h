#pragma once

#include <QString>
#include <QtGlobal>

namespace viewer {

// The fourteen attributes of one catalogue entry, in the order in which the information dialog
// shows them. Kosten and ErstesBauLevel are texts: besides digits they hold "-" and, once,
// "1500 (Hubschrauber: 1200)". A text that does not apply holds "-", an integer 0.
struct Objektdaten
{
    QString Funktion;
    QString Kosten;
    QString ErstesBauLevel;
    qint16 Sichtradius = 0;
    qint16 Hitpoints = 0;
    QString Bewaffnung;
    QString Reichweite;
    qint16 Geschwindigkeit = 0;
    QString Transportmöglichkeit;
    QString Erntemöglichkeit;
    QString Tarnbar;
    qint16 Energiebedarf = 0;
    qint16 Energieproduktion = 0;
    qint16 TiberiumKapazität = 0;

    bool operator==(const Objektdaten &) const = default;
};

} // namespace viewer
