#include "localchannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <algorithm>

namespace helpviewer {

namespace {

int remainingMs(const QDeadlineTimer &deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

} // namespace

struct LocalConnection::Private
{
    QLocalSocket *socket = nullptr; // owned by the connection
};

LocalConnection::LocalConnection(std::unique_ptr<Private> state, qsizetype readLimit)
    : d(std::move(state))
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

void LocalConnection::answerAndClose(QByteArrayView answer)
{
    d->socket->write(answer.data(), answer.size());
    d->socket->disconnectFromServer();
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
            auto state = std::make_unique<LocalConnection::Private>();
            state->socket = socket;
            emit newConnection(new LocalConnection(std::move(state), d->readLimit));
        }
    });
    if (d->server->listen(name))
        return true;
    QLocalServer::removeServer(name);
    return d->server->listen(name);
}

bool LocalListener::isListening() const
{
    return d->server && d->server->isListening();
}

QByteArray exchangeWithListener(const QString &name, QByteArrayView message, qsizetype answerSize,
                                QDeadlineTimer deadline)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return {};
    socket.write(message.data(), message.size());
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return {};
    }
    QByteArray answer;
    while (answer.size() < answerSize) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMs(deadline)))
            return {};
        answer += socket.read(answerSize - answer.size());
    }
    return answer;
}

} // namespace helpviewer
