#include "state/FolderLock.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include "state/TemporaryFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// A program of this computer is proven to run behind the lock: its process
// lives, in this boot, and runs the program the lock names (not another
// that was given the number since). A process whose program cannot be read
// (a kernel thread, another user's) proves nothing.
bool provenRunning(const LockHolder& holder, const QByteArray& bootId)
{
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return false;
    if (::kill(pid_t(holder.pid), 0) != 0 && errno != EPERM)
        return false;
    const QString running = processName(holder.pid);
    return !running.isEmpty() && running == QFileInfo(holder.program).fileName();
}

QString nonFileKind(unsigned mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("a link");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    return QStringLiteral("a special file");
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

LockFileCalls g_lockFileCalls;

int renameNoReplace(const char* from, const char* to)
{
#ifdef RENAME_NOREPLACE
    if (g_lockFileCalls.renameWithoutReplacing)
        return g_lockFileCalls.renameWithoutReplacing(from, to);
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
    (void)from;
    (void)to;
    errno = EINVAL;
    return -1;
#endif
}

// Writes the lock's lines, as many bytes as the file takes (a full disk takes fewer).
void writeLines(int fd, const QByteArray& lines)
{
    const char* data = lines.constData();
    std::size_t written = 0;
    const auto size = std::size_t(lines.size());
    while (written < size) {
        const ssize_t n = g_lockFileCalls.write ? g_lockFileCalls.write(fd, data + written, size - written)
                                                : ::write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += std::size_t(n);
    }
}

enum class Placed { Yes, No, Unsupported };

// Gives the file at `from` the name `to` unless a file has it: a link where
// the file system has them, else a rename that replaces nothing.
// Unsupported where it has neither (errno says what the rename answered).
// `moved` tells whether `from` is gone.
Placed placeWithoutReplacing(const QByteArray& from, const QByteArray& to, bool& moved)
{
    moved = false;
    const int linked = g_lockFileCalls.link ? g_lockFileCalls.link(from.constData(), to.constData())
                                            : ::link(from.constData(), to.constData());
    if (linked == 0)
        return Placed::Yes;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK)
        return Placed::No;
    if (renameNoReplace(from.constData(), to.constData()) == 0) {
        moved = true;
        return Placed::Yes;
    }
    return errno == EINVAL || errno == ENOSYS ? Placed::Unsupported : Placed::No;
}

// Renames `from` to `to` unless something has that name.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (renameNoReplace(from.constData(), to.constData()) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot rename without replacing: the name is
    // checked first (only the user could take it meanwhile).
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

// While starts look at the lock and take a stale one over, they hold an
// flock on the settings folder, one at a time; none holds it longer, so
// one that waits for it waits for another start's look. A file system
// without flocks has no such gate.
class TakeOverGate {
public:
    explicit TakeOverGate(QByteArray folder) : m_folder(std::move(folder)) {}
    ~TakeOverGate()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TakeOverGate(const TakeOverGate&) = delete;
    TakeOverGate& operator=(const TakeOverGate&) = delete;

    void enter()
    {
        if (m_entered)
            return;
        m_entered = true;
        m_fd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd >= 0 && TemporaryFiles::lockFile(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }

private:
    QByteArray m_folder;
    int m_fd = -1;
    bool m_entered = false;
};

// The stale lock file judged: opened for writing where it may be (a network
// file system takes an exclusive flock only so), never through a link.
int openLockFile(const QByteArray& path)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(path.constData(), O_RDWR | kFlags);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS && errno != ETXTBSY))
        return fd;
    return ::open(path.constData(), O_RDONLY | kFlags);
}

} // namespace

FolderLock::FolderLock(const QString& path) : m_path(QFile::encodeName(path)) {}

LockFileCalls FolderLock::setCalls(const LockFileCalls& calls)
{
    return std::exchange(g_lockFileCalls, calls);
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0) {
        // Still flocked: no other program changes what the name names.
        struct stat mine {};
        if (::fstat(m_fd, &mine) == 0 && TemporaryFiles::namesFile(m_path, mine.st_dev, mine.st_ino))
            ::unlink(m_path.constData());
        ::close(m_fd);
    }
    for (const TakenOver& stale : m_takenOver) {
        if (stale.fd >= 0)
            ::close(stale.fd);
    }
}

FolderLock::Outcome FolderLock::take(const std::optional<Found>& agreedTakeOver)
{
    m_holder = {};
    m_found.reset();
    m_keptAside.reset();
    if (m_fd >= 0)
        return Outcome::Taken;
    TakeOverGate gate(TemporaryFiles::folderOf(m_path));
    QByteArray temporary;
    int fd = -1;
    bool moved = false;
    bool fileSystemLocks = false;
    Outcome outcome = Outcome::Held;
    // Each round either takes the lock, finds what is there, or removes (or
    // moves aside) a stale one; a start that keeps losing the name to others
    // that remove it in turn gives up as refused.
    for (int round = 0; round < 16; ++round) {
        if (fd < 0) {
            fd = TemporaryFiles::openTemporary(m_path, temporary);
            if (fd < 0) {
                m_holder.error = errno;
                m_holder.unplaced = LockHolder::Unplaced::FileNotMade;
                outcome = Outcome::NoLockFile;
                break;
            }
            // Readable by every user, whatever the umask: a lock that cannot be read names no holder.
            ::fchmod(fd, 0644);
            // Held already (openTemporary), so this flock answers only whether the file system takes any.
            fileSystemLocks = TemporaryFiles::lockFile(fd, LOCK_EX | LOCK_NB) == 0;
            // Not synced: a lock that a power cut leaves cut short is stale
            // anyway. One whose lines a full disk did not take, empty or cut
            // short, is placed all the same: its flock holds the folder as a
            // whole lock's does.
            writeLines(fd, lockContents());
        }
        const Placed placed = placeWithoutReplacing(temporary, m_path, moved);
        if (placed == Placed::Yes) {
            outcome = Outcome::Taken;
            break;
        }
        const int error = errno;
        if (placed == Placed::Unsupported) {
            m_holder.error = error;
            m_holder.unplaced = LockHolder::Unplaced::NeitherLinksNorNoReplaceRenames;
            outcome = Outcome::NoLockFile;
            break;
        }
        struct stat mine {};
        if (error == ENOENT && ::fstat(fd, &mine) == 0
            && !TemporaryFiles::namesFile(temporary, mine.st_dev, mine.st_ino)) {
            // A file system without flocks cannot keep another start's
            // clean-up from removing the temporary: a new one.
            ::close(fd);
            fd = -1;
            continue;
        }
        if (error != EEXIST) {
            m_holder.error = error;
            m_holder.unplaced = LockHolder::Unplaced::NotPutInPlace;
            outcome = Outcome::NoLockFile;
            break;
        }
        gate.enter();
        const Looked looked = lookAtTheLock(agreedTakeOver, fileSystemLocks);
        if (looked == Looked::Held || looked == Looked::AskFirst || looked == Looked::Blocked) {
            outcome = looked == Looked::Held       ? Outcome::Held
                      : looked == Looked::AskFirst ? Outcome::AskFirst
                                                   : Outcome::Blocked;
            break;
        }
        // Nothing to name yet: a start that loses every round is refused naming no one.
        m_holder = {};
    }
    if (fd >= 0 && !moved)
        ::unlink(temporary.constData());
    if (outcome == Outcome::Taken) {
        m_fd = fd;
        removeLeftOverTemporaries();
    } else if (fd >= 0) {
        ::close(fd);
    }
    if (outcome != Outcome::AskFirst)
        m_found.reset();
    return outcome;
}

FolderLock::Looked FolderLock::lookAtTheLock(const std::optional<Found>& agreedTakeOver, bool fileSystemLocks)
{
    m_holder = {};
    m_found.reset();
    struct stat seen {};
    if (::lstat(m_path.constData(), &seen) != 0)
        return Looked::Gone;
    Found found{seen.st_dev, seen.st_ino, {}};
    if (!S_ISREG(seen.st_mode))
        return lookAtANonFile(found, seen.st_mode, agreedTakeOver, fileSystemLocks);
    const int fd = openLockFile(m_path);
    if (fd < 0) {
        // Gone, or something else in its place, since it was seen: looked at again.
        if (errno == ENOENT || errno == ELOOP)
            return Looked::Gone;
        // Unreadable: never a lock of this program, which writes locks
        // every user can read. It names no holder.
        if (fileSystemLocks)
            return removeStale(found, -1);
        if (agreedTakeOver != found) {
            m_holder.unchecked = true;
            m_found = found;
            return Looked::AskFirst;
        }
        return moveAside(found, false, {});
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) {
        ::close(fd);
        return Looked::Gone;
    }
    const bool unheld = TemporaryFiles::lockFile(fd, LOCK_EX | LOCK_NB) == 0;
    const bool heldByAProgram = !unheld && errno == EWOULDBLOCK;
    // Judged only while its name still names it: another program may have
    // taken it over since it was opened (and holds it still), and with the
    // flock held here no other changes what the name names.
    if (!TemporaryFiles::namesFile(m_path, seen.st_dev, seen.st_ino)) {
        ::close(fd);
        return Looked::Gone;
    }
    found.bytes = readUpTo(fd, kMostLockBytes);
    const std::optional<QList<QByteArray>> lines = wholeLockLines(found.bytes);
    const LockHolder holder = lines ? holderOf(*lines) : LockHolder{};
    if (heldByAProgram) {
        ::close(fd);
        m_holder = holder;
        return Looked::Held;
    }
    if (!unheld) {
        // The file system locks no file: no start can tell whether a program
        // holds this lock, nor keep another from taking it over at the same
        // moment. Only a program proven to run behind it refuses the start;
        // anything else waits for the user's word.
        ::close(fd);
        m_holder = holder;
        if (lines && !holder.otherComputer && provenRunning(holder, lines->at(4)))
            return Looked::Held;
        if (agreedTakeOver != found) {
            m_holder.unchecked = true;
            m_found = found;
            return Looked::AskFirst;
        }
        return moveAside(found, false, {});
    }
    // No program holds it: stale, whatever process it names, unless it is
    // another computer's, whose own file system may lock nothing here.
    if (lines && holder.otherComputer && agreedTakeOver != found) {
        ::close(fd);
        m_holder = holder;
        m_found = found;
        return Looked::AskFirst;
    }
    return removeStale(found, fd);
}

FolderLock::Looked FolderLock::lookAtANonFile(const Found& found, unsigned mode,
                                              const std::optional<Found>& agreedTakeOver, bool fileSystemLocks)
{
    m_holder.notALock = nonFileKind(mode);
    if (!fileSystemLocks && agreedTakeOver != found) {
        m_holder.unchecked = true;
        m_found = found;
        return Looked::AskFirst;
    }
    return moveAside(found, true, m_holder.notALock);
}

FolderLock::Looked FolderLock::removeStale(const Found& found, int fd)
{
    if (!TemporaryFiles::namesFile(m_path, found.dev, found.ino)) {
        if (fd >= 0)
            ::close(fd);
        return Looked::Gone;
    }
    if (::unlink(m_path.constData()) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (error == ENOENT)
            return Looked::Gone;
        m_holder.error = error;
        return Looked::Blocked;
    }
    m_takenOver.push_back({fd, found.dev, found.ino});
    return Looked::TakenOver;
}

FolderLock::Looked FolderLock::moveAside(const Found& found, bool keep, const QString& what)
{
    QByteArray aside;
    for (int n = 1;; ++n) {
        if (keep)
            aside = m_path + ".not-a-lock" + (n > 1 ? "." + QByteArray::number(n) : QByteArray());
        else
            aside = TemporaryFiles::temporaryPathFor(m_path);
        if (renameWithoutReplacing(m_path, aside))
            break;
        const int error = errno;
        if (error == ENOENT)
            return Looked::Gone;
        if (error != EEXIST || n >= 1000) {
            m_holder.error = error;
            return Looked::Blocked;
        }
    }
    // One move, which only one start makes; but what it moved may be a lock
    // another start placed since this one looked: that goes back.
    if (!TemporaryFiles::namesFile(aside, found.dev, found.ino)) {
        renameWithoutReplacing(aside, m_path);
        return Looked::Gone;
    }
    if (keep)
        m_keptAside = KeptAside{what, aside};
    else
        ::unlink(aside.constData());
    return Looked::TakenOver;
}

void FolderLock::removeLeftOverTemporaries() const
{
    for (const QByteArray& leftOver : TemporaryFiles::temporariesOf(m_path)) {
        struct stat st {};
        if (::lstat(leftOver.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A start killed between placing its lock and removing its temporary
        // name left the lock under both: this program holds that file's flock
        // now, so no clean-up finds it unheld.
        const bool stale = std::any_of(m_takenOver.begin(), m_takenOver.end(), [&](const TakenOver& t) {
            return t.dev == st.st_dev && t.ino == st.st_ino;
        });
        if (stale)
            ::unlink(leftOver.constData());
        else
            TemporaryFiles::removeIfUnheld(leftOver);
    }
}

} // namespace vx
