#pragma once

#include "common/qt/placement.h"
#include "editor/projectfiles/projecttext.h"
#include "editor/topics/projektansicht.h"
#include "helpformat/helpproject.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace editor {

// The one design behind the two topic dialogs: the name, the check box, the two buttons, the
// checks and the addition. The body field, its check and the line from which the contents
// entry may stand are what each dialog adds.
class ThemaDialog : public QDialog
{
    Q_OBJECT

protected:
    ThemaDialog(Projektansicht &ansicht, helpformat::HelpKind hilfeart);

    struct Platz
    {
        int breite; // of the name box, the check box and the label above the name
        int obenCheck; // top of the check box
        int obenKnoepfe; // top of both buttons
        int breiteKnopf;
        int linksAbbrechen;
    };
    // Creates the controls both dialogs have, at their places in twips.
    void gemeinsameSteuerelemente(const Platz &platz);

    // The body: whether it is empty, its bytes for the file, and what a missing body opens.
    virtual bool koerperLeer() const = 0;
    virtual editor::TextBytes koerperBytes() const = 0;
    virtual QString koerperHilfethema() const = 0;
    virtual QWidget *fokusNachKoerperfehler() const = 0;

    QLineEdit *TextName = nullptr;
    QCheckBox *Check = nullptr;
    QPushButton *cmdThemahinzufuegen = nullptr;
    QPushButton *cmdAbbrechen = nullptr;

private:
    void cmdThemahinzufuegen_Click();
    bool nameAbgelehnt() const;
    bool bytesFehlen(const editor::TextBytes &text, const QString &was, QWidget *feld);

    Projektansicht &m_ansicht;
    helpformat::HelpKind m_hilfeart;
};

} // namespace editor
