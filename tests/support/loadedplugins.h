#pragma once

#include <QByteArray>
#include <QStringList>

// The files this process has mapped whose path contains the given part (Linux: from
// /proc/self/maps), to check that a library or plug-in is loaded only when needed. An
// unreadable map is named in the list, so that a check for none fails rather than passes
// blindly.
QStringList loadedFiles(const QByteArray &pathPart);

// The image-format plug-ins this process has loaded, to check that showing a window reads no
// picture through a plug-in.
QStringList loadedImagePlugins();
