#pragma once

// Real file-system faults for the editor's fault tests, made so that they bite even when the
// tests run as root (as CI does), who ignores file permissions:
// - as root: a tiny tmpfs that fills up, a tmpfs remounted read-only, a file bind-mounted
//   read-only over itself, and the file permissions of an ordinary user taken on for the
//   moment of one command (setfsuid);
// - as an ordinary user: the file permissions themselves; a full disk cannot be made then.
// Whatever a fault needs and cannot get is reported by canMake(), and its test is skipped.

#include <QString>
#include <optional>

namespace faulttest {

enum class Fault {
    ProjectFileReadOnly, // the project file may not be written; its folder may
    FolderReadOnly, // nothing in the project's folder may be written
    FolderRemoved, // the project's folder is gone
    DiskFull, // the project's disk has no byte left
    HelpDiskFull, // the help file's disk has no byte left; an older help file is on it
    SourceUnreadable, // an RTF topic file may not be read
    HelpFolderMissing, // the help file's folder does not exist
};

class FaultSite
{
public:
    // Folders below base: "projekt" (the project), "quellen" (its RTF files), "hilfe" (the help
    // file). A fault that needs it gets its own tmpfs on "projekt" or "hilfe".
    FaultSite(const QString &base, Fault fault);
    ~FaultSite();

    // Why the fault cannot be made here; nullopt when it can. Call before prepare().
    static std::optional<QString> cannotMake(Fault fault);

    // Creates the folders (mounting where the fault needs it).
    bool prepare();
    bool inject();
    bool remove();

    QString projectFolder() const;
    QString sourceFolder() const;
    QString helpFolder() const;
    QString projectFile() const;
    QString helpFile() const;

    // Runs command with the file access of an ordinary user when the fault needs that and the
    // test runs as root; else just runs it.
    template<typename Command> void asFaultUser(Command command)
    {
        const auto previous = enterFaultUser();
        command();
        leaveFaultUser(previous);
    }

private:
    int enterFaultUser();
    void leaveFaultUser(int previous);
    bool fill(const QString &folder);

    QString m_base;
    Fault m_fault;
    QString m_mountPoint; // a tmpfs mounted by prepare()
    bool m_fileBound = false;
};

bool runsAsRoot();

} // namespace faulttest
