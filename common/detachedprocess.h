#pragma once

#include <string>
#include <vector>

namespace common {

// Starting another program without a shell, without a search of the PATH and without waiting
// for it. Both return whether the program could be started at all.

#ifdef _WIN32
// CreateProcess with program as the application name and commandLine passed unchanged, in a
// normal, activated window. Both strings are UTF-8.
bool startDetachedWithCommandLine(const std::string &program, const std::string &commandLine);
#else
// Executes program (a full path) with exactly these arguments. The child is re-parented at once,
// so no zombie is left behind however long it runs.
bool startDetached(const std::string &program, const std::vector<std::string> &arguments);
#endif

} // namespace common
