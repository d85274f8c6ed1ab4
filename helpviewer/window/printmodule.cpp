#include "printmodule.h"

#include <QCoreApplication>
#include <QDir>

namespace helpviewer {

QString PrintModule::besideProgram()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(PAGELORN_PRINT_MODULE_FILE));
}

PrintModule::PrintModule(const QString &path)
    : library_(path)
{ }

PrintTopic PrintModule::entry()
{
    if (!entry_) {
        entry_ = reinterpret_cast<PrintTopic>(library_.resolve(printTopicSymbol));
        loadError_ = entry_ ? QString() : library_.errorString();
    }
    return entry_;
}

PrintOutcome PrintModule::print(QWidget *parent, const QString &documentName,
                                const std::function<void(QPagedPaintDevice *)> &writePages,
                                QString *outputFile)
{
    outputFile->clear();
    const PrintTopic printTopic = entry();
    if (!printTopic)
        return PrintOutcome::Failed;
    using Writer = std::function<void(QPagedPaintDevice *)>;
    const PageWriter write = [](QPagedPaintDevice *printer, const void *context) {
        (*static_cast<const Writer *>(context))(printer);
    };
    return printTopic(parent, documentName, write, &writePages, outputFile);
}

} // namespace helpviewer
