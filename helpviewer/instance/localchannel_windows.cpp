#include "localchannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <algorithm>
#include <vector>
#include <windows.h>

namespace helpviewer {

namespace {

int remainingMs(const QDeadlineTimer &deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

// The user a process token belongs to, as the bytes of its TOKEN_USER; empty when unknown.
std::vector<BYTE> tokenUser(HANDLE token)
{
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size))
        return {};
    return user;
}

std::vector<BYTE> processUser(HANDLE process)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    std::vector<BYTE> user = tokenUser(token);
    ::CloseHandle(token);
    return user;
}

// Whether the process runs as this user. A process of another user that cannot even be
// looked at is not this user's.
bool processIsThisUser(ULONG processId)
{
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    const std::vector<BYTE> theirs = processUser(process);
    ::CloseHandle(process);
    const std::vector<BYTE> ours = processUser(::GetCurrentProcess());
    if (theirs.empty() || ours.empty())
        return false;
    return ::EqualSid(reinterpret_cast<const TOKEN_USER *>(theirs.data())->User.Sid,
                      reinterpret_cast<const TOKEN_USER *>(ours.data())->User.Sid)
        != FALSE;
}

HANDLE pipeOf(const QLocalSocket &socket)
{
    return reinterpret_cast<HANDLE>(socket.socketDescriptor());
}

bool serverIsThisUser(const QLocalSocket &socket)
{
    ULONG server = 0;
    return ::GetNamedPipeServerProcessId(pipeOf(socket), &server) && processIsThisUser(server);
}

bool clientIsThisUser(const QLocalSocket &socket)
{
    ULONG client = 0;
    return ::GetNamedPipeClientProcessId(pipeOf(socket), &client) && processIsThisUser(client);
}

} // namespace

struct LocalConnection::Private
{
    QLocalSocket *socket = nullptr; // owned by the connection
};

LocalConnection::LocalConnection(std::unique_ptr<Private> state, qsizetype readLimit,
                                 QObject *parent)
    : QObject(parent)
    , d(std::move(state))
{
    d->socket->setParent(this);
    d->socket->setReadBufferSize(readLimit);
    connect(d->socket, &QLocalSocket::readyRead, this, &LocalConnection::readyRead);
    connect(d->socket, &QLocalSocket::disconnected, this, [this] {
        emit disconnected();
        deleteLater();
    });
}

LocalConnection::~LocalConnection() = default;

QByteArray LocalConnection::read(qsizetype maxSize)
{
    return d->socket->read(maxSize);
}

bool LocalConnection::isOpen() const
{
    return d->socket->state() == QLocalSocket::ConnectedState;
}

bool LocalConnection::answerAndClose(QByteArrayView answer)
{
    // A client that gave up waiting has closed the pipe: the write fails.
    const bool delivered = isOpen()
        && d->socket->write(answer.data(), answer.size()) == answer.size()
        && (d->socket->bytesToWrite() == 0 || d->socket->waitForBytesWritten(1000));
    d->socket->disconnectFromServer();
    return delivered;
}

void LocalConnection::drop()
{
    d->socket->abort();
    deleteLater();
}

struct LocalListener::Private
{
    qsizetype readLimit = 0;
    QLocalServer *server = nullptr;
};

LocalListener::LocalListener(qsizetype readLimit, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->readLimit = readLimit;
}

LocalListener::~LocalListener() = default;

bool LocalListener::listen(const QString &name, int backlog)
{
    if (d->server)
        return false;
    d->server = new QLocalServer(this);
    d->server->setSocketOptions(QLocalServer::UserAccessOption);
    d->server->setMaxPendingConnections(backlog);
    connect(d->server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = d->server->nextPendingConnection()) {
            if (!clientIsThisUser(*socket)) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            auto state = std::make_unique<LocalConnection::Private>();
            state->socket = socket;
            emit newConnection(new LocalConnection(std::move(state), d->readLimit, this));
        }
    });
    return d->server->listen(name);
}

bool LocalListener::isListening() const
{
    return d->server && d->server->isListening();
}

Exchange exchangeWithListener(const QString &name, QByteArrayView message, qsizetype answerSize,
                              QDeadlineTimer deadline)
{
    const Exchange noAnswer {Exchange::Outcome::NoAnswer, {}};
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(remainingMs(deadline))) {
        if (socket.error() == QLocalSocket::ServerNotFoundError)
            return {Exchange::Outcome::NoListener, {}};
        return noAnswer;
    }
    // Before a byte is sent: another user may have made a pipe of this name first.
    if (!serverIsThisUser(socket))
        return noAnswer;
    socket.write(message.data(), message.size());
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return noAnswer;
    }
    QByteArray answer;
    while (answer.size() < answerSize) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMs(deadline)))
            return noAnswer;
        answer += socket.read(answerSize - answer.size());
    }
    return {Exchange::Outcome::Answered, answer};
}

// Creating a pipe of a name that exists adds an instance of it instead of failing: two viewers
// started at once decide one after the other. The lock lies in the user's own temporary folder.
struct StartLock::Private
{
    QLockFile file;
};

StartLock::StartLock(const QString &name)
    : d(std::make_unique<Private>(QDir(QDir::tempPath()).filePath(name + QStringLiteral(".lock"))))
{ }

StartLock::~StartLock() = default;

bool StartLock::tryLock(int waitMs)
{
    return d->file.tryLock(waitMs);
}

} // namespace helpviewer
