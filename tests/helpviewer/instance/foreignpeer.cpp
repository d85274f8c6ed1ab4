// What another local user's program can do at a viewer's names, run by the test as that user:
//   foreignpeer listen <name>     listens at the name and answers "OK\n" to every connection,
//                                 writing "received <bytes>" for each to standard output
//   foreignpeer send <name> <help file> <topic>
//                                 hands the topic over as a viewer would and writes the answer
// Plain system calls, so that it answers whatever reaches it and sends without asking who
// listens.
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

socklen_t abstractAddress(const char *name, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    const size_t length = std::strlen(name);
    if (length + 1 > sizeof address.sun_path)
        return 0;
    std::memcpy(address.sun_path + 1, name, length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// Everything the other side sends within the time, until it closes.
std::string readFor(int fd, int ms)
{
    std::string received;
    char buffer[4096];
    pollfd watched {fd, POLLIN, 0};
    while (::poll(&watched, 1, ms) > 0) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        received.append(buffer, size_t(got));
    }
    return received;
}

int listenAt(const char *name)
{
    sockaddr_un address;
    const socklen_t length = abstractAddress(name, address);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (length == 0 || server < 0
        || ::bind(server, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(server, 8) != 0) {
        std::printf("cannot listen: %s\n", std::strerror(errno));
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    for (;;) {
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0)
            continue;
        const std::string received = readFor(client, 500);
        ::send(client, "OK\n", 3, MSG_NOSIGNAL);
        ::close(client);
        std::printf("received %zu\n", received.size());
        std::fflush(stdout);
    }
}

int sendTo(const char *name, const char *helpFile, const char *topic)
{
    sockaddr_un address;
    const socklen_t length = abstractAddress(name, address);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (length == 0 || socket < 0
        || ::connect(socket, reinterpret_cast<sockaddr *>(&address), length) != 0) {
        std::printf("cannot connect: %s\n", std::strerror(errno));
        return 1;
    }
    const std::string message = std::string("PAGELORN-THEMA 1\n") + helpFile + "\n" + topic + "\n";
    ::send(socket, message.data(), message.size(), MSG_NOSIGNAL);
    std::printf("answer: %s\n", readFor(socket, 3000).c_str());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "listen" && argc == 3)
        return listenAt(argv[2]);
    if (mode == "send" && argc == 5)
        return sendTo(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: foreignpeer listen <name> | send <name> <help file> <topic>\n");
    return 2;
}
