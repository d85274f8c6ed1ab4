#pragma once

// Where the viewers of one user meet for one help file: a local socket whose name is derived
// from the user and the help file's canonical path, and a lock file that lets only one
// starting viewer at a time decide whether to hand its topic over or to open its own window.

#include <QString>

namespace helpviewer {

struct InstanceAddress
{
    QString helpFile; // canonical path; empty when the file does not exist
    QString serverName; // for QLocalServer and QLocalSocket
    QString lockFile;

    bool isValid() const { return !helpFile.isEmpty(); }
};

// The address for the help file at the given path. Only an existing file has one: a viewer
// that shows why a file cannot be found shows it in a window of its own.
InstanceAddress instanceAddress(const QString &helpFilePath);

} // namespace helpviewer
