#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace common {

// What tells one version of a file from another without reading it: the file itself (device and
// number) and its size, time of writing and time of last change, to the nanosecond where the
// system keeps them. A rewrite that keeps the size and sets the old time of writing back (as a
// copy that keeps times does) still changes the time of last change.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t written = 0; // nanoseconds
    std::int64_t changed = 0; // nanoseconds

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The identity of what path names now; empty when there is nothing there or it cannot be asked.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path &path);

enum class ReadFault {
    None,
    Missing, // nothing of that name
    NotRegular, // a folder, a FIFO, a device
    NotPermitted,
    TooLarge, // more than the largest bytes allowed
    OpenFailed, // any other failure to open, told in systemMessage
    ReadFailed, // opened, but reading broke off, told in systemMessage
};

struct RegularFileRead
{
    std::string bytes; // the whole file when fault is None
    ReadFault fault = ReadFault::None;
    std::string systemMessage; // the system's words for the fault, where it gave some
    FileIdentity identity; // of the file as it was opened, before a byte was read
};

// Reads a whole regular file of at most largest bytes. It never waits on something that is no
// regular file: the file is opened without waiting (a FIFO without writer, a device) and checked
// as it was opened, so a path that turns into a FIFO after someone looked at it cannot hold the
// reader up.
RegularFileRead readRegularFile(const std::filesystem::path &path, std::uint64_t largest);

} // namespace common
