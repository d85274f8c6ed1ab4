#include "localchannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <algorithm>
#include <memory>
#include <string>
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

bool serverIsThisUser(HANDLE pipe)
{
    ULONG server = 0;
    return ::GetNamedPipeServerProcessId(pipe, &server) && processIsThisUser(server);
}

// How long a cancelled read or write may take to end.
constexpr DWORD cancelWaitMs = 1000;
// How long the answer to a client may take to reach it.
constexpr int answerWriteMs = 1000;

// A pipe handle whose every read and write ends by a deadline: one still pending then is
// cancelled. A peer that stops reading or answering (hung, stopped, or another user's program
// that took the name) cannot hold the viewer, and a write to a pipe whose reader never reads
// does not wait for it. The buffer and the system's record of the operation are the object's
// own, as the system may write into them until the operation has ended.
class TimedPipe
{
public:
    // Takes the handle, which must have been opened for overlapped operations.
    explicit TimedPipe(HANDLE pipe)
        : m_pipe(pipe)
        , m_event(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
    { }
    ~TimedPipe()
    {
        // Closing the pipe ends an operation that even its cancelling did not end.
        ::CloseHandle(m_pipe);
        if (m_pending)
            ::WaitForSingleObject(m_event, cancelWaitMs);
        if (m_event)
            ::CloseHandle(m_event);
    }
    TimedPipe(const TimedPipe &) = delete;
    TimedPipe &operator=(const TimedPipe &) = delete;

    HANDLE handle() const { return m_pipe; }

    bool writeAll(QByteArrayView bytes, const QDeadlineTimer &deadline)
    {
        if (!m_event)
            return false;
        m_buffer = bytes.toByteArray();
        qsizetype written = 0;
        while (written < m_buffer.size()) {
            const qint64 moved
                = finish(::WriteFile(m_pipe, m_buffer.constData() + written,
                                     DWORD(m_buffer.size() - written), nullptr, started()),
                         deadline);
            if (moved <= 0)
                return false;
            written += moved;
        }
        return true;
    }

    // Exactly size bytes, or fewer when the peer closed or the deadline passed first.
    QByteArray read(qsizetype size, const QDeadlineTimer &deadline)
    {
        QByteArray received;
        if (!m_event)
            return received;
        m_buffer.resize(size);
        while (received.size() < size) {
            const qint64 moved
                = finish(::ReadFile(m_pipe, m_buffer.data(), DWORD(size - received.size()), nullptr,
                                    started()),
                         deadline);
            if (moved <= 0)
                break;
            received.append(m_buffer.constData(), moved);
        }
        return received;
    }

private:
    OVERLAPPED *started()
    {
        m_overlapped = {};
        m_overlapped.hEvent = m_event;
        m_pending = true;
        return &m_overlapped;
    }

    // The bytes the operation just begun moved, or -1 when it failed or did not end in time.
    qint64 finish(BOOL doneAtOnce, const QDeadlineTimer &deadline)
    {
        if (!doneAtOnce && ::GetLastError() != ERROR_IO_PENDING) {
            m_pending = false;
            return -1;
        }
        if (::WaitForSingleObject(m_event, DWORD(remainingMs(deadline))) != WAIT_OBJECT_0) {
            ::CancelIoEx(m_pipe, &m_overlapped);
            if (::WaitForSingleObject(m_event, cancelWaitMs) != WAIT_OBJECT_0)
                return -1; // still pending: the destructor closes the pipe and waits once more
            m_pending = false;
            return -1;
        }
        m_pending = false;
        DWORD moved = 0;
        if (!::GetOverlappedResult(m_pipe, &m_overlapped, &moved, FALSE))
            return -1;
        return moved;
    }

    HANDLE m_pipe;
    HANDLE m_event;
    OVERLAPPED m_overlapped {};
    QByteArray m_buffer;
    bool m_pending = false;
};

// The pipe name as the listener (Qt's local server) made it.
std::wstring pipePath(const QString &name)
{
    const QString prefix = QStringLiteral("\\\\.\\pipe\\");
    return (name.startsWith(prefix) ? name : prefix + name).toStdWString();
}

struct OpenedPipe
{
    Exchange::Outcome failure = Exchange::Outcome::NoAnswer; // when not opened
    std::unique_ptr<TimedPipe> pipe;
};

// Opens the client's end of the pipe, waiting until the deadline while all its instances are
// busy. The listener may only identify this program, not act as it.
OpenedPipe openPipe(const QString &name, const QDeadlineTimer &deadline)
{
    const std::wstring path = pipePath(name);
    constexpr DWORD busyWaitMs = 50;
    for (;;) {
        const HANDLE pipe = ::CreateFileW(
            path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
            FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
        if (pipe != INVALID_HANDLE_VALUE)
            return {Exchange::Outcome::Answered, std::make_unique<TimedPipe>(pipe)};
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return {Exchange::Outcome::NoListener, nullptr};
        if (error != ERROR_PIPE_BUSY || deadline.hasExpired())
            return {};
        ::WaitNamedPipeW(path.c_str(), std::min<DWORD>(busyWaitMs, DWORD(remainingMs(deadline))));
    }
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
    // A client that gave up waiting has closed the pipe: the write fails. One that no longer
    // reads leaves it pending, which ends by the deadline. The write goes through a handle of
    // the connection's own, so that it is cancelled on its own and Qt never waits for it.
    std::unique_ptr<TimedPipe> own;
    HANDLE duplicate = nullptr;
    if (isOpen()
        && ::DuplicateHandle(::GetCurrentProcess(), pipeOf(*d->socket), ::GetCurrentProcess(),
                             &duplicate, 0, FALSE, DUPLICATE_SAME_ACCESS))
        own = std::make_unique<TimedPipe>(duplicate);
    const bool delivered = own && own->writeAll(answer, QDeadlineTimer(answerWriteMs));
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
    const OpenedPipe opened = openPipe(name, deadline);
    if (!opened.pipe)
        return {opened.failure, {}};
    // Before a byte is sent: another user may have made a pipe of this name first.
    if (!serverIsThisUser(opened.pipe->handle()) || !opened.pipe->writeAll(message, deadline))
        return noAnswer;
    QByteArray answer = opened.pipe->read(answerSize, deadline);
    if (answer.size() < answerSize)
        return noAnswer;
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
