/*
 * Holds the frame and the add step shared by the RTF and TXT topic dialogs. A derived constructor
 * calls gemeinsameSteuerelemente() for the shared controls and adds its own body field. A click on
 * the add button then checks name and body, saves the view, rewrites the project file with the new
 * topic and reloads the view. Each failed step returns early, and only the last one closes the
 * dialog.
 */
#include "themadialog.h"

#include "common/qt/layoutfonts.h"
#include "common/qt/waitcursor.h"
#include "editor/assets/windowicon.h"
#include "editor/core/filefaultbox.h"
#include "editor/core/helpkey.h"
#include "editor/core/messagetitles.h"
#include "editor/projectfiles/projectfiles.h"
#include "editor/projectfiles/rewrite.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

namespace {

// The topics on which both programs open the viewer from their help menus.
bool istReservierterName(const QString &name)
{
    return name == QLatin1String("Inhalt") || name == QLatin1String("Index");
}

} // namespace

// Creates no controls; the derived constructor has to do that through gemeinsameSteuerelemente(),
// because the places differ between the dialogs.
ThemaDialog::ThemaDialog(Projektansicht &ansicht, helpformat::HelpKind hilfeart)
    : m_ansicht(ansicht)
    , m_hilfeart(hilfeart)
{
    setWindowIcon(editor::assets::windowIcon());
    common::useLayoutFont(this);
    openHelpTopicOnF1(this, QStringLiteral("Thema hinzufügen"));
}

void ThemaDialog::gemeinsameSteuerelemente(const Platz &platz)
{
    common::place<QLabel>(this, "Label1", {240, 240, platz.breite, 255},
                          QStringLiteral("Name des Themas:"));
    TextName = common::place<QLineEdit>(this, "TextName", {240, 480, platz.breite, 285});
    Check = common::place<QCheckBox>(this, "Check", {240, platz.obenCheck, platz.breite, 255},
                                     QStringLiteral("Thema im Inhalt und Index anzeigen"));
    Check->setChecked(true);
    cmdThemahinzufuegen = common::place<QPushButton>(
        this, "cmdThemahinzufügen", {240, platz.obenKnoepfe, platz.breiteKnopf, 375},
        QStringLiteral("Thema hinzufügen"));
    cmdThemahinzufuegen->setDefault(true);
    cmdAbbrechen = common::place<QPushButton>(
        this, "cmdAbbrechen", {platz.linksAbbrechen, platz.obenKnoepfe, platz.breiteKnopf, 375},
        QStringLiteral("Abbrechen"));

    connect(cmdThemahinzufuegen, &QPushButton::clicked, this,
            &ThemaDialog::cmdThemahinzufuegen_Click);
    // Esc reaches the cancel button through the dialog's own handling.
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

bool ThemaDialog::nameAbgelehnt() const
{
    return TextName->text().isEmpty() || istReservierterName(TextName->text());
}

// True means the text has no bytes for the file and the user has been told, so the caller must
// stop. After false, text.bytes holds a value and may be dereferenced.
bool ThemaDialog::bytesFehlen(const editor::TextBytes &text, const QString &was, QWidget *feld)
{
    if (text.bytes)
        return false;
    editor::showFileFault({QString::fromUtf8(editor::titles::themaNichtHinzugefuegt),
                           editor::unencodableMessage(text, was)});
    feld->setFocus();
    return true;
}

void ThemaDialog::cmdThemahinzufuegen_Click()
{
    const common::WaitCursor sanduhr;
    if (nameAbgelehnt()) {
        openEditorHelp(QStringLiteral("Keinen Namen"));
        TextName->setFocus();
        return;
    }
    if (koerperLeer()) {
        openEditorHelp(koerperHilfethema());
        fokusNachKoerperfehler()->setFocus();
        return;
    }
    // Name and body are both converted before anything is saved, so a text that cannot be encoded
    // leaves the project file as it was.
    const editor::TextBytes name = editor::lineBytesFromText(TextName->text());
    if (bytesFehlen(name, QStringLiteral("Der Name des Themas"), TextName))
        return;
    const editor::TextBytes koerper = koerperBytes();
    if (bytesFehlen(koerper, QStringLiteral("Der Inhalt des Themas"), fokusNachKoerperfehler()))
        return;

    // A failure is reported where it happens; the dialog stays open with the user's input.
    if (!m_ansicht.speichern())
        return;
    const bool listed = Check->isChecked();
    const editor::OpenProject &projekt = m_ansicht.offenesProjekt();
    // Comes after speichern(), so the rewrite starts from a file that already has the edits made
    // in the view. In the other order, saving the view would write the old text over the new
    // topic.
    const auto fault
        = editor::rewriteProjectFile(projekt.Projektdatei, [&](helpformat::Lines zeilen) {
              return helpformat::addTopic(zeilen, m_hilfeart, *name.bytes, *koerper.bytes, listed);
          });
    if (fault) {
        editor::showFileFault(*fault);
        return;
    }
    // Brings the new topic into the view; until then the view shows the text from before the
    // rewrite.
    m_ansicht.ansichtLaden();
    accept();
}

} // namespace editor
