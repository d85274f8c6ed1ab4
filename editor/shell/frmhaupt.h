#pragma once

#include "editor/topics/projektansicht.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace editor {

class ViewText;

// The editor's main window: the project's text in the view RichTextBox, the path of the help
// file, and the commands on the project.
class frmHaupt : public QMainWindow, public Projektansicht
{
    Q_OBJECT

public:
    frmHaupt();
    ~frmHaupt() override;

    // The load step: the start-up checks in the program's folder. False when the program must
    // end (the user has been told why).
    bool laden(const QString &programFolder);
    // Shows the window in the centre of the screen.
    void zeigen();
    // Öffnen once the file has been chosen.
    void dateiOeffnen(const QString &datei);

    // Projektansicht
    editor::OpenProject &offenesProjekt() override;
    const editor::OpenProject &offenesProjekt() const;
    bool speichern() override;
    void ansichtLaden() override;

    // The help file's path proposed for a project: the project's path up to and including its
    // first ".", then "pgl".
    static QString abgeleiteterHilfedateipfad(const QString &projektdatei);

private:
    void steuerelementeAnlegen();
    void menuesAnlegen();

    void mnuNeu_Click();
    void mnuOeffnen_Click();
    void mnuSpeichern_Click();
    void mnuThemahinzufuegen_Click();
    void mnuThemaloeschen_Click();
    void mnuHilfe1_Click();
    void mnuInfo_Click();
    void cmdHilfedateierstellen_Click();

    // A project opened anew is shown whole; after a rewrite only the lines that differ are
    // replaced. The view ends up the same either way.
    enum class Laden { Ganz, Abgleichen };
    bool ansichtFuellen(const std::string &bytes, const QString &datei, Laden wie);
    void ansichtAusDateiLaden(Laden wie);
    void projektSteuerelementeOeffnen();

    QLabel *lblNameHilfedatei = nullptr;
    QLineEdit *txtNameHilfedatei = nullptr;
    QPushButton *cmdHilfedateierstellen = nullptr;
    QPlainTextEdit *RichTextBox = nullptr;
    editor::OpenProject m_projekt;
    std::unique_ptr<editor::ViewText> m_ansichtstext;
    QAction *mnuThemahinzufuegen = nullptr;
    QAction *mnuThemaloeschen = nullptr;
};

} // namespace editor
