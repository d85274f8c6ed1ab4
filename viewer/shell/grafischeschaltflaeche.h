#pragma once

#include <QPushButton>

namespace viewer {

// A command button that shows a picture with its caption beneath, the caption broken into lines
// at blanks where it is wider than the button.
class GrafischeSchaltflaeche : public QPushButton
{
    Q_OBJECT

public:
    // rechteck is in twips. The picture is a resource; its plain file gives its size, its
    // double-size version serves screens with twice the pixel density.
    GrafischeSchaltflaeche(const QString &name, const QString &beschriftung,
                           const QString &bildpfad, const QString &tooltip, const QRect &rechteck,
                           QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect beschriftungsrechteck() const;
};

} // namespace viewer
