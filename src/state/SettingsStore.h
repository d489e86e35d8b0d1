#pragma once
// The settings folder ("Vortalux Editor" in the user's configuration folder)
// and the whole-file store every subsystem uses for the files it keeps there:
// whole-file reads (capped) and atomic whole-file writes. A write goes to a
// temporary file that replaces the old one only when complete, so a failed
// save leaves the previous file as it was; the failure is returned and told
// to the user through SaveFailureReporter.

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "base/Dialogs.h"
#include "state/FolderLock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "program/VX_Program.h"

namespace vx {

// Files read whole are refused beyond this size.
inline constexpr qint64 kMaxWholeFileBytes = qint64(64) * 1024 * 1024;

// Reads a regular file whole. Nullopt when it is missing, not a regular file,
// unreadable or longer than maxBytes.
std::optional<Block> readWholeFile(const QString& path, qint64 maxBytes = kMaxWholeFileBytes);

// Writes the bytes as the whole file, atomically: through a temporary file
// beside it, "<file name>.vortalux-saving.XXXXXX" (six letters or digits;
// the file name shortened where that would pass the file system's limit, see
// state/TemporaryFiles.h), renamed over it only when every byte is on the
// disk, the folder then synced. A link is followed to its end (through a
// chain of links) and the file there replaced, the links kept. A file its
// user made read-only (isReadOnlyFile) is not replaced. What interrupted
// saves of the same file left beside it goes first. False on any failure,
// the old file (if any) then untouched and the temporary file removed.
bool writeWholeFileAtomic(const QString& path, std::span<const std::uint8_t> bytes);
inline constexpr char kSaveTemporaryMark[] = ".vortalux-saving.";

// The steps of a save (writeWholeFileAtomic): before anything of it is
// written, once its temporary file is written whole and not yet renamed
// over the file, once renamed.
enum class SaveStep { Begin, Written, Renamed };

// A test's kill of the program between two saves or inside one: called at
// each step of every save with the file's path. Answering false stops the
// program's disk there, as a kill would stop the program: that save goes no
// further (a temporary file written stays, as a kill leaves it) and every
// later save fails without touching the disk, until a stop is set again
// (null: every save runs, the default). The program itself never sets one.
using SaveStop = std::function<bool(const QString& path, SaveStep step)>;
void setSaveStop(SaveStop stop);
inline constexpr int kSaveTemporarySuffixLength = 6;

// Removes what interrupted saves of the file at the path (links followed)
// left beside it, as its next save does: the loads of documents call it, so
// none stays beside a document the user opens again.
void removeInterruptedSavesOf(const QString& path);

// True when the file at the path (links followed) is read-only for this
// user: the user may not write it, or no one may (no write permission bit
// at all: the superuser, whom permissions do not stop, keeps it too).
bool isReadOnlyFile(const QString& path);

// The message that tells the user a file could not be saved, told right
// after the failure: it says why (the file is read-only, or what the system
// answered the save: a read-only file system, a loop of links ...), and that
// the previous version was kept when there is one.
QString saveFailureMessage(const QString& path);

// Why a save failed, in the words of the failure message (after "could not
// be saved: "), from the system's error number; empty for none.
QString saveFailureReason(int error);

namespace Migration_Module {
inline QString FILE_SEP() { return QStringLiteral("/"); }
// The native path of a file or folder.
QString GetFolderPath(const QFileInfo& item);
// Makes sure a folder exists at the path (creating it and its parents when
// nothing is there). False when it cannot, or a file stands in its place.
bool GET_FOLDER(const QString& path);
} // namespace Migration_Module

namespace FileUtil_Module {
// True when the item has a non-empty path.
bool Check_Path(const QFileInfo& item);
} // namespace FileUtil_Module

// How a failed save of the settings folder is told: to the reporter, with
// what the failure costs the user when there is more to say (`cost`, asked
// only on a failure; empty: nothing more), or not at all (`told` false: the
// caller saves again later and tells then).
struct SaveTelling {
    bool told = true;
    std::function<std::string()> cost;
};

class SettingsStore {
public:
    // The settings folder "Vortalux Editor" in the user's configuration folder.
    static QString defaultFolder();
    // The user's configuration folder followed by "/".
    static QString app_Pref_Path();

    // A store over the given folder (tests pass a temporary one).
    explicit SettingsStore(QString folder = defaultFolder());

    const QString& folder() const { return m_folder; }
    // The settings folder followed by "/"; callers append a file name.
    QString FOLDER_PREFERENCE() const;
    // Full path of a file in the settings folder.
    QString filePath(std::string_view name) const;

    // Creates the settings folder when it is missing. False when it cannot.
    bool GET_FOLDER() const;

    // The whole content of a file of the settings folder; empty when the
    // file is missing, empty, unreadable, too long or the name is not a
    // plain file name. Never creates the folder.
    Block Load_PREFER(std::string_view name) const;

    // Writes the bytes as that file of the settings folder (creating the
    // folder when missing), atomically. On failure the old file stays, the
    // reporter is told as `telling` says, and false is returned. A file
    // held by keepAside is never written.
    bool Save_PREFER(std::string_view name, std::span<const std::uint8_t> bytes, const SaveTelling& telling = {}) const;

    // Takes the settings folder for this program until the store goes
    // (making the folder when missing): false when another program holds it,
    // so two programs never overwrite each other's files; lockOutcome() and
    // lockHolder() then say why. The lock is a file in the folder naming its
    // holder, who holds an flock on it; one that no program holds (a crash
    // left it), whatever it says, is taken over. Of two programs started at
    // the same instant one only holds it (see state/FolderLock.h). What
    // stands at the lock's name and is no file (a link, a folder) is kept
    // under another name and a notice says so (takeNotices). A folder where
    // no lock can be placed is refused with NoLockFile: the program runs
    // there only if the user agrees.
    bool lockFolder();

    // Why lockFolder() or takeOverLock() refused the folder: Held (another
    // program holds it), AskFirst (what is there cannot be judged from here:
    // the user is asked, then takeOverLock), Blocked (what is there can be
    // neither taken over nor moved aside), NoLockFile (no lock can be placed
    // there: lockHolder() says why).
    FolderLock::Outcome lockOutcome() const { return m_outcome; }
    // What the refusal found: the holder as its lock file names it (a lock
    // that names none, pid 0, still has a program holding it), or what
    // stands in the lock's place.
    using LockHolder = vx::LockHolder;
    const LockHolder& lockHolder() const { return m_holder; }
    // Takes the folder over after an AskFirst (the user said no program uses
    // the folder): the very thing the user was asked about, still as it was.
    // False when the folder is refused after all (lockOutcome says why:
    // another program's lock is there now, or another thing to ask about).
    bool takeOverLock();
    // The lock file's full path.
    QString lockFilePath() const;

    // Removes what saves of this program interrupted by a crash or a kill
    // left in the folder: regular files named "<name>.vortalux-saving.XXXXXX"
    // (see writeWholeFileAtomic) that no program holds. Nothing else is
    // touched: a file the user keeps there, whatever its name, stays. Call it
    // only while holding the folder's lock.
    void removeInterruptedSaves() const;

    // True when the folder holds a regular file of that name.
    bool exists(std::string_view name) const;

    // A file of the folder that exists but could not be loaded is kept aside
    // as "<name>.unreadable" (".unreadable.2", ".unreadable.3" ... when that
    // name is taken), so that nothing saved later replaces it, and a notice
    // for the user is kept until taken; `consequence` ends it ("The factory
    // programs are loaded."). Returns the new name; empty when the file could
    // not be renamed, and then saves under its name are refused, so it is
    // still never replaced.
    QString keepAside(std::string_view name, const QString& consequence);
    // The notices of the files kept aside since the last call, oldest first.
    QStringList takeNotices();
    // Another notice about a file of the folder, told with those.
    void addNotice(const QString& text) { m_notices << text; }

    // The reporter of failed saves; none by default (then failures are only returned).
    void setFailureReporter(SaveFailureReporter* reporter) { m_reporter = reporter; }

    // A plain file name: not empty, no separator, not "." or "..".
    static bool isPlainFileName(std::string_view name);

    // The lock file of a running program in the settings folder.
    static constexpr std::string_view kLockFileName = "vortalux-editor.lock";

private:
    // Takes the folder through the lock, `agreed` being what the user said may be taken over.
    bool takeLock(const std::optional<FolderLock::Found>& agreed);

    QString m_folder;
    std::unique_ptr<FolderLock> m_lock;
    FolderLock::Outcome m_outcome = FolderLock::Outcome::Taken;
    LockHolder m_holder;
    std::optional<FolderLock::Found> m_found;   // what the user is asked about (AskFirst)
    SaveFailureReporter* m_reporter = nullptr;
    std::set<std::string> m_held;   // unloadable files that could not be kept aside
    QStringList m_notices;
};

} // namespace vx
