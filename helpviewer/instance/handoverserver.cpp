#include "handoverserver.h"

#include "helpviewer/instance/handover.h"
#include "helpviewer/instance/localchannel.h"

#include <QTimer>
#include <memory>

namespace helpviewer {

namespace {

// Only the user's own programs are read; these limits keep a faulty one from holding more
// than a little memory or a connection for long.
constexpr int maxOpenConnections = 8;
constexpr int connectionLifetimeMs = 5000;

} // namespace

HandoverServer::HandoverServer(const QString &helpFile, QObject *parent)
    : QObject(parent)
    , m_helpFile(helpFile)
{ }

bool HandoverServer::listen(const QString &name)
{
    auto listener = std::make_unique<LocalListener>(maxHandoverSize + 1, this);
    if (m_listener || !listener->listen(name, maxOpenConnections))
        return false;
    m_listener = listener.release();
    connect(m_listener, &LocalListener::newConnection, this, [this](LocalConnection *connection) {
        if (m_openConnections >= maxOpenConnections)
            connection->drop();
        else
            receive(connection);
    });
    return true;
}

void HandoverServer::receive(LocalConnection *connection)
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

void HandoverServer::readFrom(LocalConnection *connection, QByteArray &received)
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
    if (reading.handover.helpFile != m_helpFile) {
        connection->drop();
        return;
    }
    // A start that gave up waiting (this viewer was stopped for a while) has opened a window
    // of its own for the topic: it is not shown here a second time.
    if (connection->answerAndClose(handoverAccepted))
        emit topicHandedOver(reading.handover.topic);
}

} // namespace helpviewer
