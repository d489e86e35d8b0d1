#include "state/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "state/TemporaryFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vx {

std::optional<Block> readWholeFile(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    // Only regular files: a device or a pipe has no length to check.
    if (!info.isFile() || info.size() > maxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than the length found, so a file that grew past the cap
    // since the check is still refused; the buffer never exceeds the cap + 1.
    // Read straight into the block: no second copy of a large file.
    Block bytes(static_cast<std::size_t>(std::min(info.size(), maxBytes) + 1));
    qint64 got = 0;
    while (got < qint64(bytes.size())) {
        const qint64 n = file.read(reinterpret_cast<char*>(bytes.data()) + got, qint64(bytes.size()) - got);
        if (n <= 0)
            break;
        got += n;
    }
    if (file.error() != QFileDevice::NoError || got > maxBytes)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

namespace {

// The file's bytes are on the disk: a failed sync (a full disk found only
// now, an I/O error) fails the save. File systems that cannot sync pass.
bool syncedToDisk(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
}

bool isReadOnly(const QByteArray& path, const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
           || (::access(path.constData(), W_OK) != 0 && errno == EACCES);
}

// The rename is in the folder's entries: synced too, so that after a power
// cut the folder names the new file. The file is in place by then whatever
// the sync says.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Why the last save failed, for the message told right after it.
struct LastSaveFailure {
    QString path;
    int error = 0;
};

LastSaveFailure& lastSaveFailure()
{
    static LastSaveFailure failure;
    return failure;
}

bool saveFailed(const QString& path, int error)
{
    lastSaveFailure() = {path, error};
    return false;
}

struct SaveStopState {
    SaveStop stop;
    bool dead = false;   // a stop answered false: no save reaches the disk any more
};

SaveStopState& saveStopState()
{
    static SaveStopState state;
    return state;
}

// False when the program stops dead at this step of a save (a test's kill).
bool goesOn(const QString& path, SaveStep step)
{
    SaveStopState& state = saveStopState();
    if (!state.dead && state.stop && !state.stop(path, step))
        state.dead = true;
    return !state.dead;
}

} // namespace

void setSaveStop(SaveStop stop)
{
    saveStopState() = SaveStopState{std::move(stop), false};
}

void removeInterruptedSavesOf(const QString& path)
{
    if (const std::optional<QByteArray> target = TemporaryFiles::followLinks(QFile::encodeName(path)))
        TemporaryFiles::removeLeftOversOf(*target);
}

bool isReadOnlyFile(const QString& path)
{
    struct stat st {};
    const QByteArray encoded = QFile::encodeName(path);
    return !path.isEmpty() && ::stat(encoded.constData(), &st) == 0 && isReadOnly(encoded, st);
}

bool writeWholeFileAtomic(const QString& path, std::span<const std::uint8_t> bytes)
{
    if (path.isEmpty() || !goesOn(path, SaveStep::Begin))
        return saveFailed(path, 0);
    // A link is followed to its end: the file there is replaced, the links stay.
    const std::optional<QByteArray> target = TemporaryFiles::followLinks(QFile::encodeName(path));
    if (!target)
        return saveFailed(path, errno);
    struct stat old {};
    const bool replacing = ::stat(target->constData(), &old) == 0;
    // A rename needs only the folder's permission: the file's own is asked here.
    if (replacing && S_ISDIR(old.st_mode))
        return saveFailed(path, EISDIR);
    if (replacing && isReadOnly(*target, old))
        return saveFailed(path, EACCES);
    TemporaryFiles::removeLeftOversOf(*target);
    QByteArray temporary;
    const int fd = TemporaryFiles::openTemporary(*target, temporary);
    if (fd < 0)
        return saveFailed(path, errno);
    if (replacing)
        ::fchmod(fd, old.st_mode & 0777);
    // Each write goes to the file system at once and says how much it took,
    // so a full disk or a size limit fails the save here, before anything is
    // renamed. One rename on the same file system: readers find the old file
    // or the new one, never a part.
    const bool written = TemporaryFiles::writeAll(fd, bytes.data(), bytes.size()) && syncedToDisk(fd);
    if (written && !goesOn(path, SaveStep::Written)) {
        // Stopped dead: the temporary file stays, as a kill leaves it.
        ::close(fd);
        return saveFailed(path, 0);
    }
    const bool saved = written && ::rename(temporary.constData(), target->constData()) == 0;
    const int error = saved ? 0 : errno;
    if (saved && !goesOn(path, SaveStep::Renamed)) {
        ::close(fd);
        return true;
    }
    if (saved)
        syncFolder(TemporaryFiles::folderOf(*target));
    else
        ::unlink(temporary.constData());   // nothing was renamed: the old file stays
    // Closed last: the temporary file is held as in use until it is gone.
    ::close(fd);
    lastSaveFailure() = {};
    return saved || saveFailed(path, error);
}

QString saveFailureReason(int error)
{
    switch (error) {
    case 0:
        return {};
    case ELOOP:
        return QStringLiteral("its links lead round in a loop or through more than 40 links");
    case EROFS:
        return QStringLiteral("its file system is read-only");
    case EACCES:
        return QStringLiteral("this user may not write in its folder");
    case EPERM:
        return QStringLiteral("the system does not permit writing it");
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("the user's disk quota is used up");
    case EFBIG:
        return QStringLiteral("it would be larger than the system lets a file be");
    case ENAMETOOLONG:
        return QStringLiteral("its name or its path is too long");
    case ENOTDIR:
        return QStringLiteral("a part of its path is not a folder");
    case EISDIR:
        return QStringLiteral("it is a folder");
    case ENOENT:
        return QStringLiteral("its folder does not exist");
    case EIO:
        return QStringLiteral("the disk could not be written");
    default:
        break;
    }
    // Any other answer in the system's own words.
    QString said = QString::fromLocal8Bit(std::strerror(error));
    if (!said.isEmpty())
        said[0] = said[0].toLower();
    return said;
}

QString saveFailureMessage(const QString& path)
{
    const LastSaveFailure& last = lastSaveFailure();
    const QString reason = isReadOnlyFile(path) ? QStringLiteral("it is read-only")
                           : last.path == path  ? saveFailureReason(last.error)
                                                : QString();
    // A failed save changes nothing, so a file found there now is the
    // version it would have replaced; a new file has none to keep.
    const QString failed = QStringLiteral("The file \"%1\" could not be saved%2.")
                               .arg(QDir::toNativeSeparators(path),
                                    reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
    if (QFileInfo(path).isFile())
        return failed + QStringLiteral(" The previous version of the file was kept.");
    return failed;
}

namespace Migration_Module {

QString GetFolderPath(const QFileInfo& item)
{
    if (item.filePath().isEmpty())
        return {};
    return QDir::toNativeSeparators(item.absoluteFilePath());
}

bool GET_FOLDER(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists())
        return info.isDir();
    return QDir().mkpath(path);
}

} // namespace Migration_Module

namespace FileUtil_Module {

bool Check_Path(const QFileInfo& item)
{
    return !item.filePath().isEmpty();
}

} // namespace FileUtil_Module

QString SettingsStore::app_Pref_Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + Migration_Module::FILE_SEP();
}

QString SettingsStore::defaultFolder()
{
    return app_Pref_Path() + QStringLiteral("Vortalux Editor");
}

SettingsStore::SettingsStore(QString folder)
    : m_folder(std::move(folder))
{
    while (m_folder.size() > 1 && m_folder.endsWith(QLatin1Char('/')))
        m_folder.chop(1);
}

QString SettingsStore::FOLDER_PREFERENCE() const
{
    return m_folder + Migration_Module::FILE_SEP();
}

QString SettingsStore::filePath(std::string_view name) const
{
    return FOLDER_PREFERENCE() + QString::fromUtf8(name.data(), qsizetype(name.size()));
}

bool SettingsStore::GET_FOLDER() const
{
    return Migration_Module::GET_FOLDER(m_folder);
}

bool SettingsStore::isPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    }
    return true;
}

Block SettingsStore::Load_PREFER(std::string_view name) const
{
    if (!isPlainFileName(name))
        return {};
    return readWholeFile(filePath(name)).value_or(Block());
}

bool SettingsStore::Save_PREFER(std::string_view name, std::span<const std::uint8_t> bytes,
                                const SaveTelling& telling) const
{
    const QString path = isPlainFileName(name) ? filePath(name) : FOLDER_PREFERENCE();
    bool ok = false;
    if (!isPlainFileName(name) || m_held.count(std::string(name)))
        saveFailed(path, 0);
    else if (!GET_FOLDER())
        saveFailed(path, QFileInfo::exists(m_folder) ? ENOTDIR : 0);
    else
        ok = writeWholeFileAtomic(path, bytes);
    if (!ok && m_reporter && telling.told)
        m_reporter->reportSaveFailure(path.toStdString(), telling.cost ? telling.cost() : std::string());
    return ok;
}

QString SettingsStore::lockFilePath() const
{
    return filePath(kLockFileName);
}

bool SettingsStore::lockFolder()
{
    if (m_lock)
        return true;
    errno = 0;
    if (!GET_FOLDER()) {
        const int error = errno;
        m_outcome = FolderLock::Outcome::NoLockFile;
        m_holder = {};
        m_holder.unplaced = LockHolder::Unplaced::FolderNotMade;
        m_holder.error = QFileInfo::exists(m_folder) ? ENOTDIR : error;
        return false;
    }
    return takeLock(std::nullopt);
}

bool SettingsStore::takeOverLock()
{
    if (m_lock)
        return true;
    return takeLock(std::exchange(m_found, std::nullopt));
}

bool SettingsStore::takeLock(const std::optional<FolderLock::Found>& agreed)
{
    auto lock = std::make_unique<FolderLock>(lockFilePath());
    m_outcome = lock->take(agreed);
    m_holder = lock->holder();
    m_found = lock->found();
    if (const auto& kept = lock->keptAside()) {
        m_notices << QStringLiteral("\"%1\" in the settings folder was %2, not a lock file of this program. It was "
                                    "kept as \"%3\", and the lock file that keeps the folder for one running program "
                                    "took its name.")
                         .arg(QString::fromUtf8(kLockFileName.data(), qsizetype(kLockFileName.size())), kept->what,
                              QFile::decodeName(TemporaryFiles::nameOf(kept->path)));
    }
    switch (m_outcome) {
    case FolderLock::Outcome::Taken:
        m_lock = std::move(lock);
        return true;
    case FolderLock::Outcome::NoLockFile:
    case FolderLock::Outcome::Held:
    case FolderLock::Outcome::AskFirst:
    case FolderLock::Outcome::Blocked:
        break;
    }
    return false;
}

void SettingsStore::removeInterruptedSaves() const
{
    static const QRegularExpression leftOver(QStringLiteral("^.+%1[A-Za-z0-9]{%2}$")
                                                 .arg(QRegularExpression::escape(QLatin1String(kSaveTemporaryMark)))
                                                 .arg(kSaveTemporarySuffixLength));
    const QDir dir(m_folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (leftOver.match(name).hasMatch())
            TemporaryFiles::removeIfUnheld(QFile::encodeName(dir.filePath(name)));
    }
}

bool SettingsStore::exists(std::string_view name) const
{
    return isPlainFileName(name) && QFileInfo(filePath(name)).isFile();
}

QString SettingsStore::keepAside(std::string_view name, const QString& consequence)
{
    if (!exists(name))
        return {};
    const QString fileName = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const QString base = fileName + QStringLiteral(".unreadable");
    QString keptAs = base;
    for (int n = 2; QFileInfo::exists(FOLDER_PREFERENCE() + keptAs); ++n)
        keptAs = base + QStringLiteral(".%1").arg(n);
    if (QFile::rename(filePath(name), FOLDER_PREFERENCE() + keptAs)) {
        m_notices << QStringLiteral("The file \"%1\" in the settings folder could not be loaded. "
                                    "It was kept as \"%2\". %3")
                         .arg(fileName, keptAs, consequence);
        return keptAs;
    }
    m_held.insert(std::string(name));
    m_notices << QStringLiteral("The file \"%1\" in the settings folder could not be loaded. "
                                "It is left as it is and will not be replaced. %2")
                     .arg(fileName, consequence);
    return {};
}

QStringList SettingsStore::takeNotices()
{
    return std::exchange(m_notices, {});
}

} // namespace vx
