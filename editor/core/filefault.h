#pragma once

#include <QString>

namespace editor {

// What the user is told when a file could not be read or written: one German sentence pair that
// names the file and the reason.
struct FileFault
{
    QString title;
    QString text;
};

} // namespace editor
