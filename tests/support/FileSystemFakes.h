#pragma once
// What the tests cannot simply have on the machine they run on: a file
// system that locks no file (a network file system without a lock
// manager), one with neither links nor renames that replace nothing (some
// FUSE file systems), a disk too full for the lock's lines, an ordinary
// user for tests that run as root (whom permissions do not stop), and a
// read-only or a small file system. The last three hold in a forked child,
// which they change for good.

#include "state/FolderLock.h"
#include "state/TemporaryFiles.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <string>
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

// For the scope's lifetime the settings folder's lock is made and placed
// through `calls` instead of the system's own.
class LockFileCallsInPlace {
public:
    explicit LockFileCallsInPlace(const LockFileCalls& calls) : m_old(FolderLock::setCalls(calls)) {}
    ~LockFileCallsInPlace() { FolderLock::setCalls(m_old); }
    LockFileCallsInPlace(const LockFileCallsInPlace&) = delete;
    LockFileCallsInPlace& operator=(const LockFileCallsInPlace&) = delete;

private:
    LockFileCalls m_old;
};

// The disk takes none of the lock's lines (ENOSPC), as a full one.
class LockLinesOnAFullDisk : public LockFileCallsInPlace {
public:
    LockLinesOnAFullDisk() : LockFileCallsInPlace({&noSpace, nullptr, nullptr}) {}

private:
    static ssize_t noSpace(int, const void*, std::size_t)
    {
        errno = ENOSPC;
        return -1;
    }
};

// The file system has neither links (EPERM) nor renames that replace
// nothing (EINVAL).
class NoLinksNorNoReplaceRenames : public LockFileCallsInPlace {
public:
    NoLinksNorNoReplaceRenames() : LockFileCallsInPlace({nullptr, &noLink, &noRename}) {}

private:
    static int noLink(const char*, const char*)
    {
        errno = EPERM;
        return -1;
    }
    static int noRename(const char*, const char*)
    {
        errno = EINVAL;
        return -1;
    }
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
inline bool mountFileSystemAt(const char* folder, unsigned long flags, const char* options)
{
    if (::geteuid() != 0 && ::unshare(CLONE_NEWUSER) != 0)
        return false;
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && ::mount("tmpfs", folder, "tmpfs", flags | MS_NOSUID | MS_NODEV, options) == 0;
}

inline bool mountReadOnlyFileSystemAt(const char* folder)
{
    return mountFileSystemAt(folder, MS_RDONLY, nullptr);
}

// In a forked child: the folder becomes an empty file system of `bytes`
// for this process only (as above), then filled by the file `filler` until
// it takes no more. False where the system lets no process make one.
inline bool mountFullFileSystemAt(const char* folder, long bytes, const QByteArray& filler)
{
    const std::string size = "size=" + std::to_string(bytes);
    if (!mountFileSystemAt(folder, 0, size.c_str()))
        return false;
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace vx::fakes
