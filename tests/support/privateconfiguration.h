#pragma once

#include <QTemporaryDir>

namespace testsupport {

// The user's own configuration stays untouched, whatever a test's windows remember: while it
// lives, the configuration folder is a temporary one of the test's own (on Windows, where it is
// the user's application data that no variable moves, Qt's test folders). Made before the
// application.
class PrivateConfiguration
{
public:
    PrivateConfiguration();

private:
    QTemporaryDir m_folder;
};

} // namespace testsupport
