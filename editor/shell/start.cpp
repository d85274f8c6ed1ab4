/*
 * Creates the main window and enters the event loop only if its checks pass; otherwise the process
 * ends with 1.
 */
#include "start.h"

#include "common/qt/waitcursor.h"
#include "editor/shell/frmhaupt.h"

#include <QApplication>

using editor::frmHaupt;

namespace editor::Start {

bool hauptfensterZeigen(const QString &programFolder)
{
    const common::WaitCursor sanduhr;
    auto *hauptfenster = new frmHaupt;
    if (!hauptfenster->laden(programFolder)) {
        delete hauptfenster;
        return false;
    }
    // Set only now, because a failed start deletes the window itself.
    hauptfenster->setAttribute(Qt::WA_DeleteOnClose);
    hauptfenster->zeigen();
    return true;
}

int Main()
{
    if (!hauptfensterZeigen(QCoreApplication::applicationDirPath()))
        return 1;
    return QApplication::exec();
}

} // namespace editor::Start
