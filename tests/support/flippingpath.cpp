/*
 * Swaps a file and a FIFO at one path from a background thread while readWhileFlipping runs reads
 * in another. Both keep names of their own, and putAt renames a fresh hard link over the path, so
 * the path itself is never absent. The calling thread only watches the time and frees a reader
 * that got stuck.
 */
#include "flippingpath.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr auto patience = std::chrono::seconds(20);
constexpr auto glance = std::chrono::milliseconds(10);

// The name is linked anew before each turn, so that the renaming onto path never removes the
// file's or the FIFO's last name: a reader caught in the FIFO can always be released by name.
bool putAt(const QByteArray &kept, const QByteArray &path)
{
    // link() refuses a name that exists, so one left by an earlier turn is removed first.
    const QByteArray moving = path + ".turning";
    ::unlink(moving.constData());
    return ::link(kept.constData(), moving.constData()) == 0
        && ::rename(moving.constData(), path.constData()) == 0;
}

} // namespace

FlippingPath::FlippingPath(const QString &path, const QByteArray &content)
    : m_path(path)
    , m_file(path + QStringLiteral(".file"))
    , m_fifo(path + QStringLiteral(".fifo"))
{
    QFile file(m_file);
    m_ready = file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    file.close();
    // The path starts out as the regular file, before the thread begins.
    m_ready = m_ready && ::mkfifo(QFile::encodeName(m_fifo).constData(), 0600) == 0
        && putAt(QFile::encodeName(m_file), QFile::encodeName(m_path));
    if (m_ready)
        m_flipper = std::thread([this] { flipUntilStopped(); });
}

FlippingPath::~FlippingPath()
{
    m_stop = true;
    // The thread exists only if the setup worked.
    if (m_flipper.joinable())
        m_flipper.join();
}

void FlippingPath::flipUntilStopped()
{
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray file = QFile::encodeName(m_file);
    const QByteArray fifo = QFile::encodeName(m_fifo);
    // The flag is read only between full rounds, so the last turn puts the file back.
    while (!m_stop) {
        putAt(fifo, path);
        putAt(file, path);
    }
}

void FlippingPath::releaseWaitingReader() const
{
    // Without waiting: when no reader waits, the open fails at once.
    const int fd = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

FlippedReads readWhileFlipping(const FlippingPath &path, int tries,
                               const std::function<bool()> &read)
{
    FlippedReads outcome;
    std::atomic<bool> done {false};
    // Ends the loop between reads; it cannot interrupt one that waits.
    std::atomic<bool> giveUp {false};
    std::atomic<int> wrong {0};
    std::thread reader([&] {
        for (int i = 0; i < tries && !giveUp; ++i) {
            if (!read())
                ++wrong;
        }
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(glance);
    if (!done) {
        outcome.waited = true;
        giveUp = true;
        // Repeated, because a release that comes while no reader is in the open has no effect.
        while (!done) {
            path.releaseWaitingReader();
            std::this_thread::sleep_for(glance);
        }
    }
    // The thread uses the local variables by reference, so it must end before they do.
    reader.join();
    outcome.wrong = wrong;
    return outcome;
}

} // namespace testsupport
