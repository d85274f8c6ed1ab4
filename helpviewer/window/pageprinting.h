#pragma once

class QPagedPaintDevice;
class QTextDocument;

namespace helpviewer {

class FittedPictures;

// Prints the page as the text view prints a document (2 cm margins, the page numbers, the
// printer's page range), but no heading ends a printed page with its paragraph on the next:
// such a heading starts the next page, and only while it is printed. The pictures are laid out
// by the handler that shows them.
void printPage(QTextDocument &page, QPagedPaintDevice &printer, FittedPictures &pictures);

} // namespace helpviewer
