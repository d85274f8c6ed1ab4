#pragma once

#include "helpformat/helpproject.h"

#include <QDialog>

class QRadioButton;

namespace editor {

// The kind chooser of Neu: decides whether the new project is an RTF or a TXT help. Its only
// effect is the kind it returns, which differs from the one it was given only when left with
// Weiter.
class frmRTFoTXT : public QDialog
{
    Q_OBJECT

public:
    explicit frmRTFoTXT(helpformat::HelpKind bisher);

    // Shows a fresh chooser modally, without owner, and returns the kind chosen with Weiter, or
    // bisher when it was left any other way.
    static helpformat::HelpKind zeigen(helpformat::HelpKind bisher);

    // The kind given, or the one chosen once Weiter was clicked.
    helpformat::HelpKind hilfeart() const { return m_hilfeart; }

private:
    void cmdWeiter_Click();

    helpformat::HelpKind m_hilfeart;
    QRadioButton *optTXT = nullptr;
};

} // namespace editor
