/*
 * Starts another program and returns without waiting for it to end: through CreateProcessW on
 * Windows, through two forks and execv elsewhere. On POSIX a short-lived middle process forks the
 * real one and exits, and the caller reaps only that middle process. A close-on-exec pipe leads
 * from both children to the caller: an errno value on it means failure, end of file means that the
 * new program has taken over.
 */
#include "detachedprocess.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace common {

#ifdef _WIN32

namespace {

std::wstring widen(const std::string &utf8)
{
    if (utf8.empty())
        return {};
    // The source length is given, so size counts no terminating null; std::wstring keeps its own
    // behind the text.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

} // namespace

bool startDetachedWithCommandLine(const std::string &program, const std::string &commandLine)
{
    const std::wstring application = widen(program);
    std::wstring mutableCommandLine = widen(commandLine); // CreateProcessW may write into it
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(application.c_str(), mutableCommandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

#else

namespace {

// Runs in a forked child only and ends with _exit(), which skips the exit handlers and stream
// buffers copied from the caller.
void writeErrnoAndExit(int fd)
{
    const int error = errno;
    ssize_t written;
    do {
        written = write(fd, &error, sizeof error);
    } while (written < 0 && errno == EINTR);
    _exit(127);
}

} // namespace

bool startDetached(const std::string &program, const std::vector<std::string> &arguments)
{
    // Everything the child needs is prepared before fork(): after it only async-signal-safe
    // calls are allowed in a program that may run several threads.
    std::vector<std::string> storage;
    storage.reserve(arguments.size() + 1);
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    // The pointers lead into storage, which must not change from here on.
    for (auto &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The pipe reports a failed exec: it closes without data when exec succeeds.
    int execFailure[2];
    if (pipe2(execFailure, O_CLOEXEC) != 0)
        return false;

    const pid_t intermediate = fork();
    if (intermediate < 0) {
        close(execFailure[0]);
        close(execFailure[1]);
        return false;
    }
    if (intermediate == 0) {
        close(execFailure[0]);
        // A session of its own takes the new program off the caller's controlling terminal.
        setsid();
        const pid_t grandchild = fork();
        if (grandchild < 0)
            writeErrnoAndExit(execFailure[1]);
        if (grandchild == 0) {
            execv(argv[0], argv.data());
            writeErrnoAndExit(execFailure[1]);
        }
        _exit(0);
    }

    // As long as the caller held a write end itself, the read below would never reach end of file.
    close(execFailure[1]);
    int status = 0;
    while (waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    do {
        got = read(execFailure[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(execFailure[0]);
    // After a failed execv the middle process has still exited with 0; only the errno bytes, which
    // make got greater than 0, tell the failure.
    return got == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif

} // namespace common
