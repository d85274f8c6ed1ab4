#pragma once

#include <QFrame>
#include <QIcon>

namespace viewer {

// A picture box: one bitmap in a sunken border of two pixels, sized to the bitmap. Only a
// double-click with the left button means something to it.
class Bildfeld : public QFrame
{
    Q_OBJECT

public:
    Bildfeld(const QString &bildpfad, QWidget *parent);

signals:
    void doppelgeklickt();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QIcon m_bild;
};

} // namespace viewer
