#pragma once

// The help window as a reader meets it, for the window's tests: a help file written where the
// test says, shown on a topic in a real window that has become the active one.

#include "helpviewer/window/helpwindow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QAbstractItemView;
class QWidget;

namespace helpwindowtest {

// Writes bytes to path; ends the test program when that fails, as nothing after could hold.
void writeHelpFile(const QString &path, const QByteArray &bytes);

// Opens the help file on topic in a new window, shown and active.
std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QString &topic);

// Both of the above.
std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QByteArray &bytes,
                                                 const QString &topic);

// The text of the shown page.
QString pageText(helpviewer::HelpWindow &window);

// The texts of a list's rows, top to bottom.
QStringList listTexts(const QAbstractItemView *list);

// Chooses "print to file" in the print dialog, with the given file, and prints.
void printToFile(QWidget *dialog, const QString &path);

} // namespace helpwindowtest
