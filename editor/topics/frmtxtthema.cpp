/*
 * Supplies the TXT body of the topic dialog: a text field whose content ThemaDialog fetches
 * through the koerper functions when the user adds the topic. An event filter on that field takes
 * the Enter keys before the field sees them, so that they can reach the default button.
 */
#include "frmtxtthema.h"

#include "common/qt/layoutfonts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace editor {

frmTXTThema::frmTXTThema(Projektansicht &ansicht)
    : ThemaDialog(ansicht, helpformat::txtHelp)
{
    setObjectName(QStringLiteral("frmTXTThema"));
    setWindowTitle(QStringLiteral("TXT-Thema hinzufügen"));
    common::makeFixedTopLevel(this, common::sizeFromTwips(8055, 5055));

    gemeinsameSteuerelemente({7575, 3960, 4440, 3495, 4320});
    common::place<QLabel>(this, "lblTexteingeben", {240, 960, 7575, 255},
                          QStringLiteral("Geben Sie hier den Text ein:"));
    TextThema = common::place<QPlainTextEdit>(this, "TextThema", {240, 1200, 7575, 2565});
    TextThema->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextThema->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextThema->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character into the text.
    TextThema->setTabChangesFocus(true);
    TextThema->installEventFilter(this);

    setTabOrder(cmdAbbrechen, cmdThemahinzufuegen);
    setTabOrder(cmdThemahinzufuegen, Check);
    setTabOrder(Check, TextName);
    setTabOrder(TextName, TextThema);
    cmdAbbrechen->setFocus();
    common::fitLayoutTexts(this);
    // Placed where the system places a new window, not centred.
}

bool frmTXTThema::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TextThema && event->type() == QEvent::KeyPress) {
        const auto *taste = static_cast<QKeyEvent *>(event);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            // The modifiers are a set of bits and only Ctrl is tested, so Ctrl+Shift+Enter breaks
            // the line too.
            if (taste->modifiers() & Qt::ControlModifier)
                TextThema->insertPlainText(QStringLiteral("\n"));
            else
                cmdThemahinzufuegen->click();
            // Reports the key as handled; otherwise the field would also act on it after the
            // button was clicked or the break inserted.
            return true;
        }
    }
    return ThemaDialog::eventFilter(watched, event);
}

bool frmTXTThema::koerperLeer() const
{
    return TextThema->document()->isEmpty();
}

editor::TextBytes frmTXTThema::koerperBytes() const
{
    // toRawText() separates paragraphs with U+2029, where toPlainText() would give "\n" and turn
    // no-break spaces into plain ones.
    return editor::lineBytesFromText(TextThema->document()->toRawText());
}

QString frmTXTThema::koerperHilfethema() const
{
    return QStringLiteral("Keinen Text");
}

QWidget *frmTXTThema::fokusNachKoerperfehler() const
{
    return TextThema;
}

} // namespace editor
