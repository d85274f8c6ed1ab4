#pragma once

#include <QStringList>

// The image-format plug-ins this process has loaded (Linux: from /proc/self/maps), to check
// that showing a window reads no picture through a plug-in. An unreadable map is named in the
// list, so that a check for none fails rather than passes blindly.
QStringList loadedImagePlugins();
