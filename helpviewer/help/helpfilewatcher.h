#pragma once

#include "common/regularfile.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class QFileSystemWatcher;

namespace helpviewer {

// Tells when a help file may have changed on disk: written in place, replaced by another file
// renamed onto it (as a safe save does), deleted, or made anew. A burst of changes, as one
// rebuild makes them, is told once, after a short pause.
class HelpFileWatcher : public QObject
{
    Q_OBJECT

public:
    explicit HelpFileWatcher(QObject *parent = nullptr);

    // Watches that file instead of the one before; an empty path watches nothing.
    void watch(const QString &path);

    // For what was read while the file may still have been written (copied in slowly, with
    // pauses longer than the short one): true when it is to be looked at once more, and
    // changed() is told again after the file has rested a while; false once the file has not
    // changed since the last such question, long enough for what was read to hold.
    bool awaitRest();

signals:
    void changed();

private:
    void noticed();
    void followFile();
    std::optional<common::FileIdentity> identityOnDisk() const;

    QFileSystemWatcher *m_watcher = nullptr;
    QTimer m_pause;
    QTimer m_rest;
    QString m_path;
    QString m_folder;
    // Whether awaitRest() waits for the file's rest, and the file as it was then (empty where
    // there was none).
    bool m_restAwaited = false;
    std::optional<common::FileIdentity> m_awaitingRest;
};

} // namespace helpviewer
