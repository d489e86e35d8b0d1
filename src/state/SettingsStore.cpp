#include "state/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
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

} // namespace

bool writeWholeFileAtomic(const QString& path, std::span<const std::uint8_t> bytes)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    // Unbuffered: each write goes to the file system at once and says how
    // much it took. Through Qt's 16 KiB write buffer a small file would only
    // be written by commit(), which renames even when that last write failed,
    // replacing the old file with an empty or cut one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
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
    if (!complete) {
        // Nothing is renamed: the temporary file goes, the old file stays.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

QString saveFailureMessage(const QString& path)
{
    return QStringLiteral("The file \"%1\" could not be saved. The previous version of the file was kept.")
        .arg(QDir::toNativeSeparators(path));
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

bool SettingsStore::lockFolder()
{
    if (m_lock)
        return true;
    if (!GET_FOLDER())
        return true;
    const QString path = filePath(kLockFileName);
    auto lock = std::make_unique<QLockFile>(path);
    // A holder that still runs keeps the folder however long it has held it;
    // only the lock of a process that is gone (or of an earlier boot) is stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            return true;
        // A lock that names no holder was never finished: a power cut or a
        // kill between making the file and writing it. Nothing runs behind
        // it, so it is taken over rather than refusing every later start.
        if (!removeOwnerlessLock(*lock, path) || !lock->tryLock(0))
            return lock->error() != QLockFile::LockFailedError;
    }
    m_lock = std::move(lock);
    return true;
}

bool SettingsStore::removeOwnerlessLock(QLockFile& lock, const QString& path)
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock.getLockInfo(&pid, &host, &program))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Not a lock this program wrote: it always writes one it can read.
        return QFile::remove(path);
    }
    file.close();
    // Removed only while no one holds it: a program that has just made the
    // file and not yet written its name holds it, and keeps it.
    return lock.removeStaleLockFile();
}

void SettingsStore::removeInterruptedSaves() const
{
    static const QRegularExpression leftOver(QStringLiteral("^.+\\.(ini|dat)\\.[A-Za-z0-9]{6}$"));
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
