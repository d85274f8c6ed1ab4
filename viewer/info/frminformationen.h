#pragma once

#include "viewer/catalogue/objektdaten.h"

#include <QDialog>

class QLabel;

namespace viewer {

// Shows the fourteen attributes of the object double-clicked in a category window. It knows
// nothing of the object but the record it is given.
class frmInformationen : public QDialog
{
    Q_OBJECT

public:
    // Creates the dialog and runs its load step with the object's record.
    explicit frmInformationen(const Objektdaten &objekt);

    // Opens the dialog for the object modally, without owner, and returns once it has been
    // closed; closing destroys it.
    static void zeigen(const Objektdaten &objekt);

private:
    void laden(const Objektdaten &objekt);
    void zeilenAnlegen();

    QList<QLabel *> m_wertfelder;
};

} // namespace viewer
