/*
 * Makes one chosen file-system fault below a base folder and takes it away again. The order is
 * cannotMake(), prepare(), then the caller writes its files, then inject(), the command under test
 * inside withFaultInForce(), and remove(). As root the read-only faults are mounts, as an ordinary
 * user they are permission bits, so inject() and remove() branch on runsAsRoot() and have to
 * agree. m_mountPoint and m_fileBound remember what is mounted, for remove() and for the
 * destructor.
 */
#include "faultsite.h"

#include "rootpermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

namespace faulttest {

namespace {

// Large enough for the test's project and the QSaveFile copy beside it, small enough to fill.
const QString smallDisk = QStringLiteral("size=64k");

// True only when the program started, ended by itself within 10 seconds and returned 0. Its error
// output goes to the test's own, where a refused mount explains itself.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

bool mountTmpfs(const QString &folder)
{
    return run(QStringLiteral("/usr/bin/mount"),
               {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), smallDisk,
                QStringLiteral("tmpfs"), folder});
}

bool unmount(const QString &path)
{
    return run(QStringLiteral("/usr/bin/umount"), {path});
}

// Names the faults for which prepare() mounts a tmpfs. ProjectFileReadOnly is not among them: its
// bind mount needs the finished project file and is made in inject().
bool needsMount(Fault fault)
{
    return runsAsRoot()
        && (fault == Fault::FolderReadOnly || fault == Fault::DiskFull
            || fault == Fault::HelpDiskFull);
}

// Being root is not enough, for instance in a container without the right to mount, so it is tried
// out. The answer is kept for the life of the process.
bool canMount()
{
    static const bool allowed = [] {
        QTemporaryDir probe;
        if (!mountTmpfs(probe.path()))
            return false;
        // Unmounted before the probe folder goes out of scope, because a folder with something
        // mounted on it cannot be deleted.
        unmount(probe.path());
        return true;
    }();
    return allowed;
}

bool setMode(const QString &path, QFileDevice::Permissions permissions)
{
    return QFile::setPermissions(path, permissions);
}

constexpr auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
// The execute bits stay, so the folder can still be entered and listed; what fails is creating,
// renaming or deleting an entry in it.
constexpr auto readOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::ExeOther;
constexpr auto readOnlyFile
    = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// What remove() sets, whatever the file had before: 0444 during the fault becomes 0666 after it.
constexpr auto readWriteFile
    = readOnlyFile | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

} // namespace

bool runsAsRoot()
{
    return geteuid() == 0;
}

FaultSite::FaultSite(const QString &base, Fault fault)
    : m_base(base)
    , m_fault(fault)
{ }

// The folder below which all this lies must outlive the object: its deletion fails while something
// is mounted there.
FaultSite::~FaultSite()
{
    // Whatever a failed test left behind must not stay mounted.
    if (m_fileBound)
        unmount(projectFile());
    if (!m_mountPoint.isEmpty()) {
        run(QStringLiteral("/usr/bin/mount"),
            {QStringLiteral("-o"), QStringLiteral("remount,rw"), m_mountPoint});
        unmount(m_mountPoint);
    }
}

std::optional<QString> FaultSite::cannotMake(Fault fault)
{
    // Asked first, so an ordinary user gets this reason without a mount being tried.
    if (fault == Fault::DiskFull || fault == Fault::HelpDiskFull) {
        if (!runsAsRoot())
            return QStringLiteral("a full disk needs a tmpfs, which only root may mount here");
    }
    if (needsMount(fault) && !canMount())
        return QStringLiteral("mounting a tmpfs is not allowed here");
    // The tmpfs probe also answers for the bind mount that inject() will make.
    if (fault == Fault::ProjectFileReadOnly && runsAsRoot() && !canMount())
        return QStringLiteral("root ignores a read-only file, and bind mounts are not allowed");
    return std::nullopt;
}

QString FaultSite::projectFolder() const
{
    return m_base + QStringLiteral("/projekt");
}

QString FaultSite::sourceFolder() const
{
    return m_base + QStringLiteral("/quellen");
}

// For HelpFolderMissing this names a folder that prepare() leaves out and remove() creates.
QString FaultSite::helpFolder() const
{
    return m_base
        + (m_fault == Fault::HelpFolderMissing ? QStringLiteral("/fehlt")
                                               : QStringLiteral("/hilfe"));
}

QString FaultSite::projectFile() const
{
    return projectFolder() + QStringLiteral("/hilfe.qrp");
}

QString FaultSite::helpFile() const
{
    return helpFolder() + QStringLiteral("/hilfe.pgl");
}

bool FaultSite::prepare()
{
    QDir base(m_base);
    if (!base.mkpath(projectFolder()) || !base.mkpath(sourceFolder()))
        return false;
    if (m_fault != Fault::HelpFolderMissing && !base.mkpath(helpFolder()))
        return false;
    // The mount covers whatever the folder held, so the caller may write the project only after
    // prepare().
    if (needsMount(m_fault)) {
        m_mountPoint = m_fault == Fault::HelpDiskFull ? helpFolder() : projectFolder();
        if (!mountTmpfs(m_mountPoint)) {
            // Cleared so that the destructor does not try to unmount what was never mounted.
            m_mountPoint.clear();
            return false;
        }
    }
    return true;
}

// Leaves the file "fueller" behind, which then shows in listings of the folder until remove()
// deletes it.
bool FaultSite::fill(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/fueller"));
    // Unbuffered, so each write reaches the file system and its result tells whether the disk is
    // full. With a buffer the writes would appear to succeed until a later flush.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) { }
    // What is left is less than a block; single bytes take it.
    while (filler.write("x", 1) == 1) { }
    return true;
}

bool FaultSite::inject()
{
    switch (m_fault) {
    case Fault::ProjectFileReadOnly:
        if (!runsAsRoot())
            return setMode(projectFile(), readOnlyFile);
        // Takes two steps, because a bind mount takes on read-only only when remounted.
        // m_fileBound is set in between, so the destructor also undoes a bind whose second step
        // failed.
        m_fileBound = run(QStringLiteral("/usr/bin/mount"),
                          {QStringLiteral("--bind"), projectFile(), projectFile()});
        return m_fileBound
            && run(QStringLiteral("/usr/bin/mount"),
                   {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), projectFile()});
    case Fault::FolderReadOnly:
        if (!runsAsRoot())
            return setMode(projectFolder(), readOnlyFolder);
        return run(QStringLiteral("/usr/bin/mount"),
                   {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_mountPoint});
    case Fault::FolderRemoved:
        return QDir(projectFolder()).removeRecursively();
    case Fault::DiskFull:
        return fill(projectFolder());
    case Fault::HelpDiskFull:
        return fill(helpFolder());
    case Fault::SourceUnreadable:
        // No permission at all. For root this has no effect until bindRoot() sets the overrides
        // aside.
        return setMode(sourceFolder() + QStringLiteral("/start.rtf"), {});
    case Fault::HelpFolderMissing:
        // Nothing to do: the folder was never made, and this confirms it.
        return !QFileInfo::exists(helpFolder());
    }
    return false;
}

bool FaultSite::remove()
{
    switch (m_fault) {
    case Fault::ProjectFileReadOnly:
        if (!runsAsRoot())
            return setMode(projectFile(), readWriteFile);
        // Stays true when unmounting fails, so the destructor tries again.
        m_fileBound = !unmount(projectFile());
        return !m_fileBound;
    case Fault::FolderReadOnly:
        if (!runsAsRoot())
            return setMode(projectFolder(), everyone);
        return run(QStringLiteral("/usr/bin/mount"),
                   {QStringLiteral("-o"), QStringLiteral("remount,rw"), m_mountPoint});
    case Fault::FolderRemoved:
        // The folder comes back empty; the project file returns only when the editor saves it.
        return QDir().mkpath(projectFolder());
    case Fault::DiskFull:
        return QFile::remove(projectFolder() + QStringLiteral("/fueller"));
    case Fault::HelpDiskFull:
        return QFile::remove(helpFolder() + QStringLiteral("/fueller"));
    case Fault::SourceUnreadable:
        return setMode(sourceFolder() + QStringLiteral("/start.rtf"), readWriteFile);
    case Fault::HelpFolderMissing:
        return QDir().mkpath(helpFolder());
    }
    return false;
}

// True only when the overrides were really set aside; withFaultInForce() calls unbindRoot() in
// that case alone.
bool FaultSite::bindRoot()
{
    if (m_fault != Fault::SourceUnreadable || !runsAsRoot())
        return false;
    // This thread runs the editor's commands; without the overrides, root is held to the
    // owner's permissions of the files it made, and the topic file's owner may not read it.
    // Unlike taking on an ordinary user's identity, this still lets root reach a checkout in
    // a folder only root may enter.
    return testsupport::setFilePermissionOverrides(false);
}

void FaultSite::unbindRoot()
{
    testsupport::setFilePermissionOverrides(true);
}

} // namespace faulttest
