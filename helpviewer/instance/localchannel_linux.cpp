#include "common/descriptor.h"
#include "localchannel.h"

#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace helpviewer {

namespace {

// A name in the abstract namespace: a leading NUL, then the name, and no file anywhere. The
// address's length says where the name ends.
struct AbstractAddress
{
    sockaddr_un address {};
    socklen_t length = 0;
};

std::optional<AbstractAddress> socketAddress(const QString &name)
{
    const QByteArray bytes = name.toUtf8();
    AbstractAddress abstract;
    abstract.address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || bytes.size() + 1 > qsizetype(sizeof abstract.address.sun_path))
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), abstract.address.sun_path + 1);
    abstract.length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
    return abstract;
}

// Whether the program at the other end of the connected socket runs as this user. For a
// connection a client made, the kernel gives the user that made the listening socket.
bool peerIsThisUser(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
        && peer.uid == ::getuid();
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

using common::Descriptor;

enum class Connected { Yes, NoListener, NotInTime };

Connected connectBefore(int fd, const AbstractAddress &address, const QDeadlineTimer &deadline)
{
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address.address), address.length)
            == 0)
            return Connected::Yes;
        if (errno == EINPROGRESS)
            return waitFor(fd, POLLOUT, deadline) ? Connected::Yes : Connected::NotInTime;
        if (errno == ECONNREFUSED || errno == ENOENT)
            return Connected::NoListener;
        // A full queue of waiting connections: the listener is busy, not gone.
        if (errno != EAGAIN && errno != EINTR)
            return Connected::NoListener;
        if (deadline.hasExpired())
            return Connected::NotInTime;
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

LocalConnection::LocalConnection(std::unique_ptr<Private> state, qsizetype readLimit,
                                 QObject *parent)
    : QObject(parent)
    , d(std::move(state))
{
    // A child, so that it moves to another thread with its owner; deleted before the socket
    // closes, as a member of the state.
    d->notifier = std::make_unique<QSocketNotifier>(d->socket.get(), QSocketNotifier::Read, this);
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

bool LocalConnection::answerAndClose(QByteArrayView answer)
{
    // A peer that gave up waiting has closed its end: the send fails (EPIPE) instead of
    // leaving the answer unread.
    const bool delivered = !d->closed && sendAllBefore(d->socket.get(), answer, QDeadlineTimer(0));
    drop();
    return delivered;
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
};

LocalListener::LocalListener(qsizetype readLimit, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->readLimit = readLimit;
}

// The name goes with the socket: nothing to remove, and nothing of a later listener's.
LocalListener::~LocalListener() = default;

bool LocalListener::listen(const QString &name, int backlog)
{
    const std::optional<AbstractAddress> address = socketAddress(name);
    if (!address || d->socket)
        return false;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0
        || ::bind(socket.get(), reinterpret_cast<const sockaddr *>(&address->address),
                  address->length)
            != 0
        || ::listen(socket.get(), backlog) != 0)
        return false;
    d->socket.emplace(socket.release());
    // A child, so that it moves to another thread with the listener: a name taken on one
    // thread is answered on the thread the listener is moved to.
    d->notifier = std::make_unique<QSocketNotifier>(d->socket->get(), QSocketNotifier::Read, this);
    connect(d->notifier.get(), &QSocketNotifier::activated, this, [this] {
        for (;;) {
            Descriptor accepted(
                ::accept4(d->socket->get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (accepted.get() < 0)
                return;
            // Anyone may connect to a name in the abstract namespace: only this user's
            // programs are read.
            if (!peerIsThisUser(accepted.get()))
                continue;
            auto state = std::make_unique<LocalConnection::Private>(accepted.release());
            emit newConnection(new LocalConnection(std::move(state), d->readLimit, this));
        }
    });
    return true;
}

bool LocalListener::isListening() const
{
    return d->socket.has_value();
}

Exchange exchangeWithListener(const QString &name, QByteArrayView message, qsizetype answerSize,
                              QDeadlineTimer deadline)
{
    const Exchange noAnswer {Exchange::Outcome::NoAnswer, {}};
    const std::optional<AbstractAddress> address = socketAddress(name);
    if (!address)
        return noAnswer;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return noAnswer;
    switch (connectBefore(socket.get(), *address, deadline)) {
    case Connected::NoListener:
        return {Exchange::Outcome::NoListener, {}};
    case Connected::NotInTime:
        return noAnswer;
    case Connected::Yes:
        break;
    }
    // Before a byte is sent: another user may have taken the name first.
    if (!peerIsThisUser(socket.get()) || !sendAllBefore(socket.get(), message, deadline))
        return noAnswer;
    QByteArray answer(answerSize, Qt::Uninitialized);
    qsizetype received = 0;
    while (received < answerSize) {
        const ssize_t got = ::recv(socket.get(), answer.data() + received,
                                   static_cast<size_t>(answerSize - received), 0);
        if (got > 0)
            received += got;
        else if (got == 0)
            return noAnswer;
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN || !waitFor(socket.get(), POLLIN, deadline))
            return noAnswer;
    }
    return {Exchange::Outcome::Answered, answer};
}

struct StartLock::Private
{
};

StartLock::StartLock(const QString &)
{ }

StartLock::~StartLock() = default;

bool StartLock::tryLock(int)
{
    return true;
}

} // namespace helpviewer
