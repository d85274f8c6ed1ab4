#include "helpfilewatcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace helpviewer {

namespace {

constexpr int pauseMs = 250;

} // namespace

HelpFileWatcher::HelpFileWatcher(QObject *parent)
    : QObject(parent)
{
    pause_.setSingleShot(true);
    pause_.setInterval(pauseMs);
    connect(&pause_, &QTimer::timeout, this, &HelpFileWatcher::changed);
}

void HelpFileWatcher::watch(const QString &path)
{
    const QString absolute
        = path.trimmed().isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (absolute == path_)
        return;
    if (watcher_) {
        delete watcher_;
        watcher_ = nullptr;
    }
    path_ = absolute;
    folder_ = absolute.isEmpty() ? QString() : QFileInfo(absolute).absolutePath();
    pause_.stop();
    if (path_.isEmpty())
        return;
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &HelpFileWatcher::noticed);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &HelpFileWatcher::noticed);
    // The folder tells when the file is deleted, renamed onto or made again; the file itself
    // when it is written in place.
    if (QFileInfo(folder_).isDir())
        watcher_->addPath(folder_);
    followFile();
}

void HelpFileWatcher::noticed()
{
    followFile();
    pause_.start();
}

// A file replaced by another one is a new file: the watch on the old one ends with it, so the
// file is watched anew on every change.
void HelpFileWatcher::followFile()
{
    if (!watcher_)
        return;
    if (watcher_->files().contains(path_))
        watcher_->removePath(path_);
    if (QFileInfo(path_).isFile())
        watcher_->addPath(path_);
}

} // namespace helpviewer
