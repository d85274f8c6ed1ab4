/*
 * Turns a Qt help request into the plain C++ viewer call, with its strings as UTF-8; the
 * application object must exist, because it supplies the folder.
 */
#include "help.h"

#include "common/helpcall.h"

#include <QCoreApplication>
#include <QDir>

namespace common {

bool openHelpTopic(const QString &helpFileName, const QString &topic)
{
    const QString programDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    const HelpViewerCall call = nativeHelpViewerCall(
        programDir.toStdString(), helpFileName.toStdString(), topic.toStdString());
    return startHelpViewer(call);
}

} // namespace common
