/*
 * Builds the editor's About dialog from a table of labels placed in twips and connects the labels
 * with an index to a shared link handler. The constructor sets the layout font and the fixed size,
 * creates the controls, then completes them with version and pointer, and fits the texts last.
 * Mouse events come back with a label's index, which picks the label out of lbl and passes it on
 * to m_verweise.
 */
#include "frminfo.h"

#include "common/qt/labelmouse.h"
#include "common/qt/layoutfonts.h"
#include "common/qt/pictures.h"
#include "common/qt/placement.h"
#include "common/qt/windowrules.h"
#include "editor/about/herausgeber.h"
#include "editor/about/version.h"
#include "editor/assets/linkcursor.h"
#include "editor/assets/windowicon.h"

#include <QLabel>
#include <QPushButton>

namespace editor {

namespace {

// Both numbers serve as index in felder() and as position in lbl, where m_verweise and laden look
// the links up. No other row of the table may use them.
constexpr int webverweis = 1;
constexpr int mailverweis = 2;

// The size is in points and may have a fraction, such as 9.75, which the integer setter would
// lose.
QFont schrift(const char *familie, qreal punkte, bool fett = false, bool unterstrichen = false)
{
    QFont font {QString::fromUtf8(familie)};
    font.setPointSizeF(punkte);
    font.setBold(fett);
    font.setUnderline(unterstrichen);
    return font;
}

struct Feld
{
    // Becomes the object name. The rows of the control array share "lbl" and are told apart by
    // index.
    const char *name;
    int index; // in the control array lbl, 0 for a label of its own
    QString text;
    QRect twips;
    QColor farbe; // invalid: the default text colour
    // Empty: setFont is not called, and the label keeps the font it gets as a child of the dialog.
    std::optional<QFont> font;
};

QList<Feld> felder()
{
    const QFont arial = schrift("Arial", 9.75);
    const QFont verweis = schrift("Arial", 9.75, false, true);
    return {
        {"Label1",
         0,
         QStringLiteral("Windows Hilfesystem Editor v"),
         {720, 480, 6495, 495},
         QColor(255, 255, 0),
         schrift("Arial", 20.25, true)},
        {"Label2",
         0,
         QStringLiteral("von"),
         {3720, 1200, 495, 255},
         QColor(192, 192, 0),
         schrift("MS Sans Serif", 12, true)},
        {"Label3",
         0,
         QString::fromUtf8(Herausgeber::rechtehinweis),
         {1440, 1800, 5055, 375},
         QColor(128, 128, 0),
         schrift("MS Sans Serif", 12)},
        {"lbl",
         webverweis,
         QString::fromUtf8(Herausgeber::webadresse),
         {1920, 2280, 3975, 255},
         common::linkColour,
         verweis},
        {"lbl",
         mailverweis,
         QString::fromUtf8(Herausgeber::mailadresse),
         {1920, 2520, 3975, 255},
         common::linkColour,
         verweis},
        {"lbl", 3, QStringLiteral("Oder schreiben Sie mir:"), {1920, 2880, 3975, 255}, {}, arial},
        {"lbl", 4, QString::fromUtf8(Herausgeber::name), {1920, 3120, 3975, 255}, {}, arial},
        {"lbl", 5, QString::fromUtf8(Herausgeber::strasse), {1920, 3360, 3975, 255}, {}, arial},
        {"lbl", 6, QString::fromUtf8(Herausgeber::ort), {1920, 3600, 3975, 255}, {}, arial},
        {"lbl",
         7,
         QStringLiteral("Ich freue mich auf Ihre Kommentare und Anregungen."),
         {1920, 3840, 3975, 255},
         {},
         std::nullopt},
    };
}

} // namespace

frmInfo::frmInfo()
{
    setWindowTitle(QStringLiteral("Info"));
    setWindowIcon(editor::assets::windowIcon());
    common::useLayoutFont(this);
    // A twip is a twentieth of a point, 1440 to the inch, so 8070 by 6030 is about 5.6 by 4.2
    // inches. The rectangles in felder() are in the same unit.
    common::makeFixedTopLevel(this, common::sizeFromTwips(8070, 6030));
    steuerelementeAnlegen();
    // Needs Label1 and both link labels, so the controls must exist by now.
    laden();
    // Comes after laden has appended the version, so that the title is fitted with its final text.
    common::fitLayoutTexts(this);
}

void frmInfo::steuerelementeAnlegen()
{
    // Room for the indexes 1 to 7 of felder(). Writing to lbl[feld.index] does not grow the list,
    // so a row with index 8 needs a larger size here.
    lbl.resize(8);
    for (const Feld &feld : felder()) {
        auto *label = new QLabel(feld.text, this);
        label->setObjectName(QString::fromUtf8(feld.name));
        label->setGeometry(common::rectFromTwips(feld.twips));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (feld.font)
            label->setFont(*feld.font);
        if (feld.farbe.isValid())
            common::setTextColour(label, feld.farbe);
        if (feld.index > 0) {
            label->setProperty("index", feld.index);
            common::watchLabelArrayMouse(label, feld.index, this, &frmInfo::lbl_MouseDown,
                                         &frmInfo::lbl_MouseUp, &frmInfo::lbl_Click);
            lbl[feld.index] = label;
        } else if (label->objectName() == QLatin1String("Label1")) {
            // Kept because laden appends the version to it. Label2 and Label3 are not needed again
            // and simply belong to the dialog as their parent.
            Label1 = label;
        }
    }
    // Takes the two link labels themselves, so it can be built only after the loop has filled
    // their places. The mouse methods use m_verweise without asking whether it is set.
    m_verweise.emplace(lbl[webverweis], lbl[mailverweis],
                       common::AboutLinkTargets {QString::fromUtf8(Herausgeber::webadresse),
                                                 QString::fromUtf8(Herausgeber::mailadresse),
                                                 QStringLiteral("Quirnal v") + Version::text()},
                       editor::assets::linkCursor());

    auto *Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(common::rectFromTwips({3720, 4320, 480, 480}));
    Image1->setPixmap(common::picturePixmap(QStringLiteral(":/editor/about.png")));

    auto *cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(common::rectFromTwips({3240, 5160, 1455, 375}));
    // Default and cancel button at once: Enter presses it, and Esc closes the dialog too.
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

void frmInfo::laden()
{
    // Copies whatever pointer the web link has at this moment, so a pointer set on that label
    // later does not reach the mail link.
    lbl[mailverweis]->setCursor(lbl[webverweis]->cursor());
    // The text from felder() ends in "v", so version 2.5 gives "Windows Hilfesystem Editor v2.5".
    // A second call would append the number again.
    Label1->setText(Label1->text() + Version::text());
}

// Called for the whole control array, plain address lines included, not just for the two links.
// The index is the one registered with the label and so lies within lbl.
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
    common::showSingleWindow(QStringLiteral("frmInfo"), [] { return new frmInfo; });
}

} // namespace editor
