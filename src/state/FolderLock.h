#pragma once
// The lock that keeps a settings folder for one running program: a file in
// the folder naming its holder in five lines, each ended by a line end
// (process number, program name, host name, machine id, boot id), the form
// Qt's QLockFile writes, so that every version of the program reads it.
//
// Never two holders, even for programs started at the same instant:
// - the lock appears whole or not at all: it is written under a
//   temporary name and then linked to the lock's name (renamed without
//   replacing where the file system has no links), which fails when a lock
//   is there;
// - its holder keeps an flock on it for as long as it runs (as QLockFile
//   does), so a lock held is known at once, whatever it says; one that no
//   program holds is stale, whatever process it names (a number comes round
//   to other processes, kernel threads and other users' among them, that no
//   start can tell apart from the program);
// - starts look at the lock and take a stale one over one at a time, each
//   holding an flock on the folder meanwhile (never longer): a start that
//   comes while another takes a stale lock over waits for it and then finds
//   the new lock, so a refused start names the program that holds the
//   folder; a stale lock is removed only while its name still names it;
// - where the file system locks no file (a network file system without a
//   lock manager), no start can tell a stale lock from a held one nor keep
//   another from taking it over at the same moment: only a program proven
//   to run behind the lock refuses the start, anything else is taken over
//   only once the user agreed (as another computer's lock is), and then as
//   one move that only one start can make;
// - what stands at the lock's name and is no file (a link, a folder, a
//   device or pipe) is no lock of this program: it is kept under another
//   name ("<lock>.not-a-lock"), never followed nor removed, and the lock
//   takes its place;
// - a lock whose lines a full disk did not take is placed all the same,
//   empty or cut short: its flock holds the folder as well as a whole
//   lock's would (a crash lets it go, and then it is stale);
// - where no lock can be placed at all (the folder or the file cannot be
//   made, the file system neither links files nor renames them without
//   replacing), the start is told why, and runs only if the user says so.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace vx {

// What a start found at the lock's name when it did not take the folder:
// the holder its lock file names, or what stands there instead; or why no
// lock could be placed there.
struct LockHolder {
    qint64 pid = 0;              // 0: the lock names none (being written, cut, or held with nothing in it)
    QString program;
    QString host;                // its computer's name (its machine id when the lock gives no name)
    bool otherComputer = false;  // its program cannot be checked from here
    // The folder's file system locks no file: whether a program still holds
    // the folder cannot be told from here.
    bool unchecked = false;
    // What stands at the lock's name when it is no file: "a link", "a
    // folder", "a special file"; empty for a lock file.
    QString notALock;
    // Why it could neither be taken over nor moved aside, or why no lock
    // could be placed (an errno value; 0 when the system gave none).
    int error = 0;
    // What kept a lock from being placed (NoLockFile).
    enum class Unplaced {
        No,
        FolderNotMade,
        FileNotMade,
        NotPutInPlace,
        NeitherLinksNorNoReplaceRenames   // the file system can place no lock whole and alone
    };
    Unplaced unplaced = Unplaced::No;
};

// The system calls that make and place the lock (null: the system's own).
// A test puts others in their place: a write that fails as on a full disk,
// a file system with neither links nor renames that replace nothing.
struct LockFileCalls {
    ssize_t (*write)(int fd, const void* bytes, std::size_t size) = nullptr;
    int (*link)(const char* from, const char* to) = nullptr;
    // renameat2() with RENAME_NOREPLACE: EINVAL where the file system has no such rename.
    int (*renameWithoutReplacing)(const char* from, const char* to) = nullptr;
};

class FolderLock {
public:
    enum class Outcome {
        Taken,       // this program holds the folder
        Held,        // another program holds it: holder() says which
        AskFirst,    // what is there cannot be judged from here (another computer's lock, anything where
                     // the file system locks no file): taken over only when the user agrees, by take(found())
        Blocked,     // what is there can be neither taken over nor moved aside: holder() says what and why
        NoLockFile   // no lock can be placed there: holder() says why; the start goes on only if the user agrees
    };

    // The very thing found at the lock's name (its file) and the bytes it held.
    struct Found {
        unsigned long long dev = 0, ino = 0;
        QByteArray bytes;
        bool operator==(const Found&) const = default;
    };

    // What stood at the lock's name, was no lock and was kept under another name.
    struct KeptAside {
        QString what;   // "a link", "a folder", "a special file"
        QByteArray path;
    };

    explicit FolderLock(const QString& path);
    ~FolderLock();
    // Puts other calls in the system's place; returns those that were in place.
    static LockFileCalls setCalls(const LockFileCalls& calls);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the folder. `agreedTakeOver` is what the user said may be taken
    // over (as found() gave it after an AskFirst): that very thing, still as
    // it was, is taken over; anything else is judged afresh.
    Outcome take(const std::optional<Found>& agreedTakeOver = std::nullopt);
    // Since the last take() answered other than Taken: what it found.
    const LockHolder& holder() const { return m_holder; }
    // Since the last take() answered AskFirst: the thing to agree to.
    const std::optional<Found>& found() const { return m_found; }
    // Since the last take() answered Taken: what it kept aside, if anything.
    const std::optional<KeptAside>& keptAside() const { return m_keptAside; }

private:
    enum class Looked { Gone, TakenOver, Held, AskFirst, Blocked };
    Looked lookAtTheLock(const std::optional<Found>& agreedTakeOver, bool fileSystemLocks);
    Looked lookAtANonFile(const Found& found, unsigned mode, const std::optional<Found>& agreedTakeOver,
                          bool fileSystemLocks);
    // Removes the stale lock file while its name still names it, for as
    // long as this program runs holding it by `fd` (-1: it could not be opened).
    Looked removeStale(const Found& found, int fd);
    // Moves what the lock's name names away as one move, under the next
    // free "<lock>.not-a-lock" name when `keep`, else under a temporary
    // name and then removed; put back if it was not the thing judged.
    Looked moveAside(const Found& found, bool keep, const QString& what);
    // Removes the lock's own temporary files that an interrupted start
    // left (a second name of a stale lock taken over included).
    void removeLeftOverTemporaries() const;

    struct TakenOver {
        int fd = -1;
        unsigned long long dev = 0, ino = 0;
    };

    QByteArray m_path;
    int m_fd = -1;                 // the lock held, flocked
    // Stale locks taken over, flocked until this program ends: an older
    // version that opened one before it went and removes "the stale lock"
    // by name once it holds its flock never removes the new lock so.
    std::vector<TakenOver> m_takenOver;
    LockHolder m_holder;
    std::optional<Found> m_found;
    std::optional<KeptAside> m_keptAside;
};

} // namespace vx
