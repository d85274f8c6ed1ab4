#pragma once

#include <QWidget>

namespace viewer {

struct Kategorietafel;

// A category window: the fixed board of one faction group's objects in one category. A
// double-click on a picture opens the information dialog with that picture's catalogue entry;
// nothing else in the window reacts to the mouse.
class Kategoriefenster : public QWidget
{
    Q_OBJECT

public:
    explicit Kategoriefenster(const Kategorietafel &tafel);

    // Shows the window of this form name, or brings it to the front if it is open already.
    static QWidget *zeigen(const QString &fenster);

private:
    void linienAnlegen();
    void bilderAnlegen();
    void bildDoppelgeklickt(const QString &bild);

    const Kategorietafel &m_tafel;
};

} // namespace viewer
