#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

namespace common {

// Layouts are measured in twips: 15 twips to a pixel at the usual 96 dpi.
constexpr int twipsPerPixel = 15;
constexpr int pixelsFromTwips(int twips)
{
    return (twips + (twips >= 0 ? twipsPerPixel / 2 : -twipsPerPixel / 2)) / twipsPerPixel;
}
constexpr QSize sizeFromTwips(int width, int height)
{
    return {pixelsFromTwips(width), pixelsFromTwips(height)};
}
constexpr QRect rectFromTwips(int left, int top, int width, int height)
{
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

// A top-level window with a fixed single border and a close box, no maximize button and, unless
// asked for, no minimize button, whose client area has exactly this size.
void makeFixedTopLevel(QWidget *window, QSize clientArea, bool withMinimizeButton = false);

// Puts the window in the centre of the screen it is on (the primary screen before it is shown).
void centreOnScreen(QWidget *window);

// Each window exists at most once, as a top-level window without owner, created when first
// shown and deleted when closed. Returns the open window with this object name, or nullptr.
QWidget *findOpenWindow(const QString &objectName);

// Shows the open window of this name in front, or creates it with create(), marks it to be
// deleted on close, centres and shows it modeless. Returns the shown window.
QWidget *showSingleWindow(const QString &objectName, const std::function<QWidget *()> &create);

} // namespace common
