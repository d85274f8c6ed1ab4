#pragma once

// The local sockets at which the viewers of one user and help file meet, private to the user:
// each side talks only to a program of its own user. On Linux a socket in the abstract
// namespace, with nothing on disk that another user could make first or remove, made with the
// system's own calls: Qt Network would bring its library and the ones it needs (Kerberos,
// proxy lookup) into every start of the viewer, which costs the start more than the rest of
// this. On Windows a named pipe, through Qt Network.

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
    // A child of its listener: closed or not, it goes when the listener goes.
    LocalConnection(std::unique_ptr<Private> d, qsizetype readLimit, QObject *parent);
    ~LocalConnection() override;

    // What has arrived and not been read yet, at most maxSize bytes of it. No more than the
    // read limit is ever held; what the other side sends beyond it waits in the system.
    QByteArray read(qsizetype maxSize);
    bool isOpen() const;
    // Sends the short answer and closes the connection. False when the answer did not reach
    // the other side whole, for example because it gave up waiting and closed.
    bool answerAndClose(QByteArrayView answer);
    // Closes the connection without an answer.
    void drop();

signals:
    void readyRead();
    void disconnected();

private:
    std::unique_ptr<Private> d;
};

// Takes connections at one name, only those of programs of its own user; all others are closed
// at once. Its connections live in the thread it lives in. It may listen on one thread and be
// moved to another (the name stays taken in between), which then takes the connections.
class LocalListener : public QObject
{
    Q_OBJECT

public:
    explicit LocalListener(qsizetype readLimit, QObject *parent = nullptr);
    ~LocalListener() override;

    // Listens at the name; false when the name is held (by any program) or cannot be had.
    bool listen(const QString &name, int backlog);
    bool isListening() const;

signals:
    void newConnection(LocalConnection *connection);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

struct Exchange
{
    enum class Outcome {
        Answered, // the listener, a program of this user, answered in time
        NoListener, // nobody listens at the name: it can be taken
        NoAnswer, // a listener of another user, or one that did not answer whole in time
    };
    Outcome outcome = Outcome::NoListener;
    QByteArray answer; // when answered
};

// Sends the message to the listener at the name, if that is a program of this user, and waits
// until the deadline for its answer of answerSize bytes. Nothing is sent to another user's.
Exchange exchangeWithListener(const QString &name, QByteArrayView message, qsizetype answerSize,
                              QDeadlineTimer deadline);

// Held while a starting viewer decides whether to hand over or to listen, so that two viewers
// started at once do not both listen at one name. Where taking a name is itself exclusive
// (Linux), it holds nothing.
class StartLock
{
public:
    explicit StartLock(const QString &name);
    ~StartLock();
    StartLock(const StartLock &) = delete;
    StartLock &operator=(const StartLock &) = delete;

    bool tryLock(int waitMs);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace helpviewer
