#pragma once

// The open viewer's side of the handover: takes the topics that later starts on its help file
// hand over, at one name, and answers them on the thread it lives in. The viewer's own thread
// may be busy showing a long topic for longer than a start waits for its answer; the topic is
// shown once that thread is free.

#include <QObject>
#include <QString>

namespace helpviewer {

class LocalConnection;
class LocalListener;

class HandoverServer : public QObject
{
    Q_OBJECT

public:
    explicit HandoverServer(const QString &helpFile, QObject *parent = nullptr);

    // Listens at the name; false when it is held or cannot be had.
    bool listen(const QString &name);

signals:
    // A later start handed its topic over ("" for the contents) and has its answer.
    void topicHandedOver(const QString &topic);

private:
    void receive(LocalConnection *connection);
    void readFrom(LocalConnection *connection, QByteArray &received);

    QString m_helpFile;
    LocalListener *m_listener = nullptr;
    int m_openConnections = 0;
};

} // namespace helpviewer
