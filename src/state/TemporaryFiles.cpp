#include "state/TemporaryFiles.h"

#include <QRandomGenerator>

#include "state/SettingsStore.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vx::TemporaryFiles {

namespace {

// Links followed before a chain counts as a loop, as the kernel counts them.
constexpr int kMostLinks = 40;
// The middle word and the six letters or digits after it.
constexpr qsizetype kTemporaryTail = qsizetype(sizeof(kSaveTemporaryMark) - 1) + kSaveTemporarySuffixLength;

// FNV-1a: the same digest of a name in every run and every version.
quint32 digestOf(const QByteArray& bytes)
{
    quint32 hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

QByteArray randomSuffix()
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(kSaveTemporarySuffixLength, 'A');
    for (char& c : suffix)
        c = kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))];
    return suffix;
}

bool isSuffix(const char* tail)
{
    for (int i = 0; i < kSaveTemporarySuffixLength; ++i) {
        const char c = tail[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return tail[kSaveTemporarySuffixLength] == '\0';
}

LockPrimitive g_lockPrimitive = nullptr;

// Marks the open file as in use for as long as it stays open. False when a
// clean-up holds it already (it is about to remove it). A file system
// without flocks marks nothing and passes.
bool holdInUse(int fd)
{
    return lockFile(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

int lockFile(int fd, int operation)
{
    for (;;) {
        const int done = g_lockPrimitive ? g_lockPrimitive(fd, operation) : ::flock(fd, operation);
        if (done == 0 || errno != EINTR)
            return done;
    }
}

LockPrimitive setLockPrimitive(LockPrimitive primitive)
{
    return std::exchange(g_lockPrimitive, primitive);
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

std::optional<QByteArray> followLinks(QByteArray path)
{
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::array<char, PATH_MAX> to{};
        const ssize_t length = ::readlink(path.constData(), to.data(), to.size());
        if (length < 0)
            return std::nullopt;
        if (length == 0 || std::size_t(length) >= to.size()) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        const QByteArray target(to.data(), length);
        path = target.startsWith('/') ? target : joined(folderOf(path), target);
    }
    errno = ELOOP;
    return std::nullopt;
}

long longestName(const QByteArray& folder)
{
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : 255;
}

QByteArray temporaryHead(const QByteArray& name, long longest)
{
    if (name.size() + kTemporaryTail <= longest)
        return name;
    const QByteArray digest = '~' + QByteArray::number(digestOf(name), 16).rightJustified(8, '0');
    qsizetype keep = std::max<qsizetype>(0, qsizetype(longest) - kTemporaryTail - digest.size());
    // Never inside a character: no byte that continues a UTF-8 sequence starts the cut-off part.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.left(keep) + digest;
}

QByteArray temporaryPathFor(const QByteArray& path)
{
    const QByteArray folder = folderOf(path);
    return joined(folder, temporaryHead(nameOf(path), longestName(folder)) + kSaveTemporaryMark + randomSuffix());
}

bool namesFile(const QByteArray& path, unsigned long long dev, unsigned long long ino)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && st.st_dev == dev && st.st_ino == ino;
}

int openTemporary(const QByteArray& path, QByteArray& temporaryPath)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray candidate = temporaryPathFor(path);
        // O_EXCL: never a file that is there already, whoever made it.
        const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // A clean-up may have found the file between its making and its
        // marking, and removed it: then another name.
        struct stat st {};
        if (!holdInUse(fd) || ::fstat(fd, &st) != 0 || !namesFile(candidate, st.st_dev, st.st_ino)) {
            ::close(fd);
            continue;
        }
        temporaryPath = candidate;
        return fd;
    }
    return -1;
}

bool writeAll(int fd, const void* bytes, std::size_t size)
{
    const auto* data = static_cast<const char*>(bytes);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;   // the file system took nothing more
        if (n <= 0)
            return false;
        written += std::size_t(n);
    }
    return true;
}

bool removeIfUnheld(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool removed = false;
    // Held while it is removed, so its maker, when it comes to mark it, finds it gone.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && holdInUse(fd) && namesFile(path, st.st_dev, st.st_ino))
        removed = ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

QList<QByteArray> temporariesOf(const QByteArray& path)
{
    const QByteArray folder = folderOf(path);
    const QByteArray start = temporaryHead(nameOf(path), longestName(folder)) + kSaveTemporaryMark;
    QList<QByteArray> found;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, start.constData(), std::size_t(start.size())) == 0
            && isSuffix(entry->d_name + start.size()))
            found << joined(folder, QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return found;
}

void removeLeftOversOf(const QByteArray& path)
{
    for (const QByteArray& leftOver : temporariesOf(path))
        removeIfUnheld(leftOver);
}

} // namespace vx::TemporaryFiles
