#pragma once

#include <QIcon>

namespace helpviewer {

// The viewer's own symbols for its window and its tool bar, drawn in code at whatever size and
// density they are shown. Qt's standard icons would serve too, but each is read from three
// PNG files of up to 128 pixels, which made reading them a fifth of the viewer's start.
enum class Symbol {
    Help,
    Back,
    Forward,
    Contents,
    Index,
    Copy,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Print,
    SidePane,
    MoreCommands, // the tool bar's button for commands that do not fit
    ClearField,
};

QIcon symbolIcon(Symbol symbol);

} // namespace helpviewer
