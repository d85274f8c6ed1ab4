#pragma once

// Root reads and writes any file whatever its permissions, so a test of an unreadable file
// bites only when root is held to them. This sets aside, for the calling thread alone, root's
// rights to override file permissions; root stays root and still reaches what it owns, such as
// a checkout in a folder only root may enter (which an ordinary user's identity could not).
namespace testsupport {

// True when the calling thread may override file permissions now (root, typically).
bool overridesFilePermissions();

// Sets root's file-permission overrides in or out of force for the calling thread. Only the
// effective set changes, so they can always be taken up again, and a program the thread starts
// gets them back when it execs. False where the system refuses.
bool setFilePermissionOverrides(bool inForce);

// Holds the calling thread to file permissions while it lives.
class FilePermissionsBindThisThread
{
public:
    FilePermissionsBindThisThread();
    ~FilePermissionsBindThisThread();
    FilePermissionsBindThisThread(const FilePermissionsBindThisThread &) = delete;
    FilePermissionsBindThisThread &operator=(const FilePermissionsBindThisThread &) = delete;

    // False when root's overrides could not be set aside.
    bool bound() const { return m_bound; }

private:
    bool m_bound = false;
};

} // namespace testsupport
