/*
 * Shows a FileFault as a modal box and returns only once the user has closed it.
 */
#include "filefaultbox.h"

#include "common/qt/waitcursor.h"

#include <QMessageBox>

namespace editor {

void showFileFault(const FileFault &fault)
{
    const common::NormalPointer zeiger;
    QMessageBox box(QMessageBox::Critical, fault.title, fault.text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("Dateifehler"));
    box.exec();
}

} // namespace editor
