#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace editor {

// A dialog that waits for the user shows the normal pointer, also while the command that shows
// it holds the hourglass; the hourglass comes back when the dialog is gone.
class NormalPointer
{
public:
    NormalPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
    ~NormalPointer() { QGuiApplication::restoreOverrideCursor(); }
    NormalPointer(const NormalPointer &) = delete;
    NormalPointer &operator=(const NormalPointer &) = delete;
};

} // namespace editor
