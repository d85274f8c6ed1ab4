#include "viewerinstance.h"

#include "helpviewer/instance/handover.h"
#include "helpviewer/instance/localchannel.h"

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
    return m_listener && m_listener->isListening();
}

bool ViewerInstance::handOver(const QString &topic, QDeadlineTimer deadline)
{
    const QByteArray message = handoverMessage({m_address.helpFile, topic});
    if (message.isEmpty())
        return false;
    return exchangeWithListener(m_address.serverName, message, handoverAccepted.size(), deadline)
        == handoverAccepted;
}

void ViewerInstance::listen()
{
    m_listener = new LocalListener(maxHandoverSize + 1, this);
    connect(m_listener, &LocalListener::newConnection, this, [this](LocalConnection *connection) {
        if (m_openConnections >= maxOpenConnections)
            connection->drop();
        else
            receive(connection);
    });
    // A name left behind by a viewer that died, or held by one that does not answer, is taken
    // over, and that viewer keeps its window but gets no more topics.
    m_listener->listen(m_address.serverName, maxOpenConnections);
}

void ViewerInstance::receive(LocalConnection *connection)
{
    ++m_openConnections;
    connect(connection, &QObject::destroyed, this, [this] { --m_openConnections; });

    auto *lifetime = new QTimer(connection);
    lifetime->setSingleShot(true);
    connect(lifetime, &QTimer::timeout, connection, &LocalConnection::drop);
    lifetime->start(connectionLifetimeMs);

    auto received = std::make_shared<QByteArray>();
    connect(connection, &LocalConnection::readyRead, this,
            [this, connection, received] { readFrom(connection, *received); });
    readFrom(connection, *received);
}

void ViewerInstance::readFrom(LocalConnection *connection, QByteArray &received)
{
    if (!connection->isOpen())
        return;
    received += connection->read(maxHandoverSize + 1 - received.size());
    const HandoverReading reading = readHandover(received);
    switch (reading.state) {
    case HandoverReading::State::Incomplete:
        return;
    case HandoverReading::State::Malformed:
        connection->drop();
        return;
    case HandoverReading::State::Complete:
        break;
    }
    if (reading.handover.helpFile != m_address.helpFile) {
        connection->drop();
        return;
    }
    // The answer goes first: the starting viewer waits only a second for it, and showing a
    // long topic may take longer.
    connection->answerAndClose(handoverAccepted);
    emit topicHandedOver(reading.handover.topic);
}

} // namespace helpviewer
