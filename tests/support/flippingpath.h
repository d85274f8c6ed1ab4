#pragma once

// A path that turns between a regular file and a FIFO without a writer, over and over, while a
// test reads it. A reader that looks at the path first and then opens it, waiting, is sooner or
// later caught in the FIFO's open between the two; one that opens without waiting and checks
// what it opened never is.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

namespace testsupport {

class FlippingPath
{
public:
    // Writes content as the regular file at path and starts turning path over.
    FlippingPath(const QString &path, const QByteArray &content);
    // Stops with the regular file at path.
    ~FlippingPath();
    FlippingPath(const FlippingPath &) = delete;
    FlippingPath &operator=(const FlippingPath &) = delete;

    // False when the file or the FIFO could not be made.
    bool ready() const { return m_ready; }

    // Opens the FIFO for writing for a moment: a reader waiting in its open goes on (to read
    // nothing).
    void releaseWaitingReader() const;

private:
    void flipUntilStopped();

    QString m_path;
    QString m_file; // the regular file's and the FIFO's names of their own, which stay
    QString m_fifo;
    bool m_ready = false;
    std::atomic<bool> m_stop {false};
    std::thread m_flipper;
};

struct FlippedReads
{
    bool waited = false; // a read was caught waiting, and released
    int wrong = 0; // reads whose outcome read() did not accept
};

// Calls read() tries times in a thread of its own while path flips; read() tells whether its
// outcome is one of those allowed. A read still waiting after some seconds is released and the
// rest are left out, so that the test fails instead of hanging.
FlippedReads readWhileFlipping(const FlippingPath &path, int tries,
                               const std::function<bool()> &read);

} // namespace testsupport
