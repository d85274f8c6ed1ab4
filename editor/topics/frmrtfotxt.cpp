/*
 * Builds the modal dialog that picks RTF or TXT for a help file, and runs it. zeigen() passes the
 * caller's kind in, shows the dialog and reads hilfeart() back however the dialog was closed.
 * Within this code only cmdWeiter_Click() changes m_hilfeart afterwards, so Abbrechen and Esc
 * leave the caller's kind alone without code of their own.
 */
#include "frmrtfotxt.h"

#include "common/qt/layoutfonts.h"
#include "common/qt/placement.h"
#include "common/qt/waitcursor.h"
#include "common/qt/windowrules.h"
#include "editor/assets/windowicon.h"
#include "editor/core/helpkey.h"

#include <QPushButton>
#include <QRadioButton>

namespace editor {

frmRTFoTXT::frmRTFoTXT(helpformat::HelpKind bisher)
    : m_hilfeart(bisher)
{
    setObjectName(QStringLiteral("frmRTFoTXT"));
    setWindowTitle(QStringLiteral("RTF- oder TXT-Hilfedatei"));
    setWindowIcon(editor::assets::windowIcon());
    common::useLayoutFont(this);
    common::makeFixedTopLevel(this, common::sizeFromTwips(3270, 2055));

    auto *optRTF = common::place<QRadioButton>(this, "optRTF", {960, 360, 1335, 255},
                                               QStringLiteral("RTF-Hilfedatei"));
    optTXT = common::place<QRadioButton>(this, "optTXT", {960, 840, 1335, 255},
                                         QStringLiteral("TXT-Hilfedatei"));
    auto *cmdWeiter = common::place<QPushButton>(this, "cmdWeiter", {360, 1440, 975, 255},
                                                 QStringLiteral("Weiter"));
    auto *cmdAbbrechen = common::place<QPushButton>(this, "cmdAbbrechen", {1920, 1440, 975, 255},
                                                    QStringLiteral("Abbrechen"));
    // RTF starts out selected whatever bisher is; bisher matters only as the value handed back
    // when the dialog is left without Weiter.
    optRTF->setChecked(true);
    cmdWeiter->setDefault(true);
    setTabOrder(optRTF, optTXT);
    setTabOrder(optTXT, cmdWeiter);
    setTabOrder(cmdWeiter, cmdAbbrechen);
    optRTF->setFocus();

    connect(cmdWeiter, &QPushButton::clicked, this, &frmRTFoTXT::cmdWeiter_Click);
    // Esc reaches the cancel button through the dialog's own handling.
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    openHelpTopicOnF1(this, QStringLiteral("Neu"));
    common::fitLayoutTexts(this);
}

helpformat::HelpKind frmRTFoTXT::zeigen(helpformat::HelpKind bisher)
{
    frmRTFoTXT dialog(bisher);
    common::centreOnScreen(&dialog);
    // The result of exec() is not needed, because hilfeart() still holds bisher unless Weiter was
    // clicked.
    dialog.exec();
    return dialog.hilfeart();
}

void frmRTFoTXT::cmdWeiter_Click()
{
    {
        // The inner block ends the wait cursor's life before accept() closes the dialog.
        const common::WaitCursor sanduhr;
        m_hilfeart = optTXT->isChecked() ? helpformat::txtHelp : helpformat::rtfHelp;
    }
    accept();
}

} // namespace editor
