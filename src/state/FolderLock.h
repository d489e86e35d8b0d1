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
//   does), so a lock held is known at once, whatever it says;
// - a lock no one holds and that names no running program of this computer
//   (empty, cut short, not a lock, its process gone, an earlier boot) is
//   taken over only by the program that holds its flock, and only while its
//   name still names that very file: of two programs taking over one stale
//   lock, one removes it, the other finds the new lock held.

#include <QByteArray>
#include <QString>

#include <vector>

namespace vx {

// The holder of a settings folder as its lock file names it.
struct LockHolder {
    qint64 pid = 0;              // 0: the lock is being written, its program runs
    QString program;
    QString host;                // its computer's name (its machine id when the lock gives no name)
    bool otherComputer = false;  // its program cannot be checked from here
};

class FolderLock {
public:
    enum class Outcome {
        Taken,      // this program holds the folder
        Held,       // another program holds it: holder() says which
        NoLockFile  // no lock file can be made there
    };

    explicit FolderLock(const QString& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the folder. `agreedTakeOver` is the lock of another computer the
    // user said may be taken over (as holdersLock() read it): that very lock
    // is taken over as a stale one; any other of another computer is Held.
    Outcome take(const QByteArray& agreedTakeOver = {});
    // Since the last take() answered Held: its holder and its lock's bytes.
    const LockHolder& holder() const { return m_holder; }
    const QByteArray& holdersLock() const { return m_holdersLock; }

private:
    enum class Found { Gone, Held, TakenOver };
    Found lookAtTheLock(const QByteArray& agreedTakeOver);
    // Removes the lock file if its name still names that file.
    void removeLockFile(unsigned long long dev, unsigned long long ino);

    QByteArray m_path;
    int m_fd = -1;                 // the lock held, flocked
    // Stale locks taken over, flocked until this program ends: an older
    // version that opened one before it went and removes "the stale lock"
    // by name once it holds its flock never removes the new lock so.
    std::vector<int> m_takenOver;
    LockHolder m_holder;
    QByteArray m_holdersLock;
};

} // namespace vx
