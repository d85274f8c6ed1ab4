#pragma once

// Destinations: groups whose content is something other than the running text.

#include <QByteArrayView>

namespace helpviewer {

// Groups whose content is not text of the topic. Any group opened with \* is skipped too.
bool isSkippedDestination(QByteArrayView word);

// Groups opened with \* that this reader understands; other such groups are left out.
bool isKnownStarredDestination(QByteArrayView word);

} // namespace helpviewer
