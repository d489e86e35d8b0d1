#pragma once
// What the tests cannot simply have on the machine they run on: a file
// system that locks no file (a network file system without a lock
// manager), an ordinary user for tests that run as root (whom permissions
// do not stop), and a read-only file system. The last two hold in a forked
// child, which they change for good.

#include "state/TemporaryFiles.h"

#include <cerrno>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vx::fakes {

// For the scope's lifetime every flock the program makes fails as on a
// file system without locks (ENOLCK).
class NoFileLocks {
public:
    NoFileLocks() : m_old(TemporaryFiles::setLockPrimitive(&refuse)) {}
    ~NoFileLocks() { TemporaryFiles::setLockPrimitive(m_old); }
    NoFileLocks(const NoFileLocks&) = delete;
    NoFileLocks& operator=(const NoFileLocks&) = delete;

private:
    static int refuse(int, int)
    {
        errno = ENOLCK;
        return -1;
    }
    TemporaryFiles::LockPrimitive m_old;
};

// In a forked child: the process becomes an ordinary user's ("nobody" when
// it ran as root). False when it cannot.
inline bool becomeAnOrdinaryUser()
{
    if (::geteuid() != 0)
        return true;
    constexpr uid_t kNobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// In a forked child: the folder becomes an empty read-only file system, for
// this process only (a mount namespace of its own, whose mounts reach no
// other). False where the system lets no process make one.
inline bool mountReadOnlyFileSystemAt(const char* folder)
{
    if (::geteuid() != 0 && ::unshare(CLONE_NEWUSER) != 0)
        return false;
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && ::mount("tmpfs", folder, "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

} // namespace vx::fakes
