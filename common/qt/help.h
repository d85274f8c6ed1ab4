#pragma once

#include <QString>

namespace common {

// Starts the help viewer beside the running program on one topic of a help file that lies
// beside it too, and does not wait. Every help request of both programs goes through here.
// The result only says whether the viewer could be started; callers go on either way.
bool openHelpTopic(const QString &helpFileName, const QString &topic);

} // namespace common
