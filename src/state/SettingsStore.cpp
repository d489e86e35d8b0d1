#include "state/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
bool syncedToDisk([[maybe_unused]] QFileDevice& file)
{
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (fd >= 0 && ::fsync(fd) != 0)
        return errno == EINVAL || errno == EROFS;
#endif
    return true;
}

// Where a save of `path` writes before the rename: "<file>.vortalux-saving."
// and six random letters or digits, beside the file (so the rename stays
// within one file system). The middle word is this program's own, never a
// name a user gives a copy, so that the clean-up at start can tell what an
// interrupted save left from the user's files.
QString saveTemporaryPath(const QString& path)
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix(kSaveTemporarySuffixLength, QLatin1Char('A'));
    for (QChar& c : suffix)
        c = QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))]);
    return path + QLatin1String(kSaveTemporaryMark) + suffix;
}

// Opens a new temporary file beside `path`, with the permissions of the file
// it replaces when there is one. False when none could be made.
bool openSaveTemporary(const QString& path, QFile& file)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(saveTemporaryPath(path));
        // NewOnly: never a file that is there already, whoever made it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (const QFileInfo old(path); old.isFile())
                file.setPermissions(old.permissions());
            return true;
        }
        if (file.error() != QFileDevice::OpenError || !QFileInfo::exists(file.fileName()))
            return false;
    }
    return false;
}

} // namespace

bool writeWholeFileAtomic(const QString& path, std::span<const std::uint8_t> bytes)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    QFile file;
    // Unbuffered: each write goes to the file system at once and says how
    // much it took, so a full disk or a size limit fails the save here,
    // before anything is renamed.
    if (!openSaveTemporary(target, file))
        return false;
    const auto* data = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(data + written, size - written);
        if (n <= 0)
            break;
        written += n;
    }
    const bool complete = written == size && file.flush() && file.error() == QFileDevice::NoError
                          && syncedToDisk(file);
    file.close();
    std::error_code renameError;
    if (complete && file.error() == QFileDevice::NoError) {
        // One step on the same file system: readers find the old file or the
        // new one, never a part.
        std::filesystem::rename(std::filesystem::path(QFile::encodeName(file.fileName()).toStdString()),
                                std::filesystem::path(QFile::encodeName(target).toStdString()), renameError);
        if (!renameError)
            return true;
    }
    // Nothing was renamed: the temporary file goes, the old file stays.
    file.remove();
    return false;
}

QString saveFailureMessage(const QString& path)
{
    // A failed save changes nothing, so a file found there now is the
    // version it would have replaced; a new file has none to keep.
    const QString failed = QStringLiteral("The file \"%1\" could not be saved.").arg(QDir::toNativeSeparators(path));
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

bool SettingsStore::Save_PREFER(std::string_view name, std::span<const std::uint8_t> bytes) const
{
    const QString path = isPlainFileName(name) ? filePath(name) : FOLDER_PREFERENCE();
    const bool ok = isPlainFileName(name) && !m_held.count(std::string(name)) && GET_FOLDER()
                    && writeWholeFileAtomic(path, bytes);
    if (!ok && m_reporter)
        m_reporter->reportSaveFailure(path.toStdString());
    return ok;
}

namespace {

// What a lock file says of its holder when it is whole: the five lines Qt's
// QLockFile writes, each ended by a line end (process number, program name,
// host name, machine id, boot id), the process number positive. Nullopt for
// anything else: empty, cut anywhere in its lines (a power cut or a kill
// while it was written, a copy cut short), unreadable, or not a lock.
std::optional<SettingsStore::LockHolder> readLockHolder(const QString& path)
{
    // A whole lock is a few hundred bytes at most.
    constexpr qint64 kMaxLockBytes = 4096;
    const std::optional<Block> bytes = readWholeFile(path, kMaxLockBytes);
    if (!bytes || bytes->empty() || bytes->back() != '\n')
        return std::nullopt;
    const QList<QByteArray> lines =
        QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())).split('\n');
    // split() gives an empty piece after the last line end.
    constexpr qsizetype kLockLines = 5;
    if (lines.size() < kLockLines + 1)
        return std::nullopt;
    bool isNumber = false;
    SettingsStore::LockHolder holder;
    holder.pid = lines[0].toLongLong(&isNumber);
    if (!isNumber || holder.pid <= 0)
        return std::nullopt;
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

// A lock file that is not whole names no holder: it is removed, unless a
// program here holds it (one that has just made the file and not yet
// written it keeps it). True when it is gone.
bool removeUnfinishedLock(QLockFile& lock, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Not a lock this program wrote: it always writes one it can read.
        return QFile::remove(path);
    }
    file.close();
    return lock.removeStaleLockFile();
}

} // namespace

QString SettingsStore::lockFilePath() const
{
    return filePath(kLockFileName);
}

bool SettingsStore::lockFolder()
{
    m_holder = {};
    if (m_lock)
        return true;
    if (!GET_FOLDER())
        return true;
    const QString path = lockFilePath();
    auto lock = std::make_unique<QLockFile>(path);
    // A holder that still runs keeps the folder however long it has held it;
    // only the lock of a process that is gone (or of an earlier boot) is stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            return true;
        if (const std::optional<LockHolder> holder = readLockHolder(path)) {
            // A whole lock of this computer that Qt did not find stale
            // names a program that runs; another computer's cannot be
            // checked from here, and the user is asked (takeOverLock).
            m_holder = *holder;
            return false;
        }
        // Nothing runs behind a lock that was never finished: it is taken
        // over rather than refusing every later start.
        if (!removeUnfinishedLock(*lock, path) || !lock->tryLock(0))
            return lock->error() != QLockFile::LockFailedError;
    }
    m_lock = std::move(lock);
    return true;
}

bool SettingsStore::takeOverLock()
{
    if (m_lock)
        return true;
    auto lock = std::make_unique<QLockFile>(lockFilePath());
    lock->setStaleLockTime(0);
    // Removed only when no program here holds it.
    const bool taken = lock->tryLock(0) || (lock->removeStaleLockFile() && lock->tryLock(0));
    m_holder = {};
    if (!taken)
        return false;
    m_lock = std::move(lock);
    return true;
}

void SettingsStore::removeInterruptedSaves() const
{
    static const QRegularExpression leftOver(QStringLiteral("^.+%1[A-Za-z0-9]{%2}$")
                                                 .arg(QRegularExpression::escape(QLatin1String(kSaveTemporaryMark)))
                                                 .arg(kSaveTemporarySuffixLength));
    const QDir dir(m_folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (leftOver.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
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
