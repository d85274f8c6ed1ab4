/*
 * Supplies the RTF body of the topic dialog: a field for the path of an RTF file and a button that
 * picks one. ThemaDialog runs the addition itself and calls the koerper functions here to test the
 * body, get its bytes and guide the user when it is missing. The path is neither opened nor
 * checked for existence here.
 */
#include "frmrtfthema.h"

#include "common/qt/layoutfonts.h"
#include "common/qt/waitcursor.h"
#include "editor/core/commondialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

frmRTFThema::frmRTFThema(Projektansicht &ansicht)
    : ThemaDialog(ansicht, helpformat::rtfHelp)
{
    setObjectName(QStringLiteral("frmRTFThema"));
    setWindowTitle(QStringLiteral("RTF-Thema hinzufügen"));
    common::makeFixedTopLevel(this, common::sizeFromTwips(6255, 2535));

    // Has to run before the tab order and focus lines, since it creates TextName, Check and both
    // buttons, which are null until then.
    gemeinsameSteuerelemente({5775, 1440, 1920, 2775, 3240});
    TextRTFDatei = common::place<QLineEdit>(this, "TextRTFDatei", {240, 960, 3975, 285});
    cmdRTFDateiwaehlen = common::place<QPushButton>(
        this, "cmdRTFDateiwählen", {4440, 960, 1575, 255}, QStringLiteral("RTF-Datei wählen"));
    connect(cmdRTFDateiwaehlen, &QPushButton::clicked, this,
            &frmRTFThema::cmdRTFDateiwaehlen_Click);

    setTabOrder(TextName, TextRTFDatei);
    setTabOrder(TextRTFDatei, cmdRTFDateiwaehlen);
    setTabOrder(cmdRTFDateiwaehlen, Check);
    setTabOrder(Check, cmdThemahinzufuegen);
    setTabOrder(cmdThemahinzufuegen, cmdAbbrechen);
    TextName->setFocus();
    common::fitLayoutTexts(this);
    common::centreOnScreen(this);
}

bool frmRTFThema::koerperLeer() const
{
    return TextRTFDatei->text().isEmpty();
}

editor::TextBytes frmRTFThema::koerperBytes() const
{
    return editor::lineBytesFromText(TextRTFDatei->text());
}

QString frmRTFThema::koerperHilfethema() const
{
    return QStringLiteral("Keine RTF-Datei");
}

QWidget *frmRTFThema::fokusNachKoerperfehler() const
{
    return cmdRTFDateiwaehlen;
}

void frmRTFThema::cmdRTFDateiwaehlen_Click()
{
    const common::WaitCursor sanduhr;
    const QString datei = showCommonDialog(CommonDialogMode::Open, QStringLiteral("*.rtf"));
    // showCommonDialog() returns an empty string when cancelled, so a path already in the field is
    // kept.
    if (!datei.isEmpty())
        TextRTFDatei->setText(datei);
}

} // namespace editor
