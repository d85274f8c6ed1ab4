/*
 * Starts a program with a probe library preloaded and measures the time until its window is shown.
 * The probe gets a pipe's descriptor and the window's name through the environment, and the parent
 * waits for a time stamp on that pipe. Whether or not the stamp arrives, a started child is waited
 * for, which also yields its processor time and peak memory.
 */
#include "startupdriver.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace bench {

namespace {

// The start is subtracted from a stamp received from another process, so both must come from the
// same system-wide clock.
std::int64_t monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t {now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::vector<std::string> probeEnvironment(const Program &program, const std::string &probe, int fd)
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        // Inherited values are dropped so that each variable appears once, with the value set
        // below.
        if (!variable.starts_with("LD_PRELOAD=") && !variable.starts_with("QT_QPA_PLATFORM=")
            && !variable.starts_with("KORDEX_STARTUP_PROBE_"))
            environment.push_back(variable);
    }
    environment.push_back("LD_PRELOAD=" + probe);
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("KORDEX_STARTUP_PROBE_FD=" + std::to_string(fd));
    environment.push_back("KORDEX_STARTUP_PROBE_WINDOW=" + program.windowName);
    return environment;
}

// The pointers lead into the given strings, which must outlive the spawn unchanged; the closing
// nullptr marks the end of the array.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (auto &text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A program that never shows the window counts as failed after this long.
constexpr int markerTimeoutMilliseconds = 30'000;

// Collects the stamp's eight raw bytes, which may arrive in pieces. The timeout applies to each
// wait, not to the whole read.
bool readMarker(int fd, std::int64_t &marker)
{
    auto *bytes = reinterpret_cast<char *>(&marker);
    std::size_t got = 0;
    while (got < sizeof marker) {
        pollfd waiting {fd, POLLIN, 0};
        if (poll(&waiting, 1, markerTimeoutMilliseconds) == 0)
            return false;
        const auto n = read(fd, bytes + got, sizeof marker - got);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means that all write ends are closed: the program ended without sending a complete
        // stamp.
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<StartupSample> measureStartup(const Program &program, const std::string &probe)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    // Only the write end is handed on; the dup without O_CLOEXEC survives the exec.
    const int childFd = fcntl(fds[1], F_DUPFD, 100);
    auto environment = probeEnvironment(program, probe, childFd);
    std::vector<std::string> argv {program.path};
    argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
    auto argvPointers = pointersTo(argv);
    auto environmentPointers = pointersTo(environment);

    // Qt's notes on stderr would drown the table; a program that fails is run by hand.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // Taken right before the spawn, so preparing arguments and environment is not counted.
    const auto start = monotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.path.c_str(), &actions, nullptr,
                                    argvPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close both of its write ends, or a child that dies early would never give
    // end of file and the wait would last until the timeout.
    close(childFd);
    close(fds[1]);
    std::int64_t shown = 0;
    const bool marked = spawned == 0 && readMarker(fds[0], shown);
    close(fds[0]);
    if (spawned != 0)
        return std::nullopt;

    // Without the kill, wait4 could block on a program that keeps running. One that sent its stamp
    // is left to end by itself, and its usage covers the run up to that end.
    if (!marked)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
    if (!marked)
        return std::nullopt;
    // 1 s and 250,000 µs give 1250 ms.
    const auto milliseconds = [](const timeval &time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    // Linux reports ru_maxrss in KiB, as peakKibibytes expects.
    return StartupSample {static_cast<double>(shown - start) / 1e6,
                          milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
                          usage.ru_maxrss};
}

} // namespace bench
