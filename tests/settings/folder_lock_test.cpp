// Two programs started at the same instant over one settings folder: each
// takes the folder's lock, and never do both hold it, whatever the folder
// held before (nothing, an empty lock, the lock of a program that ended
// without letting it go, a lock cut short).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cerrno>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

#include "state/SettingsStore.h"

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

// Two programs that start over and over, in step: at each round both wait
// at the gate, and once the test lets both through at the same instant,
// each takes the lock of that round's folder, says whether it got it, and
// holds what it got until the test ends the round (then lets it go, as an
// ended program does).
class Starters {
public:
    explicit Starters(QString base) : m_base(std::move(base))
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

    // How many of the two took the round's folder.
    int startBoth()
    {
        writeN(m_gate[1], 'g', 2);
        const int taken = (readOne(m_told[0]) == 'T') + (readOne(m_told[0]) == 'T');
        for (const auto& end : m_end)
            writeN(end[1], 'e', 1);
        return taken;
    }

private:
    // Each round's end comes through a pipe of its own, so neither starter
    // runs a round ahead and takes the other's way through the gate.
    [[noreturn]] void startOverAndOver(int end)
    {
        close(m_gate[1]);
        close(m_told[0]);
        for (const auto& e : m_end)
            close(e[1]);
        for (int round = 0;; ++round) {
            if (readOne(m_gate[0]) != 'g')
                _exit(0);
            SettingsStore store(folder(round));
            const char taken = store.lockFolder() ? 'T' : 'R';
            if (write(m_told[1], &taken, 1) != 1)
                _exit(1);
            readOne(end);
        }
    }

    QString m_base;
    std::array<int, 2> m_gate{}, m_told{};
    std::array<std::array<int, 2>, 2> m_end{};
    std::array<pid_t, 2> m_children{};
};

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
    constexpr int kPairs = 150;
    QTemporaryDir dir;
    Starters starters(dir.path());
    int round = 0;
    for (const auto& state : states) {
        int bothHeld = 0, noneHeld = 0;
        for (int pair = 0; pair < kPairs; ++pair, ++round) {
            const QString folder = starters.folder(round);
            ASSERT_TRUE(QDir().mkpath(folder));
            if (state.lockFile) {
                const QByteArray lock = state.cut ? state.lock.left(pair % state.lock.size()) : state.lock;
                ASSERT_TRUE(writeBytes(SettingsStore(folder).lockFilePath(), lock));
            }
            const int taken = starters.startBoth();
            bothHeld += taken == 2;
            noneHeld += taken == 0;
        }
        EXPECT_EQ(bothHeld, 0) << state.before << ": both held the folder in " << bothHeld << " of " << kPairs
                               << " pairs";
        EXPECT_EQ(noneHeld, 0) << state.before << ": neither started in " << noneHeld << " of " << kPairs << " pairs";
    }
}

} // namespace
} // namespace vx
