/*
 * Builds the dialog from a table: felder lists the labels with place, text, colour and font, and
 * steuerelementeAnlegen turns each row into a label. Rows with an index also go into the array
 * lbl, whose mouse events pass through the three lbl_ handlers to m_verweise, the object that
 * serves the two links. The order in the constructor matters: laden reads lbl and lblVersion,
 * which are not filled until steuerelementeAnlegen has run.
 */
#include "frminfo.h"

#include "common/qt/keypreview.h"
#include "common/qt/labelmouse.h"
#include "common/qt/layoutfonts.h"
#include "common/qt/waitcursor.h"
#include "common/qt/windowrules.h"
#include "viewer/about/herausgeber.h"
#include "viewer/about/version.h"
#include "viewer/assets/linkcursor.h"
#include "viewer/core/start.h"

#include <QLabel>
#include <QPushButton>

namespace viewer {

namespace {

// Positions of the two links in lbl. felder places them by these constants, and the link object
// and the cursor step in laden find them again the same way.
constexpr int webverweis = 1;
constexpr int mailverweis = 2;

enum class Schrift { Standard, Titel, Hinweis, Verweis, Arial, Anrede };

struct Feld
{
    const char *name;
    int index; // in the control array lbl, -1 for a label of its own
    QString text;
    int oben, hoehe;
    QColor farbe; // invalid: the default text colour
    Schrift schrift;
};

// Standard returns a font with nothing set, so the label keeps the font it inherits from the
// dialog. Titel sets its size separately, because the constructor takes whole points only and the
// size is 13.5.
QFont schrift(Schrift art)
{
    QFont font;
    switch (art) {
    case Schrift::Standard:
        break;
    case Schrift::Titel:
        font = QFont(QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(13.5);
        font.setBold(true);
        break;
    case Schrift::Hinweis:
        font = QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold);
        break;
    case Schrift::Verweis:
        font = QFont(QStringLiteral("Arial"), 12);
        font.setUnderline(true);
        break;
    case Schrift::Arial:
        font = QFont(QStringLiteral("Arial"), 12);
        break;
    case Schrift::Anrede:
        font = QFont(QStringLiteral("MS Sans Serif"), 12);
        break;
    }
    return font;
}

// Every label stands at left 360 and is 4935 twips wide, its text centred.
QList<Feld> felder()
{
    // A {} in the colour column is an invalid QColor, which leaves the label's text colour alone.
    // The rows with an index cover 0 to 9 without a gap, the two with empty texts included.
    return {
        {"lbl", 0, QStringLiteral("Ironvale1 - Gebäude und Einheiten Betrachter"), 360, 735,
         QColor(192, 0, 0), Schrift::Titel},
        {"lblVersion", -1, QStringLiteral("Version "), 1080, 255, QColor(128, 0, 0),
         Schrift::Standard},
        {"lblCopyright", -1, QString::fromUtf8(Herausgeber::rechtehinweis), 1440, 375,
         QColor(64, 0, 0), Schrift::Hinweis},
        {"lblÜberarbeitung", -1, QStringLiteral("Überarbeitung: 2000"), 1800, 375, QColor(64, 0, 0),
         Schrift::Hinweis},
        {"lbl", webverweis, QString::fromUtf8(Herausgeber::webadresse), 2400, 375,
         common::linkColour, Schrift::Verweis},
        {"lbl", mailverweis, QString::fromUtf8(Herausgeber::mailadresse), 2760, 375,
         common::linkColour, Schrift::Verweis},
        {"lbl", 3, QStringLiteral("Oder schreiben sie mir:"), 3120, 255, {}, Schrift::Arial},
        {"lbl", 4, QString::fromUtf8(Herausgeber::name), 3360, 255, {}, Schrift::Arial},
        {"lbl", 5, QString::fromUtf8(Herausgeber::strasse), 3600, 255, {}, Schrift::Arial},
        {"lbl", 6, QString::fromUtf8(Herausgeber::ort), 3840, 255, {}, Schrift::Arial},
        {"lbl",
         7,
         QStringLiteral("Ich freue mich auf ihre Kommentare und Anregungen."),
         4200,
         615,
         {},
         Schrift::Anrede},
        {"lbl", 8, QString(), 5040, 855, {}, Schrift::Standard},
        {"lbl", 9, QString(), 5760, 855, {}, Schrift::Standard},
    };
}

} // namespace

frmInfo::frmInfo()
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Info"));
    common::useLayoutFont(this);
    common::makeFixedTopLevel(this, common::sizeFromTwips(5670, 7695));
    steuerelementeAnlegen();
    laden();
    // Comes last because laden still lengthens the text of lblVersion.
    common::fitLayoutTexts(this);
}

void frmInfo::steuerelementeAnlegen()
{
    // The slots start as null pointers and the loop fills them by index; an index of 10 or more in
    // felder needs a larger size here.
    lbl.resize(10);
    for (const Feld &feld : felder()) {
        auto *label = new common::BlankBreakLabel(feld.text, this);
        label->setObjectName(QString::fromUtf8(feld.name));
        label->setGeometry(common::rectFromTwips(360, feld.oben, 4935, feld.hoehe));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(schrift(feld.schrift));
        if (feld.farbe.isValid())
            common::setTextColour(label, feld.farbe);
        if (feld.index >= 0) {
            label->setProperty("index", feld.index);
            common::watchLabelArrayMouse(label, feld.index, this, &frmInfo::lbl_MouseDown,
                                         &frmInfo::lbl_MouseUp, &frmInfo::lbl_Click);
            lbl[feld.index] = label;
        }
        // Found by its name in the table; without that row lblVersion would stay null and laden
        // would dereference it.
        if (label->objectName() == QLatin1String("lblVersion"))
            lblVersion = label;
    }
    // Possible only now that both labels exist, which the optional member allows for. With version
    // 1.1 the last text ends in "Betrachter v1.1".
    m_verweise.emplace(
        lbl[webverweis], lbl[mailverweis],
        common::AboutLinkTargets {
            QString::fromUtf8(Herausgeber::webadresse), QString::fromUtf8(Herausgeber::mailadresse),
            QStringLiteral("Ironvale 1 - Gebäude und Einheiten Betrachter v") + Version::text()},
        viewer::assets::linkCursor());

    auto *cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(common::rectFromTwips(1920, 6840, 1755, 495));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    cmdOK->setFocus();

    // F1 only: Esc reaches the dialog's cancel button, as in every dialog.
    common::previewKeys(this, [this](QKeyEvent *taste) {
        if (taste->key() != Qt::Key_F1)
            return false;
        Start::hilfeOeffnen(QStringLiteral("Info"));
        return true;
    });
}

void frmInfo::laden()
{
    const common::WaitCursor sanduhr;
    setWindowIcon(Start::hauptfenstersymbol());
    // Copies whatever cursor the web link has at this point, so a change to that cursor has to
    // come earlier.
    lbl[mailverweis]->setCursor(lbl[webverweis]->cursor());
    // Appends to the label's own text, so this may run only once: "Version " becomes "Version
    // 1.1", and a second run would give "Version 1.11.1".
    lblVersion->setText(lblVersion->text() + Version::text());
}

void frmInfo::lbl_MouseDown(int index)
{
    m_verweise->mouseDown(lbl[index]);
}

void frmInfo::lbl_MouseUp(int index)
{
    m_verweise->mouseUp(lbl[index]);
}

void frmInfo::lbl_Click(int index)
{
    m_verweise->click(lbl[index]);
}

void frmInfo::zeigen()
{
    auto *dialog = new frmInfo;
    // The dialog must live on the heap, since this attribute has it deleted; the pointer is dead
    // once exec returns.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    common::centreOnScreen(dialog);
    dialog->exec();
}

} // namespace viewer
