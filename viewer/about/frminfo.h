#pragma once

#include "common/qt/aboutlinks.h"

#include <QDialog>
#include <optional>

class QLabel;

namespace viewer {

// The About dialog: title, version, rights, the publisher's address and two links, to the
// publisher's web page and to a mail to the publisher.
class frmInfo : public QDialog
{
    Q_OBJECT

public:
    // Creates the dialog and runs its load step.
    frmInfo();

    // Opens the dialog modally, without owner, and returns once it has been closed; closing
    // destroys it.
    static void zeigen();

private:
    void steuerelementeAnlegen();
    void laden();

    // The labels lbl(0) to lbl(9) share these handlers; only the two links react.
    void lbl_MouseDown(int index);
    void lbl_MouseUp(int index);
    void lbl_Click(int index);

    QList<QLabel *> lbl;
    QLabel *lblVersion = nullptr;
    std::optional<common::AboutLinks> m_verweise;
};

} // namespace viewer
