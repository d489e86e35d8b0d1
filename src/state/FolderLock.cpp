#include "state/FolderLock.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include "state/TemporaryFiles.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>   // renameat2

namespace vx {

namespace {

// A whole lock is a few hundred bytes at most.
constexpr qsizetype kMostLockBytes = 4096;
constexpr qsizetype kLockLines = 5;

// The name of the program a process runs, as the lock names it: its
// executable's file name; empty when it cannot be told.
QString processName(qint64 pid)
{
    const QByteArray exe = "/proc/" + QByteArray::number(pid) + "/exe";
    std::array<char, PATH_MAX> target{};
    const ssize_t length = ::readlink(exe.constData(), target.data(), target.size() - 1);
    if (length <= 0)
        return {};
    QByteArray path(target.data(), length);
    // An executable replaced since it started (an update) is still the program.
    if (path.endsWith(" (deleted)"))
        path.chop(10);
    return QFileInfo(QFile::decodeName(path)).fileName();
}

QByteArray lockContents()
{
    const qint64 pid = ::getpid();
    return QByteArray::number(pid) + '\n' + processName(pid).toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
           + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// The lines of a whole lock: each ended by a line end, the process number
// positive. Nullopt for anything else: empty, cut anywhere in its lines (a
// power cut or a kill while it was written, a copy cut short), or not a lock.
std::optional<QList<QByteArray>> wholeLockLines(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !bytes.endsWith('\n'))
        return std::nullopt;
    QList<QByteArray> lines = bytes.split('\n');
    // split() gives an empty piece after the last line end.
    if (lines.size() < kLockLines + 1)
        return std::nullopt;
    bool isNumber = false;
    if (lines[0].toLongLong(&isNumber) <= 0 || !isNumber)
        return std::nullopt;
    return lines;
}

LockHolder holderOf(const QList<QByteArray>& lines)
{
    LockHolder holder;
    holder.pid = lines[0].toLongLong();
    holder.program = QString::fromUtf8(lines[1]);
    holder.host = QString::fromUtf8(lines[2]);
    const QByteArray& machine = lines[3];
    // A lock without a host name or machine id is this computer's, as Qt
    // judges it.
    holder.otherComputer = (!holder.host.isEmpty() && holder.host != QSysInfo::machineHostName())
                           || (!machine.isEmpty() && machine != QSysInfo::machineUniqueId());
    if (holder.host.isEmpty())
        holder.host = QString::fromUtf8(machine);
    return holder;
}

// A program of this computer runs behind the lock: its process lives, in
// this boot, and runs the program the lock names (not another that was
// given the number since).
bool holderRunsHere(const LockHolder& holder, const QByteArray& bootId)
{
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return false;
    if (::kill(pid_t(holder.pid), 0) != 0 && errno != EPERM)
        return false;
    const QString running = processName(holder.pid);
    return running.isEmpty() || running == QFileInfo(holder.program).fileName();
}

QByteArray readUpTo(int fd, qsizetype most)
{
    QByteArray bytes(most + 1, '\0');
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

// Gives the file at `from` the name `to` unless a file has it: a link where
// the file system has them, else a rename that replaces nothing.
// `moved` tells whether `from` is gone.
bool placeWithoutReplacing(const QByteArray& from, const QByteArray& to, bool& moved)
{
    moved = false;
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK)
        return false;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        moved = true;
        return true;
    }
#endif
    return false;
}

} // namespace

FolderLock::FolderLock(const QString& path) : m_path(QFile::encodeName(path)) {}

FolderLock::~FolderLock()
{
    if (m_fd >= 0) {
        // Still flocked: no other program changes what the name names.
        struct stat mine {};
        if (::fstat(m_fd, &mine) == 0 && TemporaryFiles::namesFile(m_path, mine.st_dev, mine.st_ino))
            ::unlink(m_path.constData());
        ::close(m_fd);
    }
    for (const int fd : m_takenOver)
        ::close(fd);
}

FolderLock::Outcome FolderLock::take(const QByteArray& agreedTakeOver)
{
    m_holder = {};
    m_holdersLock.clear();
    if (m_fd >= 0)
        return Outcome::Taken;
    QByteArray temporary;
    const int fd = TemporaryFiles::openTemporary(m_path, temporary);
    if (fd < 0)
        return Outcome::NoLockFile;
    // Readable by every user, whatever the umask: a lock that cannot be read names no holder.
    ::fchmod(fd, 0644);
    Outcome outcome = Outcome::NoLockFile;
    bool moved = false;
    // Not synced: a lock that a power cut leaves cut short is stale anyway.
    const QByteArray contents = lockContents();
    if (TemporaryFiles::writeAll(fd, contents.constData(), std::size_t(contents.size()))) {
        // Each round either takes the lock, finds it held, or removes a
        // stale one; a start that keeps losing the name to others that
        // remove it in turn gives up as refused.
        outcome = Outcome::Held;
        for (int round = 0; round < 16; ++round) {
            if (placeWithoutReplacing(temporary, m_path, moved)) {
                outcome = Outcome::Taken;
                break;
            }
            if (errno != EEXIST) {
                outcome = Outcome::NoLockFile;
                break;
            }
            if (lookAtTheLock(agreedTakeOver) == Found::Held)
                break;
        }
    }
    if (!moved)
        ::unlink(temporary.constData());
    if (outcome == Outcome::Taken)
        m_fd = fd;
    else
        ::close(fd);
    return outcome;
}

FolderLock::Found FolderLock::lookAtTheLock(const QByteArray& agreedTakeOver)
{
    const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat seen {};
    if (fd < 0) {
        if (errno == ENOENT)
            return Found::Gone;
        // Unreadable: never a lock of this program, which writes locks
        // every user can read. It names no holder.
        if (::lstat(m_path.constData(), &seen) != 0)
            return Found::Gone;
        removeLockFile(seen.st_dev, seen.st_ino);
        return Found::TakenOver;
    }
    // Not a file (a folder of that name): nothing this program can take over.
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        ::close(fd);
        return Found::Held;
    }
    const bool inUse = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    // Judged only while its name still names it: another program may have
    // taken it over since it was opened (and holds it still), and with the
    // flock held here no other changes what the name names.
    if (!TemporaryFiles::namesFile(m_path, seen.st_dev, seen.st_ino)) {
        ::close(fd);
        return Found::Gone;
    }
    const QByteArray bytes = readUpTo(fd, kMostLockBytes);
    const std::optional<QList<QByteArray>> lines = wholeLockLines(bytes);
    const LockHolder holder = lines ? holderOf(*lines) : LockHolder{};
    const bool held = inUse || (lines && holder.otherComputer && bytes != agreedTakeOver)
                      || (lines && !holder.otherComputer && holderRunsHere(holder, lines->at(4)));
    if (held) {
        ::close(fd);
        m_holder = holder;
        m_holdersLock = bytes;
        return Found::Held;
    }
    removeLockFile(seen.st_dev, seen.st_ino);
    m_takenOver.push_back(fd);
    return Found::TakenOver;
}

void FolderLock::removeLockFile(unsigned long long dev, unsigned long long ino)
{
    if (TemporaryFiles::namesFile(m_path, dev, ino))
        ::unlink(m_path.constData());
}

} // namespace vx
