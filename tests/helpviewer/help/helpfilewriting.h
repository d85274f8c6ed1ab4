#pragma once

#include <QByteArray>
#include <QString>

namespace helptest {

// Writes bytes to path; ends the test program when that fails, as nothing after could hold.
void writeHelpFile(const QString &path, const QByteArray &bytes);

} // namespace helptest
