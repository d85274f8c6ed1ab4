// Stands in for the help viewer in tests: it appends how it was started to "pagelorn-calls.log"
// beside itself and ends at once. One line per start: the arguments, separated by tabs (on
// Windows the whole command line as the process received it).

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
std::string toUtf8(const wchar_t *wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::string ownFolder()
{
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    std::string utf8 = toUtf8(std::wstring(path, length).c_str());
    return utf8.substr(0, utf8.find_last_of("\\/"));
}

void appendRecord(const std::string &logPath, const std::string &record)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, logPath.c_str(), -1, nullptr, 0);
    std::wstring widePath(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, logPath.c_str(), -1, widePath.data(), size);
    HANDLE file = CreateFileW(widePath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    CloseHandle(file);
}
#else
std::string ownFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string self(path, static_cast<size_t>(length));
    return self.substr(0, self.find_last_of('/'));
}

void appendRecord(const std::string &logPath, const std::string &record)
{
    // One write with O_APPEND keeps the lines of viewers started at the same time apart.
    const int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const ssize_t written = write(fd, record.data(), record.size());
    (void)written;
    close(fd);
}
#endif

} // namespace

int main(int argc, char **argv)
{
    std::string record;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    record = toUtf8(GetCommandLineW());
#else
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            record += '\t';
        record += argv[i];
    }
#endif
    record += '\n';
    appendRecord(ownFolder() + "/pagelorn-calls.log", record);
    return 0;
}
