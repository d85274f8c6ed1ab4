#pragma once

#include <QWidget>

namespace viewer {

struct Parteifensterangabe;

// A faction window (GDI, Nod, or what both share): one graphical button for each category the
// faction has, each opening that category's window.
class Parteifenster : public QWidget
{
    Q_OBJECT

public:
    explicit Parteifenster(const Parteifensterangabe &angabe);

    // Shows the faction window of this form name, or brings it to the front if it is open.
    static QWidget *zeigen(const QString &fenster);
};

} // namespace viewer
