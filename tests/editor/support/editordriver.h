#pragma once

#include "modaldriver.h"

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace editor {
class frmHaupt;
}

// Drives the editor's real windows for tests: the menus through their keys, the modal dialogs
// answered from timers. Every answer is scheduled before the key that shows the dialog.
namespace editortest {

using editor::frmHaupt;

// File content from lines, each ending with CR LF, as the editor writes them.
QByteArray crlf(std::initializer_list<const char *> lines);
QByteArray fileBytes(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// A fresh main window, shown and active, so that its keys reach it.
std::unique_ptr<frmHaupt> openMainWindow();

// A child of a window by object name and type; nullptr if there is none.
template<typename T> T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromUtf8(name));
}

// Makes the window active and presses a key on its focused control, the way a user does.
void pressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// What a message box showed.
struct MessageBoxSeen
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The screen-wide pointer while the box was shown.
    Qt::CursorShape pointer = Qt::ArrowCursor;
};

// Each answer waits for its kind of modal dialog and returns what the test wants to check.
class Answers
{
public:
    ~Answers();

    // Types the path into the file dialog and presses Enter; nullopt cancels it. When the file
    // exists and the dialog asks before replacing it, confirmReplace answers that question.
    void fileDialog(std::optional<QString> path, bool confirmReplace = true);
    enum class Kind { Rtf, Txt, Cancel, Escape, CloseBox, F1ThenTxt };
    void kindChooser(Kind kind);
    // Types the name into the input box and presses Enter; nullopt cancels it.
    void inputBox(std::optional<QString> name);
    // Notes the message box and presses OK.
    void messageBox(MessageBoxSeen *seen);
    // Any action on a modal window of this class.
    void custom(const char *className, std::function<void(QWidget *)> action);

    // Whether every dialog that was to be answered appeared.
    bool allAnswered() const;

private:
    std::vector<std::unique_ptr<ModalDriver>> m_drivers;
};

// The flows of the main window's commands.
// Neu with all three dialogs answered; true when each of them appeared.
bool neu(frmHaupt *window, const QString &path, Answers::Kind kind, std::optional<QString> name);
// Öffnen with the path typed into the file dialog; true when the dialog appeared.
bool oeffnen(frmHaupt *window, const QString &path);

// Thema hinzufügen (F6) with the topic dialog that opens filled in as a user does: the name and
// the body typed (the body of an RTF topic is the file path, of a TXT topic its text, a "\n"
// typed as Ctrl+Enter), the check box set, then "Thema hinzufügen" clicked. True when the dialog
// appeared and closed.
bool themaHinzufuegen(frmHaupt *window, const QString &name, const QString &body, bool listed);

// Selects the whole of the given line of the view (from 1) and presses F7.
void themaLoeschen(frmHaupt *window, int line);
// Selects exactly this text, the first time it stands in the view, and presses F7.
void themaLoeschen(frmHaupt *window, const QString &selection);

// Text as typed by a user, umlauts included; a line break with Enter and these modifiers.
void typeText(QWidget *widget, const QString &text,
              Qt::KeyboardModifiers lineBreak = Qt::ControlModifier);

} // namespace editortest
