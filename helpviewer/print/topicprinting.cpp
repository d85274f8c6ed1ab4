#include "topicprinting.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <type_traits>

extern "C" Q_DECL_EXPORT helpviewer::PrintOutcome
pagelornPrintTopic(QWidget *parent, const QString &documentName, helpviewer::PageWriter write,
                   const void *context, QString *outputFile)
{
    using helpviewer::PrintOutcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Thema drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    write(&printer, context);
    if (printer.printerState() != QPrinter::Error)
        return PrintOutcome::Printed;
    *outputFile = printer.outputFileName();
    return PrintOutcome::Failed;
}

// The entry must keep the type the viewer looks it up as.
static_assert(std::is_same_v<decltype(&pagelornPrintTopic), helpviewer::PrintTopic>);
