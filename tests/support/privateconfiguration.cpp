/*
 * Points XDG_CONFIG_HOME at the temporary folder, which is removed along with the object.
 */
#include "privateconfiguration.h"

#include <QFile>
#include <QStandardPaths>

namespace testsupport {

PrivateConfiguration::PrivateConfiguration()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
#ifdef Q_OS_WIN
    QStandardPaths::setTestModeEnabled(true);
#endif
}

} // namespace testsupport
