#include "topicprinting.h"

#include "pdffilename.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <memory>
#include <type_traits>

namespace {

// Qt's own print dialog offers the printer's output file for "print to file"; where the printer
// has none, it makes a path of the document's name as it is, which fails for names with a
// slash. The dialog reads the file once, as it is made; a printer with an output file would
// also print to it rather than to the system's printer, so the printer gets it only while the
// dialog is made.
std::unique_ptr<QPrintDialog> dialogProposingPdf(QPrinter &printer, QWidget *parent)
{
    printer.setOutputFileName(helpviewer::proposedPdfPath(printer.docName()));
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    printer.setOutputFileName(QString());
    return dialog;
}

} // namespace

extern "C" Q_DECL_EXPORT helpviewer::PrintOutcome
pagelornPrintTopic(QWidget *parent, const QString &documentName, helpviewer::PageWriter write,
                   const void *context, QString *outputFile)
{
    using helpviewer::PrintOutcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    const auto dialog = dialogProposingPdf(printer, parent);
    dialog->setWindowTitle(QStringLiteral("Thema drucken"));
    if (dialog->exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    write(&printer, context);
    if (printer.printerState() != QPrinter::Error)
        return PrintOutcome::Printed;
    *outputFile = printer.outputFileName();
    return PrintOutcome::Failed;
}

// The entry must keep the type the viewer looks it up as.
static_assert(std::is_same_v<decltype(&pagelornPrintTopic), helpviewer::PrintTopic>);
