#pragma once

#include "editor/topics/themadialog.h"

class QPlainTextEdit;

namespace editor {

// Adds a topic to a TXT help: its body is the text typed into the dialog. Enter presses the
// default button everywhere in the dialog; Ctrl+Enter types a line break into the text.
class frmTXTThema : public ThemaDialog
{
    Q_OBJECT

public:
    explicit frmTXTThema(Projektansicht &ansicht);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool koerperLeer() const override;
    editor::TextBytes koerperBytes() const override;
    QString koerperHilfethema() const override;
    QWidget *fokusNachKoerperfehler() const override;

    QPlainTextEdit *TextThema = nullptr;
};

} // namespace editor
