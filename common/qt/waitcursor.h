#pragma once

#include <QApplication>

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

} // namespace common
