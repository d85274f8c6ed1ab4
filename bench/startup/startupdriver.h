#pragma once

// Starts a program with the start-up probe preloaded and measures the time from the start of
// the process to its first window shown, the processor time it took up to then (user and
// system, all its threads) and its peak memory.

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Program
{
    std::string label;
    std::string windowName; // objectName of the window that counts; empty: the first one
    std::string path;
    std::vector<std::string> arguments;
};

struct StartupSample
{
    double milliseconds = 0;
    // Less moved by other programs on a busy machine than the time: waiting for a core is not
    // counted, though the caches shared with them still count.
    double processorMilliseconds = 0;
    long peakKibibytes = 0;
};

// nullopt when the program ended without showing the window.
std::optional<StartupSample> measureStartup(const Program &program, const std::string &probe);

} // namespace bench
