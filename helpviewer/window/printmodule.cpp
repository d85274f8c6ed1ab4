/*
 * Resolves the printing function from a library on first use and passes print jobs to it. A failed
 * attempt leaves m_entry null, so the next print tries again.
 */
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
    : m_library(path)
{ }

PrintTopic PrintModule::entry()
{
    if (!m_entry) {
        m_entry = reinterpret_cast<PrintTopic>(m_library.resolve(printTopicSymbol));
        m_loadError = m_entry ? QString() : m_library.errorString();
    }
    return m_entry;
}

PrintOutcome PrintModule::print(QWidget *parent, const QString &documentName,
                                const std::function<void(QPagedPaintDevice *)> &writePages,
                                QString *outputFile)
{
    // Cleared before the module is opened, so a failed load never leaves an older file name
    // behind.
    outputFile->clear();
    const PrintTopic printTopic = entry();
    if (!printTopic)
        return PrintOutcome::Failed;
    using Writer = std::function<void(QPagedPaintDevice *)>;
    // The lambda captures nothing; the std::function travels as the untyped context pointer and is
    // cast back here.
    const PageWriter write = [](QPagedPaintDevice *printer, const void *context) {
        (*static_cast<const Writer *>(context))(printer);
    };
    return printTopic(parent, documentName, write, &writePages, outputFile);
}

} // namespace helpviewer
