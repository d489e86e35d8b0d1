// Two programs started at the same instant over one settings folder: each
// takes the folder's lock, and never do both hold it, whatever the folder
// held before (nothing, an empty lock, the lock of a program that ended
// without letting it go, a lock cut short) and even when a full disk takes
// none of the lock's lines, and the one refused names the one that holds it
// (when its lock could name it).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cerrno>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

#include "state/SettingsStore.h"
#include "state/TemporaryFiles.h"
#include "support/FileSystemFakes.h"

namespace vx {
namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The lock a program left when it took the folder and ended without letting
// it go (a crash, a kill).
QByteArray lockOfAnEndedProgram()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Vortalux Editor");
    const pid_t ended = fork();
    if (ended == 0) {
        SettingsStore store(folder);
        _exit(store.lockFolder() ? 0 : 1);
    }
    int status = 0;
    waitpid(ended, &status, 0);
    return readBytes(SettingsStore(folder).lockFilePath());
}

// A settings folder holding the lock a program left when it ended without
// letting it go.
struct StaleLockFolder {
    QTemporaryDir dir;
    QString folder = dir.filePath("Vortalux Editor");
    QByteArray stale = lockOfAnEndedProgram();
    bool made = QDir().mkpath(folder) && writeBytes(SettingsStore(folder).lockFilePath(), stale);

    // The number of the ended program, the lock's first line.
    qint64 endedPid() const { return stale.left(stale.indexOf('\n')).toLongLong(); }
};

// One byte from the pipe's reading end.
char readOne(int fd)
{
    char c = 0;
    while (read(fd, &c, 1) < 0 && errno == EINTR) {
    }
    return c;
}

void writeN(int fd, char c, int n)
{
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(write(fd, &c, 1), 1);
}

// What a starter told of its round: whether it took the folder, and which
// process the refusal named.
struct Told {
    char taken = 0;
    qint64 self = 0;
    qint64 named = 0;
};

// How two starts at the same instant went.
struct Pair {
    int taken = 0;
    bool loserNamedTheHolder = false;   // when one took the folder
};

// The folder's file system as the starters find it.
struct StartersFileSystem {
    const char* what;
    bool locks;      // it takes flocks
    bool fullDisk;   // its disk takes none of the lock's lines
};

// Two programs that start over and over, in step: at each round both wait
// at the gate, and once the test lets both through at the same instant,
// each takes the lock of that round's folder (saying Yes when asked whether
// to take it over), says whether it got it, and holds what it got until the
// test ends the round (then lets it go, as an ended program does).
class Starters {
public:
    Starters(QString base, const StartersFileSystem& fileSystem) : m_base(std::move(base)), m_fileSystem(fileSystem)
    {
        EXPECT_EQ(pipe(m_gate.data()), 0);
        EXPECT_EQ(pipe(m_told.data()), 0);
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            EXPECT_EQ(pipe(m_end[i].data()), 0);
            m_children[i] = fork();
            if (m_children[i] == 0)
                startOverAndOver(m_end[i][0]);
            close(m_end[i][0]);
        }
        close(m_gate[0]);
        close(m_told[1]);
    }
    ~Starters()
    {
        close(m_gate[1]);   // the starters find the gate closed and end
        for (auto& end : m_end)
            close(end[1]);
        close(m_told[0]);
        for (const pid_t child : m_children) {
            int status = 0;
            EXPECT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    QString folder(int round) const { return m_base + "/" + QString::number(round); }

    // The refused one names the holder; where the disk took none of the
    // lock's lines, the lock names no one and so does the refusal.
    Pair startBoth()
    {
        writeN(m_gate[1], 'g', 2);
        const Told first = readTold(), second = readTold();
        for (const auto& end : m_end)
            writeN(end[1], 'e', 1);
        Pair pair;
        pair.taken = (first.taken == 'T') + (second.taken == 'T');
        if (pair.taken == 1) {
            const Told& holder = first.taken == 'T' ? first : second;
            const Told& loser = first.taken == 'T' ? second : first;
            pair.loserNamedTheHolder = loser.named == (m_fileSystem.fullDisk ? 0 : holder.self);
        }
        return pair;
    }

private:
    Told readTold()
    {
        Told told;
        auto* bytes = reinterpret_cast<char*>(&told);
        std::size_t got = 0;
        while (got < sizeof told) {
            const ssize_t n = read(m_told[0], bytes + got, sizeof told - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += std::size_t(n);
        }
        return told;
    }

    // Each round's end comes through a pipe of its own, so neither starter
    // runs a round ahead and takes the other's way through the gate.
    [[noreturn]] void startOverAndOver(int end)
    {
        close(m_gate[1]);
        close(m_told[0]);
        for (const auto& e : m_end)
            close(e[1]);
        std::optional<fakes::NoFileLocks> noLocks;
        if (!m_fileSystem.locks)
            noLocks.emplace();
        std::optional<fakes::LockLinesOnAFullDisk> fullDisk;
        if (m_fileSystem.fullDisk)
            fullDisk.emplace();
        for (int round = 0;; ++round) {
            if (readOne(m_gate[0]) != 'g')
                _exit(0);
            SettingsStore store(folder(round));
            bool taken = store.lockFolder();
            if (!taken && store.lockOutcome() == FolderLock::Outcome::AskFirst)
                taken = store.takeOverLock();
            Told told;
            told.taken = taken ? 'T' : 'R';
            told.self = getpid();
            told.named = store.lockHolder().pid;
            if (write(m_told[1], &told, sizeof told) != sizeof told)
                _exit(1);
            readOne(end);
        }
    }

    QString m_base;
    StartersFileSystem m_fileSystem;
    std::array<int, 2> m_gate{}, m_told{};
    std::array<std::array<int, 2>, 2> m_end{};
    std::array<pid_t, 2> m_children{};
};

// Whatever the folder held, one of the two takes it and the other is
// refused naming the one that took it; where the file system locks no file
// both are asked first (and here say Yes), and still one only holds it.
TEST(FolderLock, TwoStartsAtTheSameInstantNeverBothHoldTheFolder)
{
    const QByteArray ended = lockOfAnEndedProgram();
    ASSERT_GE(ended.count('\n'), 5);
    const struct {
        const char* before;
        bool lockFile;
        QByteArray lock;   // cut to a length of its own at each round when `cut`
        bool cut;
    } states[] = {
        {"no lock", false, {}, false},
        {"an empty lock", true, {}, false},
        {"an ended program's lock", true, ended, false},
        {"a lock cut short", true, ended, true},
    };
    const StartersFileSystem fileSystems[] = {
        {"", true, false},
        {", on a file system that locks no file", false, false},
        {", on a disk that takes none of the lock's lines", true, true},
    };
    constexpr int kPairs = 150;
    QTemporaryDir dir;
    int round = 0;
    for (const StartersFileSystem& fileSystem : fileSystems) {
        Starters starters(dir.path(), fileSystem);
        for (const auto& state : states) {
            SCOPED_TRACE(testing::Message() << state.before << fileSystem.what);
            int bothHeld = 0, noneHeld = 0, namedAnother = 0;
            for (int pair = 0; pair < kPairs; ++pair, ++round) {
                const QString folder = starters.folder(round);
                ASSERT_TRUE(QDir().mkpath(folder));
                if (state.lockFile) {
                    const QByteArray lock = state.cut ? state.lock.left(pair % state.lock.size()) : state.lock;
                    ASSERT_TRUE(writeBytes(SettingsStore(folder).lockFilePath(), lock));
                }
                const Pair started = starters.startBoth();
                bothHeld += started.taken == 2;
                noneHeld += started.taken == 0;
                namedAnother += started.taken == 1 && !started.loserNamedTheHolder;
            }
            EXPECT_EQ(bothHeld, 0) << "both held the folder in " << bothHeld << " of " << kPairs << " pairs";
            EXPECT_EQ(noneHeld, 0) << "neither started in " << noneHeld << " of " << kPairs << " pairs";
            EXPECT_EQ(namedAnother, 0) << "the refused one named another process than the holder in "
                                       << namedAnother << " of " << kPairs << " pairs";
        }
    }
}

// Where the file system locks no file, two starts that found one stale lock
// are both asked whether to take it over; when both say Yes, the first to
// act takes the folder, and the other finds its lock and is refused naming
// it (no start removes a lock another start placed).
TEST(FolderLock, WhereTheFileSystemLocksNoFileTwoStartsOverAStaleLockAskAndOnlyOneTakesIt)
{
    const StaleLockFolder f;
    ASSERT_TRUE(f.made);
    fakes::NoFileLocks noLocks;
    SettingsStore first(f.folder), second(f.folder);
    for (SettingsStore* start : {&first, &second}) {
        EXPECT_FALSE(start->lockFolder());
        EXPECT_EQ(start->lockOutcome(), FolderLock::Outcome::AskFirst);
        EXPECT_TRUE(start->lockHolder().unchecked);
        EXPECT_EQ(start->lockHolder().pid, f.endedPid());
    }
    EXPECT_TRUE(first.takeOverLock());
    const QByteArray firstsLock = readBytes(first.lockFilePath());
    EXPECT_NE(firstsLock, f.stale);
    EXPECT_FALSE(second.takeOverLock());
    EXPECT_EQ(second.lockOutcome(), FolderLock::Outcome::Held);
    EXPECT_EQ(second.lockHolder().pid, getpid());
    EXPECT_EQ(readBytes(first.lockFilePath()), firstsLock);
}

// The pipes of the two starts below, each in a process of its own.
int g_toTest = -1;
int g_goOn = -1;
QByteArray g_lockFile;

// The first start's flock: once it holds the stale lock (the file the lock's
// name names), it tells the test and waits for its word, in the middle of
// taking the lock over.
int pauseHoldingTheStaleLock(int fd, int operation)
{
    const int done = ::flock(fd, operation);
    struct stat st {};
    if (done == 0 && (operation & LOCK_EX) && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
        && TemporaryFiles::namesFile(g_lockFile, st.st_dev, st.st_ino)) {
        writeN(g_toTest, 'p', 1);
        readOne(g_goOn);
    }
    return done;
}

// The second start's flock: it tells the test before it waits for a lock.
int tellBeforeWaiting(int fd, int operation)
{
    if (!(operation & LOCK_NB))
        writeN(g_toTest, 'w', 1);
    return ::flock(fd, operation);
}

// One start in a process of its own, its flocks through `primitive`: it
// tells what it found (Told) and ends when the test closes the pipe `ends`.
pid_t startWith(TemporaryFiles::LockPrimitive primitive, const QString& folder, int toTest, int goOn,
                const std::array<int, 2>& ends)
{
    const pid_t start = fork();
    if (start != 0)
        return start;
    close(ends[1]);
    const int end = ends[0];
    g_toTest = toTest;
    g_goOn = goOn;
    g_lockFile = QFile::encodeName(SettingsStore(folder).lockFilePath());
    TemporaryFiles::setLockPrimitive(primitive);
    SettingsStore store(folder);
    Told told;
    told.taken = store.lockFolder() ? 'T' : 'R';
    told.self = getpid();
    told.named = store.lockHolder().pid;
    writeN(toTest, 't', 1);
    if (write(toTest, &told, sizeof told) != sizeof told)
        _exit(1);
    readOne(end);
    _exit(0);
}

Told readToldFrom(int fd)
{
    Told told;
    if (readOne(fd) != 't' || read(fd, &told, sizeof told) != sizeof told)
        ADD_FAILURE() << "no word from a start";
    return told;
}

// A start that comes while another is taking a stale lock over (it holds
// the stale lock's flock and is about to put its own lock in its place) is
// refused naming the program that then holds the folder, never the ended
// one the stale lock names.
TEST(FolderLock, AStartThatComesWhileAnotherTakesAStaleLockOverNamesTheNewHolder)
{
    const StaleLockFolder f;
    ASSERT_TRUE(f.made);
    std::array<int, 2> fromFirst{}, toFirst{}, fromSecond{}, ends{};
    for (auto* p : {&fromFirst, &toFirst, &fromSecond, &ends})
        ASSERT_EQ(pipe(p->data()), 0);
    const pid_t first = startWith(&pauseHoldingTheStaleLock, f.folder, fromFirst[1], toFirst[0], ends);
    ASSERT_EQ(readOne(fromFirst[0]), 'p') << "the first start did not reach the stale lock";
    const pid_t second = startWith(&tellBeforeWaiting, f.folder, fromSecond[1], -1, ends);
    // The second start either waits (for the first to be done) or has its answer already.
    const char word = readOne(fromSecond[0]);
    writeN(toFirst[1], 'g', 1);
    const Told firstTold = readToldFrom(fromFirst[0]);
    Told secondTold;
    if (word == 'w') {
        secondTold = readToldFrom(fromSecond[0]);
    } else if (word != 't' || read(fromSecond[0], &secondTold, sizeof secondTold) != sizeof secondTold) {
        ADD_FAILURE() << "no word from the second start";
    }
    close(ends[1]);
    for (const pid_t start : {first, second}) {
        int status = 0;
        EXPECT_EQ(waitpid(start, &status, 0), start);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const auto* p : {&fromFirst, &toFirst, &fromSecond}) {
        close((*p)[0]);
        close((*p)[1]);
    }
    close(ends[0]);

    EXPECT_EQ(firstTold.taken, 'T');
    EXPECT_EQ(secondTold.taken, 'R');
    EXPECT_EQ(secondTold.named, first) << "the ended program " << f.endedPid() << " was named instead";
}

} // namespace
} // namespace vx
