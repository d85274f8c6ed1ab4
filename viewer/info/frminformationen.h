#pragma once

#include <QDialog>

class QLabel;

// Shows the fourteen attributes of the object last double-clicked in a category window. It
// knows nothing of the object but what Start::AktuellesObjekt holds when it is opened.
class frmInformationen : public QDialog
{
    Q_OBJECT

public:
    // Creates the dialog and runs its load step.
    frmInformationen();

    // Opens the dialog modally, without owner, and returns once it has been closed; closing
    // destroys it.
    static void zeigen();

private:
    void laden();
    void zeilenAnlegen();
    void wertschriftEinpassen();

    QList<QLabel *> m_beschriftungen;
    QList<QLabel *> m_wertfelder;
};
