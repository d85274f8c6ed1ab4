#pragma once

#include <QApplication>
#include <QCursor>

namespace common {

// The screen-wide hourglass for as long as the guard lives, so every way out of a command
// restores the normal pointer.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// A dialog that waits for the user shows the normal pointer, also while the command that shows
// it holds the hourglass; the hourglass comes back when the dialog is gone.
class NormalPointer
{
public:
    NormalPointer() { QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
    ~NormalPointer() { QApplication::restoreOverrideCursor(); }
    NormalPointer(const NormalPointer &) = delete;
    NormalPointer &operator=(const NormalPointer &) = delete;
};

} // namespace common
