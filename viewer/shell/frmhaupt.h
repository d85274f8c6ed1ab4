#pragma once

#include <QMainWindow>

class QMenu;

namespace viewer {

// The main window: the three faction buttons, the menus and their shortcuts, and the help menu
// popped up by the right mouse button over the free client area.
class frmHaupt : public QMainWindow
{
    Q_OBJECT

public:
    frmHaupt();

    static QWidget *zeigen();

private:
    void schaltflaechenAnlegen(QWidget *flaeche);
    void menuesAnlegen();
    void mausLosgelassen(Qt::MouseButton taste, const QPoint &bildschirmpunkt);

    QMenu *m_mnuHilfe = nullptr;
};

} // namespace viewer
