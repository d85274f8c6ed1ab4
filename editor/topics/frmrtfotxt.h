#pragma once

#include "helpformat/helpproject.h"

#include <QDialog>

class QRadioButton;

// The kind chooser of Neu: decides whether the new project is an RTF or a TXT help. Its only
// effect is the value of Hilfeart, which it changes only when left with Weiter.
class frmRTFoTXT : public QDialog
{
    Q_OBJECT

public:
    explicit frmRTFoTXT(project::Hilfeart &hilfeart);

    // Shows a fresh chooser modally, without owner.
    static void zeigen(project::Hilfeart &hilfeart);

private:
    void cmdWeiter_Click();

    project::Hilfeart &m_hilfeart;
    QRadioButton *m_optTXT = nullptr;
};
