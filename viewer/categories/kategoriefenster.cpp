/*
 * Builds a category window from its table, lines first, then picture boxes with their captions,
 * and opens the information dialog for a double-clicked picture. zeigen looks up the table by
 * window name and hands it to the constructor. The object name ties the parts together and must be
 * set before bilderAnlegen runs: it goes into the picture's path and is, with the picture's name,
 * the key into the catalogue.
 */
#include "kategoriefenster.h"

#include "common/qt/layoutfonts.h"
#include "common/qt/placement.h"
#include "common/qt/windowrules.h"
#include "viewer/catalogue/katalog.h"
#include "viewer/categories/bildfeld.h"
#include "viewer/categories/kategorietafeln.h"
#include "viewer/categories/linie.h"
#include "viewer/core/start.h"
#include "viewer/info/frminformationen.h"

#include <QLabel>

namespace viewer {

namespace {

const QString bildTooltip = QStringLiteral(
    "Doppelklicken sie auf das gewünschte Objekt, um nähere Informationen dazu zu erhalten.");

} // namespace

Kategoriefenster::Kategoriefenster(const Kategorietafel &tafel)
    : m_tafel(tafel)
{
    setObjectName(QString::fromUtf8(tafel.fenster));
    setWindowTitle(QString::fromUtf8(tafel.titel));
    common::useLayoutFont(this);
    common::makeFixedTopLevel(this, common::sizeFromTwips(tafel.breite, tafel.hoehe));
    linienAnlegen();
    bilderAnlegen();
    Start::fensterkonventionAnwenden(this, QStringLiteral("Einheiten / Gebäude"));
}

// Created first, the lines lie beneath the pictures and captions.
void Kategoriefenster::linienAnlegen()
{
    for (const Linienangabe &angabe : m_tafel.linien) {
        auto *linie = new Linie(common::pointFromTwips(angabe.x1, angabe.y1),
                                common::pointFromTwips(angabe.x2, angabe.y2), this);
        linie->setObjectName(QString::fromUtf8(angabe.name));
    }
}

void Kategoriefenster::bilderAnlegen()
{
    const QString fenster = objectName();
    for (const Bildfeldangabe &angabe : m_tafel.bilder) {
        const QString bild = QString::fromUtf8(angabe.name);
        auto *feld = new Bildfeld(bildpfad(fenster, bild), this);
        feld->setObjectName(bild);
        feld->setProperty("index", angabe.index);
        feld->move(common::pointFromTwips(angabe.links, angabe.oben));
        feld->setToolTip(bildTooltip);
        // The first caption names the picture, so each picture in a table needs at least one.
        feld->setAccessibleName(objektname(QString::fromUtf8(angabe.beschriftungen.front().text)));
        // bild is captured by value, because the loop's string is gone when the signal arrives.
        connect(feld, &Bildfeld::doppelgeklickt, this, [this, bild] { bildDoppelgeklickt(bild); });

        for (const Beschriftung &beschriftung : angabe.beschriftungen) {
            auto *label = common::place<common::BlankBreakLabel>(
                this, beschriftung.name,
                {beschriftung.links, beschriftung.oben, beschriftung.breite, beschriftung.hoehe},
                QString::fromUtf8(beschriftung.text));
            if (beschriftung.index >= 0)
                label->setProperty("index", beschriftung.index);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    // Runs after the loop, when the captions of all pictures exist.
    common::fitLayoutTexts(this);
}

void Kategoriefenster::bildDoppelgeklickt(const QString &bild)
{
    // For example, frmGDIEinheiten and Picture2 give the entry with the cost 400. A double-click
    // on a picture without an entry does nothing.
    const Katalogeintrag *eintrag = Katalog::eintrag(objectName(), bild);
    if (!eintrag)
        return;
    frmInformationen::zeigen(eintrag->werte);
}

QWidget *Kategoriefenster::zeigen(const QString &fenster)
{
    const Kategorietafel *tafel = kategorietafel(fenster);
    if (!tafel)
        return nullptr;
    // Hands over a factory and not a finished window, which leaves it to showSingleWindow when one
    // is built.
    return common::showSingleWindow(fenster, [tafel] { return new Kategoriefenster(*tafel); });
}

} // namespace viewer
