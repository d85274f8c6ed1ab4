/*
 * Shows one catalogue record as rows of caption and value in a modal dialog. zeigen() creates the
 * dialog; the constructor first lays out the labels and the OK button and then lets laden() fill
 * in the values. Captions and values meet only by position: zeilen, werteInZeilenfolge() and
 * m_wertfelder must keep the same order. The record is read only while the dialog is being
 * constructed.
 */
#include "frminformationen.h"

#include "common/qt/layoutfonts.h"
#include "common/qt/placement.h"
#include "common/qt/waitcursor.h"
#include "common/qt/windowrules.h"
#include "viewer/core/start.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace viewer {

namespace {

struct Zeile
{
    const char *beschriftungsfeld;
    const char *beschriftung;
    const char *wertfeld;
};

// Row k of the dialog, from top to bottom, in the order of the fields of Objektdaten.
constexpr std::array<Zeile, 14> zeilen {{
    {"lblFunktion", "Funktion:", "lblF"},
    {"lblKosten", "Kosten:", "lblK"},
    {"lblErstesBauLevel", "Erstes Bau - Level:", "lblEBL"},
    {"lblSichtradius", "Sichtradius:", "lblS"},
    {"lblHitpoints", "Hit points:", "lblHp"},
    {"lblBewaffnung", "Bewaffnung:", "lblB"},
    {"lblReichweite", "Reichweite:", "lblR"},
    {"lblGeschwindigkeit", "Geschwindigkeit:", "lblG"},
    {"lblTransportmöglichkeit", "Transportmöglichkeit:", "lblTM"},
    {"lblErntemöglichkeit", "Erntemöglichkeit:", "lblEM"},
    {"lblTarnbar", "Tarnbar:", "lblT"},
    {"lblEnergiebedarf", "Energiebedarf:", "lblEB"},
    {"lblEnergieproduktion", "Energieproduktion:", "lblEP"},
    {"lblTiberiumKapazität", "Tiberium Kapazität:", "lblTK"},
}};

// A new or moved attribute has to change here and in zeilen alike; the compiler checks at most the
// number of entries, so swapped values would simply appear beside the wrong caption.
std::array<QString, 14> werteInZeilenfolge(const Objektdaten &objekt)
{
    const auto zahl = [](qint16 wert) {
        return QString::number(wert);
    };
    return {objekt.Funktion,
            objekt.Kosten,
            objekt.ErstesBauLevel,
            zahl(objekt.Sichtradius),
            zahl(objekt.Hitpoints),
            objekt.Bewaffnung,
            objekt.Reichweite,
            zahl(objekt.Geschwindigkeit),
            objekt.Transportmöglichkeit,
            objekt.Erntemöglichkeit,
            objekt.Tarnbar,
            zahl(objekt.Energiebedarf),
            zahl(objekt.Energieproduktion),
            zahl(objekt.TiberiumKapazität)};
}

QLabel *feld(QWidget *dialog, const char *name, const QRect &twips, Qt::Alignment ausrichtung)
{
    auto *label = common::place<QLabel>(dialog, name, twips);
    label->setAlignment(ausrichtung | Qt::AlignTop);
    return label;
}

} // namespace

frmInformationen::frmInformationen(const Objektdaten &objekt)
{
    setObjectName(QStringLiteral("frmInformationen"));
    setWindowTitle(QStringLiteral("Informationen"));
    common::useLayoutFont(this);
    common::makeFixedTopLevel(this, common::sizeFromTwips(5895, 4935));
    zeilenAnlegen();

    auto *cmdOK
        = common::place<QPushButton>(this, "cmdOK", {1920, 4080, 1755, 495}, QStringLiteral("OK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    cmdOK->setFocus();

    // Has to follow zeilenAnlegen(), since laden() writes into the value labels collected there.
    laden(objekt);
}

void frmInformationen::zeilenAnlegen()
{
    // Row k starts at 360 + 240 * k twips, so the last one (k = 13) starts at 3480 and ends at
    // 3735, above the button at 4080.
    int oben = 360;
    for (const Zeile &zeile : zeilen) {
        QLabel *beschriftung
            = feld(this, zeile.beschriftungsfeld, {360, oben, 1575, 255}, Qt::AlignRight);
        beschriftung->setText(QString::fromUtf8(zeile.beschriftung));
        m_wertfelder.append(feld(this, zeile.wertfeld, {2040, oben, 3525, 255}, Qt::AlignLeft));
        oben += 240;
    }
}

void frmInformationen::laden(const Objektdaten &objekt)
{
    const common::WaitCursor sanduhr;
    Start::fensterkonventionAnwenden(this, QStringLiteral("Informationen"));
    const auto werte = werteInZeilenfolge(objekt);
    for (qsizetype zeile = 0; zeile < m_wertfelder.size(); ++zeile)
        m_wertfelder[zeile]->setText(werte[static_cast<size_t>(zeile)]);
    // Comes last because the fitting depends on the texts the labels now hold.
    common::fitLayoutTexts(this);
}

// The dialog must live on the heap, because closing it deletes it; the pointer must not be used
// after exec().
void frmInformationen::zeigen(const Objektdaten &objekt)
{
    auto *dialog = new frmInformationen(objekt);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    common::centreOnScreen(dialog);
    dialog->exec();
}

} // namespace viewer
