/*
 * The main window keeps one open project, its path and kind, together with a text view of the
 * project file. Opening and creating bring the file's bytes into the view through ansichtFuellen;
 * speichern goes the other way and writes the view's text over the file. Adding a topic, deleting
 * one and building the help file all save first, so that they start from a file equal to the view,
 * and deleting then reloads the view from the rewritten file. An empty project path means that no
 * project is open: saving then does nothing, and the commands that need a file stop.
 */
#include "frmhaupt.h"

#include "common/qt/help.h"
#include "common/qt/layoutfonts.h"
#include "common/qt/placement.h"
#include "common/qt/quoted.h"
#include "common/qt/waitcursor.h"
#include "common/qt/windowrules.h"
#include "editor/about/frminfo.h"
#include "editor/assets/windowicon.h"
#include "editor/core/commondialog.h"
#include "editor/core/filefaultbox.h"
#include "editor/core/helpkey.h"
#include "editor/core/messagetitles.h"
#include "editor/projectfiles/helpbuild.h"
#include "editor/projectfiles/projectfiles.h"
#include "editor/projectfiles/projecttext.h"
#include "editor/projectfiles/rewrite.h"
#include "editor/shell/startchecks.h"
#include "editor/shell/viewtext.h"
#include "editor/topics/frmrtfotxt.h"
#include "editor/topics/frmrtfthema.h"
#include "editor/topics/frmtxtthema.h"
#include "helpformat/helpproject.h"

#include <QDir>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <algorithm>

namespace editor {

namespace {

const QString projektmuster = QStringLiteral("*.qrp");

// The view lays out a line as a whole: beyond these sizes it would take minutes and gigabytes.
// Larger files are refused with a message instead of being shown in part, because the view is
// what Speichern writes back.
constexpr qint64 groessteAnzeige = qint64(16) * 1024 * 1024;
// Compared with a length counted in the file's bytes, before decoding. A line of exactly 1,000,000
// is still shown.
constexpr std::size_t laengsteAnzeigezeile = 1'000'000;

// The longest line's number (from 1) and length, found without building the lines.
std::pair<std::size_t, std::size_t> laengsteZeile(std::string_view bytes)
{
    std::size_t nummer = 0;
    std::size_t laenge = 0;
    std::size_t zeile = 0;
    for (helpformat::LineCursor zeilen(bytes); !zeilen.atEnd();) {
        const std::size_t diese = zeilen.next().size();
        ++zeile;
        // Only a longer line replaces the one found, so the first of equals is reported: lengths
        // 3, 7, 7 give {2, 7}. With no lines, or only empty ones, the result stays {0, 0}.
        if (diese > laenge) {
            nummer = zeile;
            laenge = diese;
        }
    }
    return {nummer, laenge};
}

// Gives the reason for refusing the bytes, or nullopt when the view can take them.
std::optional<QString> warumNichtAnzeigbar(const std::string &bytes)
{
    // The size is tested first because it costs nothing, while the line test walks through all the
    // bytes. 16 * 1024 * 1024 = 16,777,216 bytes still pass; one more is refused, and the message
    // names 16 MB.
    if (qint64(bytes.size()) > groessteAnzeige) {
        return QStringLiteral("Die Datei ist zu groß für die Anzeige (mehr als %1 MB).")
            .arg(groessteAnzeige / (1024 * 1024));
    }
    const auto [nummer, laenge] = laengsteZeile(bytes);
    if (laenge > laengsteAnzeigezeile) {
        return QStringLiteral("Zeile %1 ist länger als %2 Zeichen; so lange Zeilen kann die "
                              "Ansicht nicht zeigen.")
            .arg(nummer)
            .arg(laengsteAnzeigezeile);
    }
    return std::nullopt;
}

editor::FileFault nichtAnzeigbar(const QString &datei, const QString &grund)
{
    return {QString::fromUtf8(editor::titles::projektdateiNichtAngezeigt),
            QStringLiteral("Die Projektdatei %1 kann nicht angezeigt werden.\n\n%2")
                .arg(common::quoted(datei), grund)};
}

QString hilfenameErfragen()
{
    // mnuNeu_Click holds the wait cursor when it calls this, but here the user has to type.
    const common::NormalPointer zeiger;
    QInputDialog eingabe;
    eingabe.setObjectName(QStringLiteral("InputBox"));
    eingabe.setWindowTitle(QStringLiteral("Namen eingeben!"));
    eingabe.setLabelText(QStringLiteral("Geben Sie einen Namen für die Hilfe ein."));
    eingabe.setInputMode(QInputDialog::TextInput);
    // Cancelling gives the same empty text as confirming an empty field; the caller cannot tell
    // the two apart.
    if (eingabe.exec() != QDialog::Accepted)
        return {};
    return eingabe.textValue();
}

} // namespace

frmHaupt::frmHaupt()
{
    setObjectName(QStringLiteral("frmHaupt"));
    setWindowTitle(QStringLiteral("Quirnal"));
    setWindowIcon(editor::assets::windowIcon());
    common::useLayoutFont(this);
    // The order matters: this creates the view that ViewText attaches to below, and the menus must
    // be in the bar before its height is added to the window's size.
    steuerelementeAnlegen();
    menuesAnlegen();
    m_ansichtstext = std::make_unique<editor::ViewText>(RichTextBox);
    // The client area below the menu bar has the window's size.
    common::makeFixedTopLevel(
        this, common::sizeFromTwips(7815, 9405) + QSize(0, menuBar()->sizeHint().height()), true);
    common::fitLayoutTexts(this);
}

// Defined here and not in the header, where ViewText is only declared: the unique_ptr needs the
// complete type to delete it. As a member, ViewText goes before the base class deletes the child
// widgets, so the view still exists when ViewText disconnects from it.
frmHaupt::~frmHaupt() = default;

void frmHaupt::steuerelementeAnlegen()
{
    auto *client = new QWidget(this);
    client->setFixedSize(common::sizeFromTwips(7815, 9405));
    setCentralWidget(client);

    lblNameHilfedatei = common::place<QLabel>(client, "lblNameHilfedatei", {120, 120, 1455, 255},
                                              QStringLiteral("Pfad der Hilfedatei:"));
    txtNameHilfedatei
        = common::place<QLineEdit>(client, "txtNameHilfedatei", {1560, 120, 3255, 285});
    cmdHilfedateierstellen
        = common::place<QPushButton>(client, "cmdHilfedateierstellen", {4920, 120, 2775, 375},
                                     QStringLiteral("Hilfedatei erstellen"));
    RichTextBox = common::place<QPlainTextEdit>(client, "RichTextBox", {120, 720, 7575, 8535});
    // A project is a file of lines: each shown whole, one under the other.
    RichTextBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichTextBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The Tab key moves on to the next control instead of typing a tab character; the tab order
    // set below starts from the view.
    RichTextBox->setTabChangesFocus(true);

    // Without a project there is nothing to edit or build. projektSteuerelementeOeffnen enables
    // these four together with the two topic commands.
    for (QWidget *steuerelement : std::initializer_list<QWidget *> {
             lblNameHilfedatei, txtNameHilfedatei, cmdHilfedateierstellen, RichTextBox})
        steuerelement->setEnabled(false);

    setTabOrder(RichTextBox, cmdHilfedateierstellen);
    setTabOrder(cmdHilfedateierstellen, txtNameHilfedatei);

    connect(cmdHilfedateierstellen, &QPushButton::clicked, this,
            &frmHaupt::cmdHilfedateierstellen_Click);
}

void frmHaupt::menuesAnlegen()
{
    const auto menue = [this](const char *name, const QString &text) {
        QMenu *menu = menuBar()->addMenu(text);
        menu->setObjectName(QString::fromUtf8(name));
        return menu;
    };
    // Creates a menu entry with its shortcut and connects it to a member function of this window.
    // The action is returned for the entries that are switched on later.
    const auto eintrag = [this](QMenu *menu, const char *name, const QString &text, Qt::Key taste,
                                void (frmHaupt::*befehl)()) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(QKeySequence(taste));
        connect(action, &QAction::triggered, this, befehl);
        return action;
    };

    QMenu *mnuDatei = menue("mnuDatei", QStringLiteral("Datei"));
    eintrag(mnuDatei, "mnuNeu", QStringLiteral("Neu"), Qt::Key_F3, &frmHaupt::mnuNeu_Click);
    eintrag(mnuDatei, "mnuÖffnen", QStringLiteral("Öffnen"), Qt::Key_F4,
            &frmHaupt::mnuOeffnen_Click);
    eintrag(mnuDatei, "mnuSpeichern", QStringLiteral("Speichern"), Qt::Key_F5,
            &frmHaupt::mnuSpeichern_Click);

    QMenu *mnuBearbeiten = menue("mnuBearbeiten", QStringLiteral("Bearbeiten"));
    mnuThemahinzufuegen
        = eintrag(mnuBearbeiten, "mnuThemahinzufügen", QStringLiteral("Thema hinzufügen"),
                  Qt::Key_F6, &frmHaupt::mnuThemahinzufuegen_Click);
    mnuThemaloeschen = eintrag(mnuBearbeiten, "mnuThemalöschen", QStringLiteral("Thema löschen"),
                               Qt::Key_F7, &frmHaupt::mnuThemaloeschen_Click);
    // Only the topic commands wait for a project. Speichern stays enabled from the start, since
    // speichern does nothing while the project path is empty.
    mnuThemahinzufuegen->setEnabled(false);
    mnuThemaloeschen->setEnabled(false);

    QMenu *mnuHilfe0 = menue("mnuHilfe0", QStringLiteral("?"));
    eintrag(mnuHilfe0, "mnuHilfe1", QStringLiteral("Hilfe"), Qt::Key_F1,
            &frmHaupt::mnuHilfe1_Click);
    eintrag(mnuHilfe0, "mnuInfo", QStringLiteral("Info"), Qt::Key_F2, &frmHaupt::mnuInfo_Click);
}

bool frmHaupt::laden(const QString &programFolder)
{
    const common::WaitCursor sanduhr;
    return startupFilesPresent(programFolder);
}

void frmHaupt::zeigen()
{
    common::centreOnScreen(this);
    show();
    activateWindow();
}

// Hands out the window's own state, not a copy: a path or kind changed through this reference is
// what the next save or build uses.
editor::OpenProject &frmHaupt::offenesProjekt()
{
    return m_projekt;
}

const editor::OpenProject &frmHaupt::offenesProjekt() const
{
    return m_projekt;
}

QString frmHaupt::abgeleiteterHilfedateipfad(const QString &projektdatei)
{
    // "C:/h/x.qrp" gives "C:/h/x.pgl", and "x.v2.qrp" gives "x.pgl", as everything after the first
    // dot is dropped. A path without a dot gives just "pgl".
    const qsizetype punkt = projektdatei.indexOf(u'.');
    return (punkt < 0 ? QString() : projektdatei.left(punkt + 1)) + QStringLiteral("pgl");
}

// Called once a project has been opened or created. Nothing disables the controls again, not even
// when the project path is cleared later, so the commands have to test the path themselves.
void frmHaupt::projektSteuerelementeOeffnen()
{
    mnuThemahinzufuegen->setEnabled(true);
    mnuThemaloeschen->setEnabled(true);
    lblNameHilfedatei->setEnabled(true);
    txtNameHilfedatei->setEnabled(true);
    cmdHilfedateierstellen->setEnabled(true);
    RichTextBox->setEnabled(true);
    // What the user types next belongs to the project just shown.
    RichTextBox->setFocus();
}

bool frmHaupt::ansichtFuellen(const std::string &bytes, const QString &datei, Laden wie)
{
    // Tested before the view is touched: on false the view still shows its former text and the
    // user has been told why.
    if (const auto grund = warumNichtAnzeigbar(bytes)) {
        editor::showFileFault(nichtAnzeigbar(datei, *grund));
        return false;
    }
    const QString text = editor::textFromBytes(bytes);
    // load sets the whole text anew, while update compares it with the present lines and replaces
    // only those that differ.
    if (wie == Laden::Ganz)
        m_ansichtstext->load(text);
    else
        m_ansichtstext->update(text);
    return true;
}

void frmHaupt::ansichtLaden()
{
    // Meant for a file rewritten while its project is open: most lines are usually still the same,
    // so comparing saves laying them out again.
    ansichtAusDateiLaden(Laden::Abgleichen);
}

void frmHaupt::ansichtAusDateiLaden(Laden wie)
{
    // The comma expression below shows the read fault and yields false, so an unreadable file and
    // one the view cannot hold end in the same branch.
    const editor::ReadResult gelesen = editor::readWholeFile(m_projekt.Projektdatei);
    const bool angezeigt = gelesen.bytes
        ? ansichtFuellen(*gelesen.bytes, m_projekt.Projektdatei, wie)
        : (editor::showFileFault(editor::projectNotRead(m_projekt.Projektdatei, gelesen.reason)),
           false);
    if (!angezeigt) {
        // The view no longer shows the file, so nothing may write it back over the file.
        RichTextBox->clear();
        // With an empty path speichern returns before it writes anything, so the emptied view
        // cannot overwrite the file.
        m_projekt.Projektdatei.clear();
    }
}

bool frmHaupt::speichern()
{
    // No open project counts as success, because there is nothing to save. A caller that goes on
    // to use the file must therefore test the path as well, as mnuThemaloeschen_Click does.
    if (m_projekt.Projektdatei.isEmpty())
        return true;
    // The whole text is encoded before the file is touched; if a character cannot be encoded, the
    // file keeps its former content.
    const editor::TextBytes text = editor::fileBytesFromText(m_ansichtstext->text());
    if (!text.bytes) {
        editor::showFileFault(
            {QString::fromUtf8(editor::titles::projektdateiNichtGespeichert),
             editor::unencodableMessage(text, QStringLiteral("Der Text der Projektdatei"))});
        return false;
    }
    if (const auto grund = editor::writeWholeFile(m_projekt.Projektdatei, *text.bytes)) {
        editor::showFileFault(editor::projectNotSaved(m_projekt.Projektdatei, *grund));
        return false;
    }
    return true;
}

// Asks in turn for the path, the kind of help and its name, then writes the new file and loads it
// into the view. From the moment the path is set, each early return must go through abbrechen,
// which puts back the former path and kind.
void frmHaupt::mnuNeu_Click()
{
    // Held in an optional so that the wait cursor can be taken away while the user chooses the
    // kind, and set again afterwards.
    std::optional<common::WaitCursor> sanduhr(std::in_place);
    const QString datei = showCommonDialog(CommonDialogMode::Save, projektmuster);
    if (datei.isEmpty())
        return;
    // Should the new project not come about, the open one stays open, of its own kind.
    const QString vorigeDatei = m_projekt.Projektdatei;
    const helpformat::HelpKind vorigeArt = m_projekt.Hilfeart;
    const auto abbrechen = [&](const editor::FileFault &fehler) {
        editor::showFileFault(fehler);
        m_projekt.Projektdatei = vorigeDatei;
        m_projekt.Hilfeart = vorigeArt;
    };
    m_projekt.Projektdatei = datei;
    sanduhr.reset();
    m_projekt.Hilfeart = frmRTFoTXT::zeigen(m_projekt.Hilfeart);
    sanduhr.emplace();

    // The file is replaced only when its five lines are written; until then an existing file
    // of that name stays as it was.
    QSaveFile neueDatei(datei);
    // The file is opened before the name is asked for, so a place that cannot be written to is
    // reported before the user types anything.
    if (!editor::openForReplacing(neueDatei)) {
        abbrechen(editor::projectNotSaved(
            datei, editor::writeFailureReason(datei, 0, neueDatei.errorString())));
        return;
    }
    const editor::TextBytes name = editor::lineBytesFromText(hilfenameErfragen());
    if (!name.bytes) {
        abbrechen({QString::fromUtf8(editor::titles::projektNichtAngelegt),
                   editor::unencodableMessage(name, QStringLiteral("Der Name der Hilfe"))});
        return;
    }
    const std::string inhalt
        = helpformat::joinLines(helpformat::newProject(m_projekt.Hilfeart, *name.bytes));
    // A failed write makes the commit fail too.
    editor::writeAll(neueDatei, inhalt);
    // The result of writeAll is not tested, so this is the one place where a failed write is
    // noticed.
    if (!neueDatei.commit()) {
        abbrechen(editor::projectNotSaved(
            datei,
            editor::writeFailureReason(datei, qint64(inhalt.size()), neueDatei.errorString())));
        return;
    }
    // Read back from the file rather than taken from inhalt, so the view shows what was really
    // stored.
    ansichtAusDateiLaden(Laden::Ganz);
    txtNameHilfedatei->setText(abgeleiteterHilfedateipfad(m_projekt.Projektdatei));
    projektSteuerelementeOeffnen();
}

void frmHaupt::mnuOeffnen_Click()
{
    const common::WaitCursor sanduhr;
    const QString datei = showCommonDialog(CommonDialogMode::Open, projektmuster);
    // An empty path ends the command with the open project unchanged.
    if (!datei.isEmpty())
        dateiOeffnen(datei);
}

void frmHaupt::dateiOeffnen(const QString &datei)
{
    const editor::ReadResult gelesen = editor::readWholeFile(datei);
    // Has to come before the header test, which would send a file without bytes to the help page
    // on invalid files.
    if (gelesen.tooLarge) {
        editor::showFileFault(nichtAnzeigbar(datei, gelesen.reason));
        return;
    }
    // An unreadable file gets a default header, which must count as invalid: past the next test
    // gelesen.bytes is dereferenced without another check.
    const helpformat::ProjectHeader kopf
        = gelesen.bytes ? helpformat::readHeader(*gelesen.bytes) : helpformat::ProjectHeader {};
    if (!kopf.valid) {
        openEditorHelp(QStringLiteral("Datei ungültig"));
        m_projekt.Projektdatei.clear();
        return;
    }
    // A project the view cannot hold is not opened at all: the open one stays as it was.
    if (!ansichtFuellen(*gelesen.bytes, datei, Laden::Ganz))
        return;
    // Path and kind change only once the view holds the new text; set earlier, a refusal would
    // leave the old text in the view with the new path, and the next save would write it there.
    m_projekt.Projektdatei = datei;
    m_projekt.Hilfeart = kopf.kind;
    txtNameHilfedatei->setText(abgeleiteterHilfedateipfad(m_projekt.Projektdatei));
    projektSteuerelementeOeffnen();
}

void frmHaupt::mnuSpeichern_Click()
{
    speichern();
}

void frmHaupt::mnuThemahinzufuegen_Click()
{
    {
        // The inner block ends the wait cursor before a dialog opens.
        const common::WaitCursor sanduhr;
        if (m_projekt.Projektdatei.isEmpty())
            return;
        if (!speichern())
            return;
    }
    // The kind of help decides which dialog opens. Both get the window itself, so they work on its
    // open project.
    if (helpformat::isTxt(m_projekt.Hilfeart)) {
        frmTXTThema dialog(*this);
        dialog.exec();
    } else {
        frmRTFThema dialog(*this);
        dialog.exec();
    }
}

void frmHaupt::mnuThemaloeschen_Click()
{
    const common::WaitCursor sanduhr;
    // Fetched before the file is rewritten, because reloading the view puts the cursor at the
    // start and drops the selection.
    const QString auswahl = RichTextBox->textCursor().selectedText();
    if (auswahl.isEmpty()) {
        openEditorHelp(QStringLiteral("Kein Thema markiert"));
        return;
    }
    // The order of the two tests counts: speichern also returns true without a project. When
    // saving fails it has already shown the reason, so nothing more is said here.
    if (m_projekt.Projektdatei.isEmpty() || !speichern())
        return;
    // On a fault the view is left alone; it still shows the text saved just before.
    if (const auto fehler = editor::deleteTopicInFile(m_projekt.Projektdatei, auswahl)) {
        editor::showFileFault(*fehler);
        return;
    }
    ansichtLaden();
}

void frmHaupt::mnuHilfe1_Click()
{
    const common::WaitCursor sanduhr;
    openEditorHelp(QStringLiteral("Inhalt"));
}

void frmHaupt::mnuInfo_Click()
{
    const common::WaitCursor sanduhr;
    frmInfo::zeigen();
}

void frmHaupt::cmdHilfedateierstellen_Click()
{
    using Outcome = editor::HelpBuildResult::Outcome;
    const common::WaitCursor sanduhr;
    if (m_projekt.Projektdatei.isEmpty())
        return;
    const QString hilfedatei = txtNameHilfedatei->text();
    // Checked before saving, so a refused help file path leaves the project file unwritten too.
    if (const auto fehler = editor::refuseProjectAsHelpFile(m_projekt.Projektdatei, hilfedatei)) {
        editor::showFileFault(*fehler);
        return;
    }
    // The build is given the project's path and not the view's text, so unsaved edits would be
    // missing from the help file.
    if (!speichern())
        return;
    const editor::HelpBuildResult ergebnis
        = editor::buildHelpFile(m_projekt.Projektdatei, m_projekt.Hilfeart, hilfedatei);
    // Success is silent. Two of the failures open a page of the editor's help, and Fault shows the
    // message that came with the result.
    switch (ergebnis.outcome) {
    case Outcome::Built:
        break;
    case Outcome::HelpFileNotWritable:
        openEditorHelp(QString::fromUtf8(editor::helpFileTopicNotWritable));
        break;
    case Outcome::SourceUnreadable:
        openEditorHelp(QString::fromUtf8(editor::helpFileTopicSourceUnreadable));
        break;
    case Outcome::Fault:
        editor::showFileFault(ergebnis.fault);
        break;
    }
}

} // namespace editor
