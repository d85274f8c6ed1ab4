#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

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

signals:
    void changed();

private:
    void noticed();
    void followFile();

    QFileSystemWatcher *watcher_ = nullptr;
    QTimer pause_;
    QString path_;
    QString folder_;
};

} // namespace helpviewer
