#pragma once

#include <QLabel>

// A picture box: one bitmap in a sunken border of two pixels, sized to the bitmap. Only a
// double-click with the left button means something to it.
class Bildfeld : public QLabel
{
    Q_OBJECT

public:
    Bildfeld(const QString &bildpfad, QWidget *parent);

signals:
    void doppelgeklickt();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
