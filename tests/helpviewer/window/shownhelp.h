#pragma once

// The help window as a reader meets it, for the window's tests: a help file written where the
// test says, shown on a topic in a real window that has become the active one.

#include "helpviewer/window/helpwindow.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace helpwindowtest {

// Writes bytes to path; ends the test program when that fails, as nothing after could hold.
void writeHelpFile(const QString &path, const QByteArray &bytes);

// Opens the help file on topic in a new window, shown and active.
std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QString &topic);

// Both of the above.
std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QByteArray &bytes,
                                                 const QString &topic);

} // namespace helpwindowtest
