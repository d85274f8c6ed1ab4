#pragma once

#include "editor/core/filefault.h"

namespace editor {

// A modal message box with the critical icon and OK, without owner; the normal mouse pointer is
// shown over it even while a command holds the hourglass.
void showFileFault(const FileFault &fault);

} // namespace editor
