#include "helpfilewatcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace helpviewer {

namespace {

constexpr int pauseMs = 250;
// Long beside the pauses a copy makes between its writes, short beside a reader's patience.
constexpr int restMs = 1500;

} // namespace

HelpFileWatcher::HelpFileWatcher(QObject *parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    connect(&m_pause, &QTimer::timeout, this, &HelpFileWatcher::changed);
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMs);
    connect(&m_rest, &QTimer::timeout, this, &HelpFileWatcher::changed);
}

void HelpFileWatcher::watch(const QString &path)
{
    const QString absolute
        = path.trimmed().isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (absolute == m_path)
        return;
    if (m_watcher) {
        delete m_watcher;
        m_watcher = nullptr;
    }
    m_path = absolute;
    m_folder = absolute.isEmpty() ? QString() : QFileInfo(absolute).absolutePath();
    m_pause.stop();
    m_rest.stop();
    m_restAwaited = false;
    if (m_path.isEmpty())
        return;
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &HelpFileWatcher::noticed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &HelpFileWatcher::noticed);
    // The folder tells when the file is deleted, renamed onto or made again; the file itself
    // when it is written in place.
    if (QFileInfo(m_folder).isDir())
        m_watcher->addPath(m_folder);
    followFile();
}

// The file's identity changes with every write, also one that keeps its time of writing: the
// same identity after the rest means nothing was written in the meantime.
bool HelpFileWatcher::awaitRest()
{
    const std::optional<common::FileIdentity> now = identityOnDisk();
    if (m_restAwaited && !m_rest.isActive() && now == m_awaitingRest) {
        m_restAwaited = false;
        return false;
    }
    m_restAwaited = true;
    m_awaitingRest = now;
    m_rest.start();
    return true;
}

void HelpFileWatcher::noticed()
{
    followFile();
    m_pause.start();
}

// A file replaced by another one is a new file: the watch on the old one ends with it, so the
// file is watched anew on every change.
void HelpFileWatcher::followFile()
{
    if (!m_watcher)
        return;
    if (m_watcher->files().contains(m_path))
        m_watcher->removePath(m_path);
    if (QFileInfo(m_path).isFile())
        m_watcher->addPath(m_path);
}

std::optional<common::FileIdentity> HelpFileWatcher::identityOnDisk() const
{
    return common::fileIdentity(QFileInfo(m_path).filesystemFilePath());
}

} // namespace helpviewer
