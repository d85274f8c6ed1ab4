#pragma once

// The local socket at which the viewers of one user and help file meet, private to the user.
// On Unix a socket file, made with the system's own calls: Qt Network would bring its library
// and the ones it needs (Kerberos, proxy lookup) into every start of the viewer, which costs
// the start more than the rest of this. On Windows a named pipe, through Qt Network.

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <memory>

namespace helpviewer {

// One connection that a listener accepted. It deletes itself once it is closed, by either side.
class LocalConnection : public QObject
{
    Q_OBJECT

public:
    struct Private;
    LocalConnection(std::unique_ptr<Private> d, qsizetype readLimit);
    ~LocalConnection() override;

    // What has arrived and not been read yet, at most maxSize bytes of it. No more than the
    // read limit is ever held; what the other side sends beyond it waits in the system.
    QByteArray read(qsizetype maxSize);
    bool isOpen() const;
    // Sends the short answer and closes the connection.
    void answerAndClose(QByteArrayView answer);
    // Closes the connection without an answer.
    void drop();

signals:
    void readyRead();
    void disconnected();

private:
    std::unique_ptr<Private> d;
};

class LocalListener : public QObject
{
    Q_OBJECT

public:
    explicit LocalListener(qsizetype readLimit, QObject *parent = nullptr);
    ~LocalListener() override;

    // Listens at the name. A name left behind by a listener that died, or held by one that
    // does not answer, is taken over.
    bool listen(const QString &name, int backlog);
    bool isListening() const;

signals:
    void newConnection(LocalConnection *connection);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Sends the message to the listener at the name and returns its answer of answerSize bytes;
// empty when there is no listener or no whole answer before the deadline.
QByteArray exchangeWithListener(const QString &name, QByteArrayView message, qsizetype answerSize,
                                QDeadlineTimer deadline);

} // namespace helpviewer
