#include "localchannel.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace helpviewer {

namespace {

// A name without a folder lies in the temporary folder, as Qt's local sockets place it.
QByteArray socketPath(const QString &name)
{
    const QString path = QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name);
    return QFile::encodeName(path);
}

std::optional<sockaddr_un> socketAddress(const QByteArray &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    std::copy(path.begin(), path.end(), address.sun_path);
    return address;
}

int remainingMs(const QDeadlineTimer &deadline)
{
    return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, 60000));
}

// Waits until the socket is ready for the events or the deadline has passed.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd watched {fd, events, 0};
        const int ready = ::poll(&watched, 1, remainingMs(deadline));
        if (ready > 0)
            return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

bool connectBefore(int fd, const sockaddr_un &address, const QDeadlineTimer &deadline)
{
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            return true;
        if (errno == EINPROGRESS)
            return waitFor(fd, POLLOUT, deadline);
        // A full queue of waiting connections: the listener is busy, not gone.
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

bool sendAllBefore(int fd, QByteArrayView bytes, const QDeadlineTimer &deadline)
{
    while (!bytes.isEmpty()) {
        const ssize_t sent
            = ::send(fd, bytes.data(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes = bytes.sliced(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && errno == EAGAIN) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

struct LocalConnection::Private
{
    explicit Private(int fd)
        : socket(fd)
    { }

    Descriptor socket;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray pending;
    bool closed = false;
};

LocalConnection::LocalConnection(std::unique_ptr<Private> state, qsizetype readLimit)
    : d(std::move(state))
{
    d->notifier = std::make_unique<QSocketNotifier>(d->socket.get(), QSocketNotifier::Read);
    connect(d->notifier.get(), &QSocketNotifier::activated, this, [this, readLimit] {
        char buffer[4096];
        const qsizetype room = std::min<qsizetype>(sizeof buffer, readLimit - d->pending.size());
        if (room <= 0) {
            // Held until read: the other side waits with the rest.
            d->notifier->setEnabled(false);
            return;
        }
        const ssize_t received = ::recv(d->socket.get(), buffer, static_cast<size_t>(room), 0);
        if (received > 0) {
            d->pending.append(buffer, received);
            emit readyRead();
        } else if (received == 0 || (errno != EAGAIN && errno != EINTR)) {
            drop();
            emit disconnected();
        }
    });
}

LocalConnection::~LocalConnection() = default;

QByteArray LocalConnection::read(qsizetype maxSize)
{
    const QByteArray taken = d->pending.first(std::min(maxSize, d->pending.size()));
    d->pending.remove(0, taken.size());
    if (!d->closed)
        d->notifier->setEnabled(true);
    return taken;
}

bool LocalConnection::isOpen() const
{
    return !d->closed;
}

void LocalConnection::answerAndClose(QByteArrayView answer)
{
    if (!d->closed)
        sendAllBefore(d->socket.get(), answer, QDeadlineTimer(0));
    drop();
}

void LocalConnection::drop()
{
    if (d->closed)
        return;
    d->closed = true;
    d->notifier->setEnabled(false);
    ::close(d->socket.release());
    deleteLater();
}

struct LocalListener::Private
{
    qsizetype readLimit = 0;
    std::optional<Descriptor> socket;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray path;
};

LocalListener::LocalListener(qsizetype readLimit, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->readLimit = readLimit;
}

LocalListener::~LocalListener()
{
    if (d->socket)
        ::unlink(d->path.constData());
}

bool LocalListener::listen(const QString &name, int backlog)
{
    const QByteArray path = socketPath(name);
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address || d->socket)
        return false;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return false;
    const auto bind = [&] {
        return ::bind(socket.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof *address)
            == 0;
    };
    if (!bind()) {
        if (errno != EADDRINUSE)
            return false;
        ::unlink(path.constData());
        if (!bind())
            return false;
    }
    // Nobody can connect before listen(): the user alone may by then.
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), backlog) != 0) {
        ::unlink(path.constData());
        return false;
    }
    d->path = path;
    d->socket.emplace(socket.release());
    d->notifier = std::make_unique<QSocketNotifier>(d->socket->get(), QSocketNotifier::Read);
    connect(d->notifier.get(), &QSocketNotifier::activated, this, [this] {
        for (;;) {
            const int accepted
                = ::accept4(d->socket->get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (accepted < 0)
                return;
            auto state = std::make_unique<LocalConnection::Private>(accepted);
            emit newConnection(new LocalConnection(std::move(state), d->readLimit));
        }
    });
    return true;
}

bool LocalListener::isListening() const
{
    return d->socket.has_value();
}

QByteArray exchangeWithListener(const QString &name, QByteArrayView message, qsizetype answerSize,
                                QDeadlineTimer deadline)
{
    const std::optional<sockaddr_un> address = socketAddress(socketPath(name));
    if (!address)
        return {};
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0 || !connectBefore(socket.get(), *address, deadline)
        || !sendAllBefore(socket.get(), message, deadline))
        return {};
    QByteArray answer(answerSize, Qt::Uninitialized);
    qsizetype received = 0;
    while (received < answerSize) {
        const ssize_t got = ::recv(socket.get(), answer.data() + received,
                                   static_cast<size_t>(answerSize - received), 0);
        if (got > 0)
            received += got;
        else if (got == 0)
            return {};
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN || !waitFor(socket.get(), POLLIN, deadline))
            return {};
    }
    return answer;
}

} // namespace helpviewer
