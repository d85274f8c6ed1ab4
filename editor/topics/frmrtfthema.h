#pragma once

#include "editor/topics/themadialog.h"

namespace editor {

// Adds a topic to an RTF help: its body is the path of the RTF file that holds its text.
class frmRTFThema : public ThemaDialog
{
    Q_OBJECT

public:
    explicit frmRTFThema(Projektansicht &ansicht);

private:
    bool koerperLeer() const override;
    editor::TextBytes koerperBytes() const override;
    QString koerperHilfethema() const override;
    QWidget *fokusNachKoerperfehler() const override;

    void cmdRTFDateiwaehlen_Click();

    QLineEdit *TextRTFDatei = nullptr;
    QPushButton *cmdRTFDateiwaehlen = nullptr;
};

} // namespace editor
