#pragma once

// One viewer window per help file and user. A viewer started on a help file that another
// viewer of the same user already shows hands its topic over to that one and ends; otherwise
// it opens its own window and from then on takes the topics of later starts, on a thread of
// its own, so that a window busy with a long topic still answers them at once.

#include "helpviewer/instance/instanceaddress.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace helpviewer {

class HandoverServer;

class ViewerInstance : public QObject
{
    Q_OBJECT

public:
    // How long a starting viewer waits for the open one at each name to take its topic over.
    // On Windows also how long it waits for another starting viewer to make up its mind.
    static constexpr int answerWaitMs = 1000;
    static constexpr int lockWaitMs = 10000;

    explicit ViewerInstance(const QString &helpFilePath, QObject *parent = nullptr);
    ~ViewerInstance() override;

    enum class Start {
        HandedOver, // an open viewer shows the topic now: this one ends
        OwnWindow,
    };

    // Hands the topic over to the open viewer of this help file, if one of this user answers.
    // Otherwise this viewer listens at the first free name of the help file's address (names
    // held by a viewer that does not answer, or by another user, are passed by), unless the
    // help file does not exist or every name is held.
    Start start(const QString &topic);

    // Whether later starts on the same help file reach this viewer.
    bool isListening() const { return m_listening; }

    const InstanceAddress &address() const { return m_address; }

signals:
    // A later start handed its topic over ("" for the contents).
    void topicHandedOver(const QString &topic);

private:
    enum class Asked { HandedOver, Free, Held };
    Asked handOverAt(const QString &name, const QByteArray &message, QDeadlineTimer deadline);
    bool listenAt(const QString &name);

    InstanceAddress m_address;
    std::unique_ptr<QThread> m_serverThread;
    HandoverServer *m_server = nullptr; // moved to m_serverThread, deleted when it ends
    bool m_listening = false;
};

} // namespace helpviewer
