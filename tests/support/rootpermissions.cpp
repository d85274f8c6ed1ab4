/*
 * Changes the calling thread's effective capabilities in three steps: read the sets, alter the two
 * file-permission bits, write everything back. The guard class drops the bits when made and raises
 * them when destroyed.
 */
#include "rootpermissions.h"

#include <cstdint>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Root's rights to read, write and search past file permissions.
constexpr std::uint32_t permissionOverrides
    = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

struct Capabilities
{
    // Pid 0 means the calling thread. Version 3 spreads the capabilities over two 32-bit words;
    // both bits used here lie in the first.
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
};

// The calling thread's capabilities (glibc has no wrapper for these calls).
bool readCapabilities(Capabilities &capabilities)
{
    return syscall(SYS_capget, &capabilities.header, capabilities.data) == 0;
}

bool writeCapabilities(Capabilities &capabilities)
{
    return syscall(SYS_capset, &capabilities.header, capabilities.data) == 0;
}

} // namespace

bool overridesFilePermissions()
{
    Capabilities capabilities;
    return readCapabilities(capabilities)
        && (capabilities.data[0].effective & permissionOverrides) != 0;
}

bool setFilePermissionOverrides(bool inForce)
{
    Capabilities capabilities;
    if (!readCapabilities(capabilities))
        return false;
    std::uint32_t &effective = capabilities.data[0].effective;
    // Only permitted bits are raised, as the kernel refuses others; an ordinary user's thread
    // therefore gains nothing.
    effective = inForce ? effective | (capabilities.data[0].permitted & permissionOverrides)
                        : effective & ~permissionOverrides;
    return writeCapabilities(capabilities);
}

// A thread without overrides is bound already, so nothing is written.
FilePermissionsBindThisThread::FilePermissionsBindThisThread()
    : m_bound(!overridesFilePermissions() || setFilePermissionOverrides(false))
{ }

FilePermissionsBindThisThread::~FilePermissionsBindThisThread()
{
    if (m_bound)
        setFilePermissionOverrides(true);
}

} // namespace testsupport
