#pragma once

// A metafile that only shows a bitmap, as WordPad and embedded objects write a pasted picture,
// and as programs put a screenshot on the clipboard: the device-independent bitmap it holds, so
// that the viewer can show the picture instead of a box.

#include <QByteArray>
#include <optional>

namespace helpviewer {

// The one bitmap the metafile draws, as a device-independent bitmap (its header, colours and
// pixels); none if the metafile is damaged, draws anything else, or more than one bitmap.
std::optional<QByteArray> metafileBitmap(const QByteArray &metafile);
// The same for an enhanced metafile.
std::optional<QByteArray> enhancedMetafileBitmap(const QByteArray &metafile);

} // namespace helpviewer
