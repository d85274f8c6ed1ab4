#pragma once

// Where the viewers of one user meet for one help file: a few names of local sockets, derived
// from the user and the help file's canonical path. The viewer that shows the file listens at
// the first name that is free; a starting viewer asks each name in turn. A name held by a
// viewer that does not answer, or by a program of another user, is passed by.

#include <QString>
#include <QStringList>

namespace helpviewer {

struct InstanceAddress
{
    QString helpFile; // canonical path; empty when the file does not exist
    QStringList serverNames; // in the order they are asked and taken

    bool isValid() const { return !helpFile.isEmpty(); }
};

// How many names one help file has: as many viewers that do not answer (or names another user
// took first) can be passed by before a viewer opens a window that takes no topics.
inline constexpr int instanceNameCount = 4;

// The address for the help file at the given path. Only an existing file has one: a viewer
// that shows why a file cannot be found shows it in a window of its own.
InstanceAddress instanceAddress(const QString &helpFilePath);

} // namespace helpviewer
