#pragma once

#include <QWidget>

namespace viewer {

// A separator line between two points of its window, one pixel thin, in the default text
// colour. It takes no mouse input; what lies outside the window is not drawn.
class Linie : public QWidget
{
    Q_OBJECT

public:
    Linie(QPoint von, QPoint bis, QWidget *fenster);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_von;
    QPoint m_bis;
};

} // namespace viewer
