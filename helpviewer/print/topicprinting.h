#pragma once

// What the viewer and its printing module agree on: the module's one entry, which asks for a
// printer and has the viewer write the topic onto its pages. Both are built from the same
// sources with the same Qt.

class QPagedPaintDevice;
class QString;
class QWidget;

namespace helpviewer {

enum class PrintOutcome { Printed, Cancelled, Failed };

// Writes the shown topic onto the printer's pages.
using PageWriter = void (*)(QPagedPaintDevice *printer, const void *context);

// Shows the print dialog over the parent and prints. On failure the file the dialog chose to
// print into is put in *outputFile, empty where it was a printer.
using PrintTopic = PrintOutcome (*)(QWidget *parent, const QString &documentName, PageWriter write,
                                    const void *context, QString *outputFile);

inline constexpr char printTopicSymbol[] = "pagelornPrintTopic";

} // namespace helpviewer
