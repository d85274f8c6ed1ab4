/*
 * Builds the faction windows from constant tables. Parteifenster::zeigen finds the entry for a
 * form name and passes showSingleWindow a factory for it. The constructor then walks the entry's
 * buttons, takes picture and texts from the shared table through bildZu, and connects each click
 * to the category window whose name it has put together. The tables are tied by button name, so a
 * name used in a window entry must also have a row among the pictures.
 */
#include "parteifenster.h"

#include "common/qt/layoutfonts.h"
#include "common/qt/windowrules.h"
#include "viewer/categories/kategoriefenster.h"
#include "viewer/core/start.h"
#include "viewer/shell/grafischeschaltflaeche.h"

#include <vector>

namespace viewer {

struct Kategorieschaltflaeche
{
    // Key into schaltflaechenbilder; it must match a row there byte for byte.
    const char *name;
    QRect rechteck; // twips
    const char *kategorie; // the category window is the faction's form name and this
};

struct Parteifensterangabe
{
    // Serves as the lookup key in zeigen, as the object name and as the prefix of the category
    // window names.
    const char *fenster;
    const char *titel;
    std::vector<Kategorieschaltflaeche> schaltflaechen; // in focus order
};

namespace {

// Every faction window shows the same picture, caption and tooltip on a button of one name.
struct Schaltflaechenbild
{
    const char *name;
    const char *beschriftung;
    // Base name of the resource picture, kept apart from name because the two can differ:
    // cmdGebäude uses cmdGebaeude.
    const char *bild;
    const char *tooltip;
};

const Schaltflaechenbild schaltflaechenbilder[] = {
    {"cmdInfantrie", "Infantrie", "cmdInfantrie",
     "Klicken sie diesen Button, um die Infanteristen der GDI und Nod zu betrachten."},
    {"cmdGebäude", "Gebäude", "cmdGebaeude",
     "Klicken sie diesen Button, um die Gebäude der GDI und Nod zu betrachten."},
    {"cmdEinheiten", "Einheiten", "cmdEinheiten",
     "Klicken sie diesen Button, um die Einheiten der GDI und Nod zu betrachten."},
    {"cmdBarriere", "Barriere", "cmdBarriere",
     "Klicken sie diesen Button, um die Barrieren der GDI und Nod zu betrachten."},
};

// Nod has no barriers; its Einheiten button stands centred beneath the two upper ones.
const std::vector<Parteifensterangabe> parteifenster {
    {"frmGDI",
     "GDI",
     {{"cmdInfantrie", {240, 240, 4695, 6735}, "Infantrie"},
      {"cmdGebäude", {5160, 240, 4695, 6735}, "Gebäude"},
      {"cmdEinheiten", {240, 7200, 4695, 3135}, "Einheiten"},
      {"cmdBarriere", {5160, 7200, 4695, 3135}, "Barriere"}}},
    {"frmNod",
     "Nod",
     {{"cmdInfantrie", {240, 240, 4695, 6735}, "Infantrie"},
      {"cmdGebäude", {5160, 240, 4695, 6735}, "Gebäude"},
      {"cmdEinheiten", {2640, 7200, 4815, 3135}, "Einheiten"}}},
    {"frmGDIuNod",
     "GDI und Nod",
     {{"cmdInfantrie", {240, 240, 4695, 6735}, "Infantrie"},
      {"cmdGebäude", {5160, 240, 4695, 6735}, "Gebäude"},
      {"cmdEinheiten", {240, 7200, 4695, 3135}, "Einheiten"},
      {"cmdBarriere", {5160, 7200, 4695, 3135}, "Barriere"}}},
};

const Schaltflaechenbild &bildZu(const char *name)
{
    for (const Schaltflaechenbild &bild : schaltflaechenbilder) {
        if (qstrcmp(bild.name, name) == 0)
            return bild;
    }
    // Reaching this point is undefined behaviour, not a reported error, so a button name without a
    // picture row must not get into the window table.
    Q_UNREACHABLE();
}

} // namespace

Parteifenster::Parteifenster(const Parteifensterangabe &angabe)
{
    const QString fenster = QString::fromUtf8(angabe.fenster);
    setObjectName(fenster);
    setWindowTitle(QString::fromUtf8(angabe.titel));
    common::useLayoutFont(this);
    // The size is in twips like the button rectangles. The right column ends at 5160 + 4695 = 9855
    // and the lower row at 7200 + 3135 = 10335, which leaves 225 at either edge.
    common::makeFixedTopLevel(this, common::sizeFromTwips(10080, 10560));

    QWidget *vorige = nullptr;
    for (const Kategorieschaltflaeche &platz : angabe.schaltflaechen) {
        const Schaltflaechenbild &bild = bildZu(platz.name);
        auto *schaltflaeche = new GrafischeSchaltflaeche(
            QString::fromUtf8(bild.name), QString::fromUtf8(bild.beschriftung),
            QStringLiteral(":/viewer/buttons/%1.png").arg(QString::fromUtf8(bild.bild)),
            QString::fromUtf8(bild.tooltip), platz.rechteck, this);
        // For frmGDI and Gebäude this gives frmGDIGebäude. The lambda copies the string, since the
        // local is gone by the time of a click.
        const QString ziel = fenster + QString::fromUtf8(platz.kategorie);
        connect(schaltflaeche, &QPushButton::clicked, this,
                [ziel] { Kategoriefenster::zeigen(ziel); });
        // Chains each button to the one before it, so the tab order follows the table; the first
        // has no predecessor and takes the focus instead.
        if (vorige)
            setTabOrder(vorige, schaltflaeche);
        else
            schaltflaeche->setFocus();
        vorige = schaltflaeche;
    }
    common::fitLayoutTexts(this);
    Start::fensterkonventionAnwenden(this, QStringLiteral("GDI / Nod"));
}

QWidget *Parteifenster::zeigen(const QString &fenster)
{
    // The factory may hold a reference to the entry because the table lives as long as the
    // program. An unknown form name opens nothing and yields a null pointer.
    for (const Parteifensterangabe &angabe : parteifenster) {
        if (fenster == QString::fromUtf8(angabe.fenster))
            return common::showSingleWindow(fenster,
                                            [&angabe] { return new Parteifenster(angabe); });
    }
    return nullptr;
}

} // namespace viewer
