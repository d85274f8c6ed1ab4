#pragma once

// Starts a program with the start-up probe preloaded and measures the time from the start of
// the process to its first window shown, and the process's peak memory up to then.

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
    long peakKibibytes = 0;
};

// nullopt when the program ended without showing the window.
std::optional<StartupSample> measureStartup(const Program &program, const std::string &probe);

} // namespace bench
