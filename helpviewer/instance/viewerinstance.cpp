#include "viewerinstance.h"

#include "helpviewer/instance/handover.h"
#include "helpviewer/instance/handoverserver.h"
#include "helpviewer/instance/localchannel.h"

#include <QThread>
#include <memory>

namespace helpviewer {

namespace {

// How often a starting viewer asks again at a name that another viewer, started at the same
// moment, took between the question and the attempt to take it.
constexpr int retryMs = 10;

} // namespace

ViewerInstance::ViewerInstance(const QString &helpFilePath, QObject *parent)
    : QObject(parent)
    , m_address(instanceAddress(helpFilePath))
{ }

ViewerInstance::~ViewerInstance()
{
    if (m_serverThread) {
        m_serverThread->quit();
        m_serverThread->wait();
    }
}

ViewerInstance::Start ViewerInstance::start(const QString &topic)
{
    if (!m_address.isValid())
        return Start::OwnWindow;
    StartLock lock(m_address.serverNames.first());
    if (!lock.tryLock(lockWaitMs))
        return Start::OwnWindow;
    // Empty where no message can carry the topic: such a start only looks for a free name.
    const QByteArray message = handoverMessage({m_address.helpFile, topic});
    // Every name is asked before one is taken: the open viewer may listen at a later name
    // than one that has become free since.
    QStringList freeNames;
    for (const QString &name : m_address.serverNames) {
        switch (handOverAt(name, message, QDeadlineTimer(answerWaitMs))) {
        case Asked::HandedOver:
            return Start::HandedOver;
        case Asked::Free:
            freeNames.append(name);
            break;
        case Asked::Held:
            break;
        }
    }
    for (const QString &name : std::as_const(freeNames)) {
        const QDeadlineTimer deadline(answerWaitMs);
        for (;;) {
            if (listenAt(name))
                return Start::OwnWindow;
            // Taken since by a viewer started at the same moment, which answers as soon as it
            // listens.
            const Asked asked = handOverAt(name, message, deadline);
            if (asked == Asked::HandedOver)
                return Start::HandedOver;
            if (asked == Asked::Held || deadline.hasExpired())
                break;
            QThread::msleep(retryMs);
        }
    }
    return Start::OwnWindow;
}

ViewerInstance::Asked ViewerInstance::handOverAt(const QString &name, const QByteArray &message,
                                                 QDeadlineTimer deadline)
{
    if (message.isEmpty())
        return Asked::Free;
    const Exchange exchange
        = exchangeWithListener(name, message, handoverAccepted.size(), deadline);
    switch (exchange.outcome) {
    case Exchange::Outcome::NoListener:
        return Asked::Free;
    case Exchange::Outcome::NoAnswer:
        return Asked::Held;
    case Exchange::Outcome::Answered:
        break;
    }
    return exchange.answer == handoverAccepted ? Asked::HandedOver : Asked::Held;
}

bool ViewerInstance::listenAt(const QString &name)
{
    // The name is taken on this thread, before start() returns, so that later starts find this
    // viewer; until the server's thread runs, their connections wait in the system's queue, as
    // they wait for an answer anyway. Waiting here for that thread to be scheduled would hold
    // up the window by as much as a time slice on a busy machine.
    auto server = std::make_unique<HandoverServer>(m_address.helpFile);
    if (!server->listen(name))
        return false;
    m_server = server.release();
    // Queued to this object's thread, where the window is.
    connect(m_server, &HandoverServer::topicHandedOver, this, &ViewerInstance::topicHandedOver,
            Qt::QueuedConnection);
    m_serverThread = std::make_unique<QThread>();
    m_serverThread->setObjectName(QStringLiteral("Themenübergabe"));
    m_server->moveToThread(m_serverThread.get());
    connect(m_serverThread.get(), &QThread::finished, m_server, &QObject::deleteLater);
    m_serverThread->start();
    m_listening = true;
    return true;
}

} // namespace helpviewer
