#pragma once

#include "helpviewer/print/topicprinting.h"

#include <QLibrary>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace helpviewer {

// The printing module, opened when the first topic is printed.
class PrintModule
{
public:
    // The module in the viewer's own folder, never looked for along a search path.
    static QString besideProgram();

    explicit PrintModule(const QString &path = besideProgram());

    QString path() const { return m_library.fileName(); }

    // Asks for a printer and prints. Failed with an empty outputFile also where the module
    // cannot be opened; loadError() then says why.
    PrintOutcome print(QWidget *parent, const QString &documentName,
                       const std::function<void(QPagedPaintDevice *)> &writePages,
                       QString *outputFile);
    QString loadError() const { return m_loadError; }

private:
    PrintTopic entry();

    QLibrary m_library;
    PrintTopic m_entry = nullptr;
    QString m_loadError;
};

} // namespace helpviewer
