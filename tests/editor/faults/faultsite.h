#pragma once

// Real file-system faults for the editor's fault tests, made so that they bite even when the
// tests run as root (as CI does), who ignores file permissions:
// - as root: a tiny tmpfs that fills up, a tmpfs remounted read-only, a file bind-mounted
//   read-only over itself, and file permissions that bind root too for the moment of one
//   command (its right to override them is set aside);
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

    // Runs command with root bound by file permissions when the fault needs that and the test
    // runs as root; else just runs it. Root stays root: it still reaches what it owns, such as
    // a checkout in its own home folder and the stand-in help viewer there.
    template<typename Command> void withFaultInForce(Command command)
    {
        const bool bound = bindRoot();
        command();
        if (bound)
            unbindRoot();
    }

private:
    bool bindRoot();
    void unbindRoot();
    bool fill(const QString &folder);

    QString m_base;
    Fault m_fault;
    QString m_mountPoint; // a tmpfs mounted by prepare()
    bool m_fileBound = false;
};

bool runsAsRoot();

} // namespace faulttest
