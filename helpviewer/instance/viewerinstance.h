#pragma once

// One viewer window per help file and user. A viewer started on a help file that another
// viewer of the same user already shows hands its topic over to that one and ends; otherwise
// it opens its own window and from then on takes the topics of later starts.

#include "helpviewer/instance/instanceaddress.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <memory>

class QLockFile;

namespace helpviewer {

class LocalConnection;
class LocalListener;

class ViewerInstance : public QObject
{
    Q_OBJECT

public:
    // How long a starting viewer waits for the open one to take its topic over, and for
    // another starting viewer to make up its mind and, if it opens a window, to get as far as
    // taking topics.
    static constexpr int answerWaitMs = 1000;
    static constexpr int lockWaitMs = 10000;

    explicit ViewerInstance(const QString &helpFilePath, QObject *parent = nullptr);
    ~ViewerInstance() override;

    enum class Start {
        HandedOver, // an open viewer shows the topic now: this one ends
        OwnWindow,
    };

    // Hands the topic over to the open viewer of this help file, if there is one that answers.
    // Otherwise this viewer takes the help file's address (also from a viewer that died or
    // does not answer), unless the help file does not exist; later starts then wait until its
    // event loop runs and it can answer them.
    Start start(const QString &topic);

    // Whether later starts on the same help file reach this viewer.
    bool isListening() const;

    const InstanceAddress &address() const { return m_address; }

signals:
    // A later start handed its topic over ("" for the contents).
    void topicHandedOver(const QString &topic);

private:
    bool handOver(const QString &topic, QDeadlineTimer deadline);
    void listen();
    void receive(LocalConnection *connection);
    void readFrom(LocalConnection *connection, QByteArray &received);

    InstanceAddress m_address;
    std::unique_ptr<QLockFile> m_startLock;
    LocalListener *m_listener = nullptr;
    int m_openConnections = 0;
};

} // namespace helpviewer
