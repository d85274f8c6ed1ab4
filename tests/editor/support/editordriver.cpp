/*
 * Plays the user in tests of the editor's main window, with keys, typed text and clicks sent to
 * real widgets. A key that opens a modal dialog returns only after the dialog has closed, so a
 * flow first queues its replies in an Answers object, then presses the key, and last asks
 * allAnswered. Each reply goes through custom, which gives it a ModalDriver that waits for a
 * dialog of the named class. The Answers object owns these drivers and has to outlive the key
 * press.
 */
#include "editordriver.h"

#include "editor/shell/frmhaupt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>

using editor::frmHaupt;

namespace {

// The tests answer Qt's own file dialog, whatever dialog the platform has; the programs
// themselves show the platform's. This holds for the test programs only.
void useQtsOwnDialogs()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

} // namespace

// Runs when the application object is constructed, so the attribute is set before a test can open
// a file dialog. Answers::fileDialog depends on it, because it looks for the child widget
// fileNameEdit, which a native dialog does not have.
Q_COREAPP_STARTUP_FUNCTION(useQtsOwnDialogs)

namespace editortest {

namespace {

// Long flows (large files) must not make a later dialog's answer give up.
constexpr int answerTimeoutMs = 30000;

void click(QAbstractButton *button)
{
    // Near the left edge: a check box takes clicks only on its box and its text.
    if (button)
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Falls back to the window itself while no child has the focus, so the key still has a receiver.
QWidget *focusOf(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    return focus ? focus : window;
}

} // namespace

QByteArray crlf(std::initializer_list<const char *> lines)
{
    QByteArray bytes;
    for (const char *line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The marker makes a comparison with expected bytes fail visibly; an empty array would look
    // like an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too, and qFatal ends the test program, since results from
    // a wrong input file would mean nothing.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("test file %s not written", qPrintable(path));
}

std::unique_ptr<frmHaupt> openMainWindow()
{
    auto window = std::make_unique<frmHaupt>();
    window->zeigen();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("main window did not become active");
    return window;
}

void pressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Qt matches window shortcuts only in the active window, so activation has to come before the
    // key.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window did not become active");
    QTest::keyClick(focusOf(window), key, modifiers);
}

void typeText(QWidget *widget, const QString &text, Qt::KeyboardModifiers lineBreak)
{
    for (const QChar c : text) {
        // Return goes out as a real key with its modifiers, because its effect depends on them.
        // Other characters are sent as text with an unknown key, so umlauts need no key code.
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return, lineBreak);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

Answers::~Answers() = default;

void Answers::custom(const char *className, std::function<void(QWidget *)> action)
{
    auto driver = std::make_unique<ModalDriver>();
    // Keys and focus work as for a user only once the dialog is the active window.
    const auto whenActive = [action = std::move(action)](QWidget *dialog) {
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("%s did not become active", dialog->metaObject()->className());
        action(dialog);
    };
    driver->whenModalShown(whenActive, className, answerTimeoutMs);
    // The vector holds pointers, so a driver keeps its address when the vector grows. That also
    // happens while an answer is running, when fileDialog queues the replace question.
    m_drivers.push_back(std::move(driver));
}

bool Answers::allAnswered() const
{
    // Drivers queued from inside another answer count as well, and an empty list gives true.
    return std::all_of(m_drivers.begin(), m_drivers.end(),
                       [](const auto &driver) { return driver->handled() && !driver->failed(); });
}

void Answers::fileDialog(std::optional<QString> path, bool confirmReplace)
{
    custom("QFileDialog", [this, path, confirmReplace](QWidget *modal) {
        auto *dialog = static_cast<QFileDialog *>(modal);
        if (!path) {
            QTest::keyClick(focusOf(dialog), Qt::Key_Escape);
            return;
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(*path);
        // The question opens inside the Return key below, so its answer must be queued before that
        // key is sent.
        if (dialog->acceptMode() == QFileDialog::AcceptSave && QFileInfo::exists(*path)) {
            custom("QMessageBox", [confirmReplace](QWidget *question) {
                auto *box = static_cast<QMessageBox *>(question);
                click(box->button(confirmReplace ? QMessageBox::Yes : QMessageBox::No));
            });
        }
        QTest::keyClick(name, Qt::Key_Return);
        // After No the file dialog stays open and would keep its modal loop running, so it is
        // rejected here.
        if (!confirmReplace && dialog->isVisible())
            dialog->reject();
    });
}

void Answers::kindChooser(Kind kind)
{
    custom("editor::frmRTFoTXT", [kind](QWidget *dialog) {
        const auto weiter = [dialog] {
            click(dialog->findChild<QAbstractButton *>(QStringLiteral("cmdWeiter")));
        };
        const auto txt = [dialog] {
            click(dialog->findChild<QRadioButton *>(QStringLiteral("optTXT")));
        };
        switch (kind) {
        // Needs no click on an option, since the chooser opens with RTF selected whatever kind was
        // set before.
        case Kind::Rtf:
            weiter();
            break;
        case Kind::Txt:
            txt();
            weiter();
            break;
        case Kind::Cancel:
            click(dialog->findChild<QAbstractButton *>(QStringLiteral("cmdAbbrechen")));
            break;
        case Kind::Escape:
            QTest::keyClick(focusOf(dialog), Qt::Key_Escape);
            break;
        case Kind::CloseBox:
            dialog->close();
            break;
        case Kind::F1ThenTxt:
            QTest::keyClick(focusOf(dialog), Qt::Key_F1, Qt::ShiftModifier);
            txt();
            weiter();
            break;
        }
    });
}

void Answers::inputBox(std::optional<QString> name)
{
    custom("QInputDialog", [name](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        if (!name) {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        edit->setText(*name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

void Answers::messageBox(MessageBoxSeen *seen)
{
    custom("QMessageBox", [seen](QWidget *modal) {
        auto *box = static_cast<QMessageBox *>(modal);
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            // Without an override cursor the field keeps its default, the arrow.
            if (const QCursor *pointer = QApplication::overrideCursor())
                seen->pointer = pointer->shape();
        }
        click(box->button(QMessageBox::Ok));
    });
}

bool themaHinzufuegen(frmHaupt *window, const QString &name, const QString &body, bool listed)
{
    bool closed = false;
    Answers answers;
    // The base class name covers both topic dialogs. TextRTFDatei exists only in the RTF one, so
    // finding it decides where the body is typed.
    answers.custom("QDialog", [&](QWidget *dialog) {
        typeText(child<QLineEdit>(dialog, "TextName"), name);
        if (auto *path = child<QLineEdit>(dialog, "TextRTFDatei"))
            typeText(path, body);
        else
            typeText(child<QWidget>(dialog, "TextThema"), body);
        auto *check = child<QAbstractButton>(dialog, "Check");
        if (check->isChecked() != listed)
            click(check);
        click(child<QAbstractButton>(dialog, "cmdThemahinzufügen"));
        closed = !dialog->isVisible();
        // A dialog that refuses the input stays open. Closing it lets pressKey return, and the
        // flow reports false.
        if (!closed)
            dialog->close();
    });
    pressKey(window, Qt::Key_F6);
    return answers.allAnswered() && closed;
}

void themaLoeschen(frmHaupt *window, int line)
{
    auto *view = child<QPlainTextEdit>(window, "RichTextBox");
    QTextCursor cursor(view->document()->findBlockByNumber(line - 1));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    pressKey(window, Qt::Key_F7);
}

void themaLoeschen(frmHaupt *window, const QString &selection)
{
    auto *view = child<QPlainTextEdit>(window, "RichTextBox");
    // The search runs forward from the cursor, so starting at the top finds the first occurrence,
    // and a hit becomes the selection that F7 works on.
    view->moveCursor(QTextCursor::Start);
    if (!view->find(selection))
        qWarning("selection %s not in the view", qPrintable(selection));
    pressKey(window, Qt::Key_F7);
}

// Expects all three dialogs, so a flow that ends before the input box returns false.
bool neu(frmHaupt *window, const QString &path, Answers::Kind kind, std::optional<QString> name)
{
    Answers answers;
    answers.fileDialog(path);
    answers.kindChooser(kind);
    answers.inputBox(name);
    pressKey(window, Qt::Key_F3);
    return answers.allAnswered();
}

bool oeffnen(frmHaupt *window, const QString &path)
{
    Answers answers;
    answers.fileDialog(path);
    pressKey(window, Qt::Key_F4);
    return answers.allAnswered();
}

} // namespace editortest
