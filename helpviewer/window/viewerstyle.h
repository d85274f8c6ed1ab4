#pragma once

#include <QProxyStyle>

namespace helpviewer {

// The desktop's style, with the viewer's own drawn symbols where Qt would read a picture from
// its resources: reading one loads every image-format plug-in installed, a tenth of the
// viewer's start, for a tool bar button that is rarely shown and a field's clear button.
// A list or the topic pane that has the focus shows it by a frame in the selection colour: some
// styles mark a list only by a faint rectangle round the current row, and a page without a text
// cursor not at all.
// The tool bar's lines and the tab frame are drawn in small pieces: Qt's raster engine hands
// the pixels of one long line or frame to its painting threads and waits for them, which on a
// busy machine holds up the first paint by up to a time slice per wait. A piece's few pixels
// it draws at once; the pixels come out the same (a gradient's within one step of 255).
class ViewerStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    bool drawsLinesOfPixels() const;
};

} // namespace helpviewer
