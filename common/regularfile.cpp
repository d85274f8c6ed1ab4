#include "regularfile.h"

#include <algorithm>
#include <limits>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include "common/descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace common {

namespace {

// Below what one read() hands over at most on Linux.
constexpr std::size_t largestPiece = std::size_t(1) << 30;

RegularFileRead failure(ReadFault fault, std::string systemMessage = {})
{
    RegularFileRead read;
    read.fault = fault;
    read.systemMessage = std::move(systemMessage);
    return read;
}

// Reads until the end or one byte past largest, which tells a file that is too large from one
// that just fits. readSome(buffer, size) returns the bytes read, 0 at the end, -1 on a failure
// (with the system's message set).
template<typename ReadSome>
void readToEnd(RegularFileRead &read, std::uint64_t largest, ReadSome readSome)
{
    largest = std::min<std::uint64_t>(largest, std::numeric_limits<std::size_t>::max() / 4);
    const std::uint64_t limit = largest + 1;
    std::string &bytes = read.bytes;
    // The size as opened and one byte more, so that the read that finds the end needs no more
    // room; a file that grew since is still read whole.
    bytes.resize(static_cast<std::size_t>(std::min(read.identity.size + 1, limit)));
    std::size_t filled = 0;
    while (filled < limit) {
        if (filled == bytes.size())
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(2 * filled + 1, limit)));
        const long long got
            = readSome(bytes.data() + filled, std::min(bytes.size() - filled, largestPiece));
        if (got < 0) {
            read.bytes.clear();
            read.fault = ReadFault::ReadFailed;
            return;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    if (filled > largest) {
        read.bytes.clear();
        read.fault = ReadFault::TooLarge;
    }
}

#ifdef _WIN32

std::int64_t nanoseconds(std::int64_t hundredNanoseconds)
{
    return hundredNanoseconds * 100;
}

std::int64_t nanoseconds(const FILETIME &time)
{
    return nanoseconds((std::int64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

std::optional<FileIdentity> identityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info {};
    FILE_BASIC_INFO basic {};
    if (!GetFileInformationByHandle(file, &info)
        || !GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic))
        return std::nullopt;
    FileIdentity identity;
    identity.device = info.dwVolumeSerialNumber;
    identity.file = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    identity.written = nanoseconds(info.ftLastWriteTime);
    identity.changed = nanoseconds(basic.ChangeTime.QuadPart);
    return identity;
}

std::string messageOf(DWORD error)
{
    return std::system_category().message(static_cast<int>(error));
}

ReadFault faultOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ReadFault::Missing;
    case ERROR_ACCESS_DENIED:
        return ReadFault::NotPermitted;
    default:
        return ReadFault::OpenFailed;
    }
}

#else

std::int64_t nanoseconds(const timespec &time)
{
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileIdentity identityOf(const struct stat &status)
{
    FileIdentity identity;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.file = static_cast<std::uint64_t>(status.st_ino);
    identity.size = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
    identity.written = nanoseconds(status.st_mtim);
    identity.changed = nanoseconds(status.st_ctim);
    return identity;
}

std::string messageOf(int error)
{
    return std::generic_category().message(error);
}

ReadFault faultOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ReadFault::Missing;
    case EACCES:
    case EPERM:
        return ReadFault::NotPermitted;
    case ENXIO: // a socket, or a device without its driver
        return ReadFault::NotRegular;
    default:
        return ReadFault::OpenFailed;
    }
}

#endif

} // namespace

#ifdef _WIN32

std::optional<FileIdentity> fileIdentity(const std::filesystem::path &path)
{
    // Backup semantics: a folder opens too, so that it has an identity like any other thing.
    const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FileIdentity> identity = identityOf(file);
    CloseHandle(file);
    return identity;
}

// A FIFO is no concern here: opening a file never waits. A folder is told by its status, since
// opening one fails as if it were forbidden.
RegularFileRead readRegularFile(const std::filesystem::path &path, std::uint64_t largest)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return failure(ReadFault::Missing);
    if (!error && status.type() != std::filesystem::file_type::regular)
        return failure(ReadFault::NotRegular);
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD openError = GetLastError();
        return failure(faultOf(openError), messageOf(openError));
    }
    RegularFileRead read;
    const std::optional<FileIdentity> identity = identityOf(file);
    if (GetFileType(file) != FILE_TYPE_DISK || !identity) {
        CloseHandle(file);
        return failure(ReadFault::NotRegular);
    }
    read.identity = *identity;
    readToEnd(read, largest, [&](char *buffer, std::size_t size) -> long long {
        DWORD got = 0;
        if (!ReadFile(file, buffer, static_cast<DWORD>(size), &got, nullptr)) {
            read.systemMessage = messageOf(GetLastError());
            return -1;
        }
        return got;
    });
    CloseHandle(file);
    return read;
}

#else

std::optional<FileIdentity> fileIdentity(const std::filesystem::path &path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

RegularFileRead readRegularFile(const std::filesystem::path &path, std::uint64_t largest)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever if none comes; on a
    // regular file the flag changes nothing.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const int openError = errno;
        return failure(faultOf(openError), messageOf(openError));
    }
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0) {
        const int statError = errno;
        return failure(ReadFault::OpenFailed, messageOf(statError));
    }
    if (!S_ISREG(status.st_mode))
        return failure(ReadFault::NotRegular);
    RegularFileRead read;
    read.identity = identityOf(status);
    readToEnd(read, largest, [&](char *buffer, std::size_t size) -> long long {
        for (;;) {
            const ssize_t got = ::read(file.get(), buffer, size);
            if (got >= 0)
                return got;
            if (errno != EINTR) {
                read.systemMessage = messageOf(errno);
                return -1;
            }
        }
    });
    return read;
}

#endif

} // namespace common
