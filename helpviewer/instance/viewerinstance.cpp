#include "viewerinstance.h"

#include "helpviewer/instance/handover.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace helpviewer {

namespace {

// Only the user's own programs can connect; these limits keep a faulty one from holding
// more than a little memory or a connection for long.
constexpr int maxOpenConnections = 8;
constexpr int connectionLifetimeMs = 5000;

int remainingMs(const QDeadlineTimer &deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

} // namespace

ViewerInstance::ViewerInstance(const QString &helpFilePath, QObject *parent)
    : QObject(parent)
    , m_address(instanceAddress(helpFilePath))
{ }

ViewerInstance::~ViewerInstance() = default;

ViewerInstance::Start ViewerInstance::start(const QString &topic)
{
    if (!m_address.isValid())
        return Start::OwnWindow;
    // Two viewers started at once (F1 held down) must not both find no viewer and both take
    // the address; the lock lets them decide one after the other.
    auto lock = std::make_unique<QLockFile>(m_address.lockFile);
    if (!lock->tryLock(lockWaitMs))
        return Start::OwnWindow;
    if (handOver(topic, QDeadlineTimer(answerWaitMs)))
        return Start::HandedOver;
    listen();
    // Until its window is up, this viewer could not answer within the second a later start
    // waits; that start waits for the lock instead.
    m_startLock = std::move(lock);
    QTimer::singleShot(0, this, [this] { m_startLock.reset(); });
    return Start::OwnWindow;
}

bool ViewerInstance::isListening() const
{
    return m_server && m_server->isListening();
}

bool ViewerInstance::handOver(const QString &topic, QDeadlineTimer deadline)
{
    const QByteArray message = handoverMessage({m_address.helpFile, topic});
    if (message.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_address.serverName);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return false;
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    QByteArray answer;
    while (answer.size() < handoverAccepted.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMs(deadline)))
            return false;
        answer += socket.read(handoverAccepted.size() - answer.size());
    }
    return answer == handoverAccepted;
}

void ViewerInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(maxOpenConnections);
    connect(m_server, &QLocalServer::newConnection, this, &ViewerInstance::acceptConnections);
    if (m_server->listen(m_address.serverName))
        return;
    // Left behind by a viewer that died, or held by one that does not answer: the name is
    // taken over, and that viewer keeps its window but gets no more topics.
    QLocalServer::removeServer(m_address.serverName);
    m_server->listen(m_address.serverName);
}

void ViewerInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (m_openConnections >= maxOpenConnections)
            drop(socket);
        else
            receive(socket);
    }
}

void ViewerInstance::receive(QLocalSocket *socket)
{
    ++m_openConnections;
    connect(socket, &QObject::destroyed, this, [this] { --m_openConnections; });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->setReadBufferSize(maxHandoverSize + 1);

    auto *lifetime = new QTimer(socket);
    lifetime->setSingleShot(true);
    connect(lifetime, &QTimer::timeout, this, [this, socket] { drop(socket); });
    lifetime->start(connectionLifetimeMs);

    auto received = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this,
            [this, socket, received] { readFrom(socket, *received); });
    if (socket->bytesAvailable() > 0)
        readFrom(socket, *received);
}

void ViewerInstance::readFrom(QLocalSocket *socket, QByteArray &received)
{
    if (socket->state() != QLocalSocket::ConnectedState)
        return;
    received += socket->read(maxHandoverSize + 1 - received.size());
    const HandoverReading reading = readHandover(received);
    switch (reading.state) {
    case HandoverReading::State::Incomplete:
        return;
    case HandoverReading::State::Malformed:
        drop(socket);
        return;
    case HandoverReading::State::Complete:
        break;
    }
    if (reading.handover.helpFile != m_address.helpFile) {
        drop(socket);
        return;
    }
    // The answer goes first: the starting viewer waits only a second for it, and showing a
    // long topic may take longer.
    socket->write(handoverAccepted.data(), handoverAccepted.size());
    socket->disconnectFromServer();
    emit topicHandedOver(reading.handover.topic);
}

void ViewerInstance::drop(QLocalSocket *socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace helpviewer
