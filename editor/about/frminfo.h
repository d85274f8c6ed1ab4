#pragma once

#include "common/qt/aboutlinks.h"

#include <QDialog>
#include <optional>

class QLabel;

namespace editor {

// The editor's About dialog, shown modeless: title with version, the publisher's links and
// address, a picture, OK.
class frmInfo : public QDialog
{
    Q_OBJECT

public:
    frmInfo();

    // Shows the open dialog in front, or a new one, modeless and without owner.
    static void zeigen();

private:
    void steuerelementeAnlegen();
    void laden();

    void lbl_Click(int index);
    void lbl_MouseDown(int index);
    void lbl_MouseUp(int index);

    QLabel *Label1 = nullptr;
    QList<QLabel *> lbl; // the control array lbl, by index; 0 is unused
    std::optional<common::AboutLinks> m_verweise;
};

} // namespace editor
