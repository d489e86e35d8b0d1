// The program's shell: its start over a settings folder where a lock was
// left behind, its event loop going on past a handler that throws, and its
// message boxes showing texts (file names among them) as written.

#include "support/WindowRig.h"
#include "support/FileSystemFakes.h"
#include "support/OwnFolders.h"

#include "app/QtDialogs.h"
#include "state/SettingsStore.h"
#include "app/VortaluxApplication.h"
#include "controls/MesQ.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vx {
namespace {

using wiringtest::Outside;

QString lockFileOf(const Outside& outside)
{
    return outside.settingsFile(SettingsStore::kLockFileName);
}

// The process the settings folder's lock names; 0 when it names none.
qint64 lockHolderPid(const Outside& outside)
{
    qint64 pid = 0;
    QString host, program;
    return QLockFile(lockFileOf(outside)).getLockInfo(&pid, &host, &program) ? pid : 0;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A start over a lock the program cannot judge by itself, the user's answer
// to its question given: the start goes on exactly when the answer is Yes;
// the question, asked once with No the default answer, names each of
// `named`. The program started (holding the folder after a Yes).
std::unique_ptr<VortaluxApp> startAnsweringTheLockQuestion(Outside& outside, bool yes,
                                                           const std::vector<std::string>& named)
{
    outside.messages.yesNoAnswers = {yes};
    auto app = outside.makeApp();
    EXPECT_EQ(app->Open(), yes);
    const std::vector<std::string>& asked = outside.messages.yesNoAsked;
    if (asked.size() != 1u) {
        ADD_FAILURE() << "asked " << asked.size() << " questions, not one";
        return app;
    }
    EXPECT_EQ(outside.messages.defaultNoAsked, asked) << "No is the default";
    for (const std::string& name : named)
        EXPECT_NE(asked[0].find(name), std::string::npos) << name << " in: " << asked[0];
    return app;
}

// A lock of this computer, in this boot, naming the process and its program.
QByteArray lockNaming(qint64 pid, const QByteArray& program)
{
    return QByteArray::number(pid) + '\n' + program + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
           + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// The program a process runs, as far as this user may read it ("" when not).
QByteArray programOf(qint64 pid)
{
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    return exe.isEmpty() ? QByteArray() : QFileInfo(exe).fileName().toUtf8();
}

// A process that runs this very program and waits until it goes, holding
// no settings folder.
class WaitingProcess {
public:
    WaitingProcess()
    {
        EXPECT_EQ(pipe(m_end), 0);
        m_pid = fork();
        if (m_pid == 0) {
            close(m_end[1]);
            char c = 0;
            while (read(m_end[0], &c, 1) < 0 && errno == EINTR) {
            }
            _exit(0);
        }
        close(m_end[0]);
    }
    ~WaitingProcess()
    {
        close(m_end[1]);
        waitpid(m_pid, nullptr, 0);
    }
    WaitingProcess(const WaitingProcess&) = delete;
    WaitingProcess& operator=(const WaitingProcess&) = delete;
    pid_t pid() const { return m_pid; }

private:
    int m_end[2] = {-1, -1};
    pid_t m_pid = -1;
};

// Every name in the folder, links and folders among them.
QStringList everythingIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

std::string processNamed(qint64 pid)
{
    return "(process " + std::to_string(pid) + ")";
}

// Only a lock its program holds refuses the start: one that no program holds
// is taken over without a word, whatever process it names, since a process
// number comes round to other processes (this very program's among them),
// and a kernel thread's or another user's program cannot be read.
TEST(ProgramStart, ALockNoProgramHoldsIsTakenOverWhateverProcessItNamesAndOnlyAHeldOneRefusesTheStart)
{
    WaitingProcess waiting;
    const QByteArray thisProgram = programOf(getpid());
    const QByteArray initsProgram = programOf(1).isEmpty() ? QByteArray("init") : programOf(1);
    const struct {
        const char* what;
        QByteArray lock;
        bool held;   // by a program that runs now (this one), which wrote it
    } cases[] = {
        {"empty, as a power cut just after a start leaves it", QByteArray(), false},
        {"not a lock", QByteArray("\x01\x02 not a lock\n", 15), false},
        {"a holder that no longer runs",
         "2147483000\nvortalux-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n", false},
        {"process 1, running the program the lock names", lockNaming(1, initsProgram), false},
        {"process 2, a kernel thread, whose program cannot be read", lockNaming(2, "vortalux-editor"), false},
        {"a live process of this very program that holds no folder", lockNaming(waiting.pid(), thisProgram), false},
        {"a running program's, held by it", QByteArray(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outside outside;
        ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
        std::optional<SettingsStore> holder;
        if (c.held) {
            holder.emplace(outside.settingsFolder());
            ASSERT_TRUE(holder->lockFolder());
        } else {
            writeBytes(lockFileOf(outside), c.lock);
        }
        const QByteArray before = readBytes(lockFileOf(outside));
        auto app = outside.makeApp();
        EXPECT_EQ(app->Open(), !c.held);
        EXPECT_TRUE(outside.messages.yesNoAsked.empty());
        if (!c.held) {
            EXPECT_TRUE(outside.messages.messages.empty());
            EXPECT_EQ(lockHolderPid(outside), QCoreApplication::applicationPid()) << "the lock is this program's now";
        } else {
            ASSERT_EQ(outside.messages.messages.size(), 1u);
            const std::string& told = outside.messages.messages[0];
            EXPECT_NE(told.find("already running " + processNamed(QCoreApplication::applicationPid())),
                      std::string::npos)
                << told;
            EXPECT_NE(told.find(lockFileOf(outside).toStdString()), std::string::npos) << told;
            EXPECT_EQ(readBytes(lockFileOf(outside)), before) << "the running program's lock is left as it is";
        }
    }
}

// What a program that took a settings folder and ended without letting it
// go (a crash, a kill) left in its lock.
QByteArray lockOfAnEndedProgram()
{
    Outside other;
    const pid_t ended = fork();
    if (ended == 0) {
        SettingsStore store(other.settingsFolder());
        _exit(store.lockFolder() ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(ended, &status, 0), ended);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return readBytes(lockFileOf(other));
}

// A lock cut short (a power cut while it was written, a copy cut) names no
// holder whole, whatever line the cut falls in: the start takes it over
// without a word. Only the whole lock its running program holds refuses it.
TEST(ProgramStart, ALockCutAtAnyLengthIsTakenOver)
{
    const struct {
        const char* whose;
        QByteArray lock;
        bool running;
    } locks[] = {
        {"a running program's lock", lockNaming(getpid(), programOf(getpid())), true},
        {"an ended program's lock", lockOfAnEndedProgram(), false},
    };
    Outside outside;
    ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
    for (const auto& l : locks) {
        ASSERT_GE(l.lock.count('\n'), 5) << l.whose;
        for (qsizetype length = 0; length <= l.lock.size(); ++length) {
            SCOPED_TRACE(testing::Message() << l.whose << " cut to " << length << " of " << l.lock.size()
                                            << " bytes");
            const bool refused = l.running && length == l.lock.size();
            // The whole lock of the running program is the one it holds.
            std::optional<SettingsStore> holder;
            const QByteArray cut = l.lock.left(length);
            if (refused) {
                holder.emplace(outside.settingsFolder());
                ASSERT_TRUE(holder->lockFolder());
                ASSERT_EQ(readBytes(lockFileOf(outside)), cut);
            } else {
                writeBytes(lockFileOf(outside), cut);
            }
            outside.messages.messages.clear();
            auto app = outside.makeApp();
            EXPECT_EQ(app->Open(), !refused);
            EXPECT_TRUE(outside.messages.yesNoAsked.empty());
            if (refused) {
                EXPECT_EQ(outside.messages.messages.size(), 1u);
                EXPECT_EQ(readBytes(lockFileOf(outside)), cut);
            } else {
                EXPECT_TRUE(outside.messages.messages.empty());
                EXPECT_EQ(lockHolderPid(outside), QCoreApplication::applicationPid());
            }
        }
    }
}

// The lock's name holds a thing of the kind made by `make`.
struct NotALock {
    const char* what;
    const char* kind;   // as the notice names it
    std::function<void(const QString& lockFile, const QString& elsewhere)> make;
    const char* keptAs = "vortalux-editor.lock.not-a-lock";
};

// What stands at the lock's name and is no file (a link, whatever it leads
// to, a folder, a pipe) is no lock of this program: the start keeps it under
// another name, never following a link nor removing anything, takes the
// folder and says where the thing went.
TEST(ProgramStart, WhatIsNoFileAtTheLocksNameIsKeptAsideAndTheStartGoesOn)
{
    const QByteArray ended = lockOfAnEndedProgram();
    Outside other;   // another folder, held by a running program
    SettingsStore othersHolder(other.settingsFolder());
    ASSERT_TRUE(othersHolder.lockFolder());
    const QByteArray othersLock = readBytes(lockFileOf(other));
    const NotALock things[] = {
        {"a dangling link", "a link",
         [](const QString& lock, const QString&) { ASSERT_TRUE(QFile::link("gone/vortalux-editor.lock", lock)); }},
        {"a link to a cut lock", "a link",
         [&](const QString& lock, const QString& elsewhere) {
             writeBytes(elsewhere + "/cut.lock", ended.left(ended.size() / 2));
             ASSERT_TRUE(QFile::link(elsewhere + "/cut.lock", lock));
         }},
        {"a link to the lock of a program that runs with another folder", "a link",
         [&](const QString& lock, const QString&) { ASSERT_TRUE(QFile::link(lockFileOf(other), lock)); }},
        {"a folder with a file in it", "a folder",
         [](const QString& lock, const QString&) {
             ASSERT_TRUE(QDir().mkpath(lock));
             writeBytes(lock + "/notes.txt", "the user's notes");
         }},
        {"a folder, the first name to keep it under taken by a file of the user", "a folder",
         [](const QString& lock, const QString&) {
             ASSERT_TRUE(QDir().mkpath(lock));
             writeBytes(lock + "/notes.txt", "the user's notes");
             writeBytes(lock + ".not-a-lock", "the user's file");
         },
         "vortalux-editor.lock.not-a-lock.2"},
        {"a named pipe", "a special file",
         [](const QString& lock, const QString&) {
             ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0644), 0);
         }},
    };
    for (const NotALock& thing : things) {
        SCOPED_TRACE(thing.what);
        Outside outside;
        QTemporaryDir elsewhere;
        ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
        thing.make(lockFileOf(outside), elsewhere.path());
        struct stat before {};
        ASSERT_EQ(lstat(QFile::encodeName(lockFileOf(outside)).constData(), &before), 0);
        const QString linkedTo = QFileInfo(lockFileOf(outside)).symLinkTarget();
        const QByteArray cutBefore = readBytes(elsewhere.filePath("cut.lock"));

        auto app = outside.makeApp();
        EXPECT_TRUE(app->Open());
        EXPECT_TRUE(outside.messages.yesNoAsked.empty());
        const QFileInfo lock(lockFileOf(outside));
        EXPECT_TRUE(lock.isFile() && !lock.isSymLink()) << "the lock takes the name";
        EXPECT_EQ(lockHolderPid(outside), QCoreApplication::applicationPid());
        // The very thing, kept whole under the other name.
        const QString kept = outside.settingsFile(thing.keptAs);
        struct stat after {};
        ASSERT_EQ(lstat(QFile::encodeName(kept).constData(), &after), 0) << thing.keptAs;
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(QFileInfo(kept).symLinkTarget(), linkedTo);
        EXPECT_EQ(readBytes(elsewhere.filePath("cut.lock")), cutBefore) << "nothing written through a link";
        if (S_ISDIR(before.st_mode)) {
            EXPECT_EQ(readBytes(kept + "/notes.txt"), "the user's notes");
        }
        if (QString(thing.keptAs).endsWith(".2")) {
            EXPECT_EQ(readBytes(outside.settingsFile("vortalux-editor.lock.not-a-lock")), "the user's file");
        }
        ASSERT_EQ(outside.messages.messages.size(), 1u);
        const std::string& told = outside.messages.messages[0];
        for (const std::string& named : {std::string("\"vortalux-editor.lock\""), std::string(thing.kind),
                                         "\"" + std::string(thing.keptAs) + "\""})
            EXPECT_NE(told.find(named), std::string::npos) << named << " in: " << told;
    }
    EXPECT_EQ(readBytes(lockFileOf(other)), othersLock) << "the other folder's lock is left as it is";
}

// What stands at the lock's name and can be neither taken over nor moved
// aside (a folder of another user, in a folder where only its owner may
// move it) refuses the start, saying so, not that a program runs.
TEST(ProgramStart, WhatCanBeNeitherTakenOverNorMovedAsideRefusesTheStartAndSaysWhy)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make another user's folder the start may not move";
    // A folder the ordinary user can reach, whatever TMPDIR says.
    Outside outside(sim::ownFolderTemplate());
    ASSERT_TRUE(QDir().mkpath(lockFileOf(outside)));
    writeBytes(lockFileOf(outside) + "/notes.txt", "root's notes");
    // Everyone may write in the settings folder, and only an entry's owner move it (the sticky bit).
    ASSERT_EQ(chmod(QFile::encodeName(outside.tmp.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(outside.settingsFolder()).constData(), 01777), 0);
    int told[2] = {-1, -1};
    ASSERT_EQ(pipe(told), 0);
    const pid_t start = fork();
    ASSERT_NE(start, -1);
    if (start == 0) {
        close(told[0]);
        if (!fakes::becomeAnOrdinaryUser())
            _exit(2);
        auto app = outside.makeApp();
        const bool opened = app->Open();
        for (const std::string& message : outside.messages.messages)
            (void)!write(told[1], message.data(), message.size());
        _exit(opened || !outside.messages.yesNoAsked.empty() ? 1 : 0);
    }
    close(told[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = read(told[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            message.append(buffer, std::size_t(n));
        else if (errno != EINTR)
            break;
    }
    close(told[0]);
    int status = 0;
    ASSERT_EQ(waitpid(start, &status, 0), start);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start was refused without a question";
    for (const std::string& named :
         {std::string("cannot take the settings folder"), "\"" + lockFileOf(outside).toStdString() + "\"",
          std::string("stands a folder, not a lock of this program"),
          "could not be moved aside (" + QString::fromLocal8Bit(std::strerror(EPERM)).toStdString() + ")"})
        EXPECT_NE(message.find(named), std::string::npos) << named << " in: " << message;
    EXPECT_EQ(message.find("already running"), std::string::npos) << message;
    EXPECT_EQ(readBytes(lockFileOf(outside) + "/notes.txt"), "root's notes");
}

// A start killed between placing its lock and removing the temporary name
// it wrote it under leaves the lock under both names; one killed before
// placing it leaves the temporary alone. The next start, which takes the
// folder over, removes it.
TEST(ProgramStart, TheLocksOwnTemporaryThatAKillLeftIsGoneAfterTheNextStart)
{
    const QByteArray ended = lockOfAnEndedProgram();
    for (const bool placed : {true, false}) {
        SCOPED_TRACE(placed ? "killed after placing the lock" : "killed before placing it");
        Outside outside;
        ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
        const QString temporary = lockFileOf(outside) + ".vortalux-saving.Ab12Cd";
        writeBytes(temporary, ended);
        if (placed) {
            const QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(lockFileOf(outside));
            ASSERT_EQ(link(from.constData(), to.constData()), 0);
        }

        auto app = outside.makeApp();
        ASSERT_TRUE(app->Open());
        EXPECT_FALSE(QFileInfo::exists(temporary));
        EXPECT_TRUE(everythingIn(outside.settingsFolder()).filter("vortalux-saving").isEmpty());
        EXPECT_EQ(lockHolderPid(outside), QCoreApplication::applicationPid());
        EXPECT_TRUE(outside.messages.messages.empty());
    }
}

// Where the folder's file system locks no file (a network file system
// without a lock manager), no start can tell whether a program holds the
// lock, nor keep another start from taking it over at the same moment: a
// lock is taken over only when the user says so (the question as for
// another computer's lock, No its default). A program proven to run behind
// the lock refuses the start without a question.
TEST(ProgramStart, WhereTheFileSystemLocksNoFileALockIsTakenOverOnlyWhenTheUserSaysSo)
{
    const QByteArray ended = lockOfAnEndedProgram();
    const qint64 endedPid = ended.left(ended.indexOf('\n')).toLongLong();
    const struct {
        const char* what;
        QByteArray lock;    // unless a link
        bool link;
        std::string named;  // in the question
    } cases[] = {
        {"an ended program's lock", ended, false, processNamed(endedPid)},
        {"an empty lock", QByteArray(), false, "names no program"},
        {"a kernel thread's number", lockNaming(2, "vortalux-editor"), false, processNamed(2)},
        {"a dangling link", QByteArray(), true, "stands a link, not a lock of this program"},
    };
    fakes::NoFileLocks noLocks;
    for (const auto& c : cases) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (yes ? ", Yes" : ", No"));
            Outside outside;
            ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
            if (c.link)
                ASSERT_TRUE(QFile::link("gone", lockFileOf(outside)));
            else
                writeBytes(lockFileOf(outside), c.lock);
            const auto app = startAnsweringTheLockQuestion(
                outside, yes, {"cannot lock files", c.named, "\"" + lockFileOf(outside).toStdString() + "\""});
            if (yes) {
                EXPECT_EQ(lockHolderPid(outside), QCoreApplication::applicationPid());
                EXPECT_EQ(outside.messages.messages.size(), c.link ? 1u : 0u) << "a link kept aside is told";
            } else {
                EXPECT_TRUE(outside.messages.messages.empty());
                if (c.link)
                    EXPECT_EQ(QFileInfo(lockFileOf(outside)).symLinkTarget(), outside.settingsFile("gone"));
                else
                    EXPECT_EQ(readBytes(lockFileOf(outside)), c.lock);
                EXPECT_EQ(everythingIn(outside.settingsFolder()),
                          QStringList{QString::fromLatin1(SettingsStore::kLockFileName.data())});
            }
        }
    }

    // The program proven to run behind it: the start is refused, naming it.
    Outside outside;
    SettingsStore holder(outside.settingsFolder());
    ASSERT_TRUE(holder.lockFolder());
    auto app = outside.makeApp();
    EXPECT_FALSE(app->Open());
    EXPECT_TRUE(outside.messages.yesNoAsked.empty());
    ASSERT_EQ(outside.messages.messages.size(), 1u);
    EXPECT_NE(outside.messages.messages[0].find("already running " + processNamed(QCoreApplication::applicationPid())),
              std::string::npos)
        << outside.messages.messages[0];
}

// A lock written on another computer (a settings folder shared over the
// network, or carried over from another machine) may belong to a program
// that runs there: the user is asked, told which computer, which process and
// which lock file, with No the default answer. No ends the start with
// nothing changed; Yes takes the folder over.
TEST(ProgramStart, AnotherComputersLockAsksWhetherToStartAnyway)
{
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* what;
        QByteArray host;
        QByteArray machine;
    } computers[] = {
        {"another host name", "studio-mac", "0123456789abcdef0123456789abcdef"},
        {"this host name on another machine", here, "0123456789abcdef0123456789abcdef"},
    };
    for (const auto& computer : computers) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(testing::Message() << computer.what << (yes ? ", Yes" : ", No"));
            const QByteArray lock = "4242\nvortalux-editor\n" + computer.host + "\n" + computer.machine
                                    + "\n9e0e4f02-3f0c-4a3e-9d6b-4d2b58d1c2f7\n";
            Outside outside;
            ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
            writeBytes(lockFileOf(outside), lock);
            const auto app = startAnsweringTheLockQuestion(
                outside, yes, {computer.host.toStdString(), "4242", lockFileOf(outside).toStdString()});
            EXPECT_TRUE(outside.messages.messages.empty());
            if (yes) {
                EXPECT_EQ(lockHolderPid(outside), QCoreApplication::applicationPid());
            } else {
                EXPECT_EQ(readBytes(lockFileOf(outside)), lock);
                EXPECT_EQ(QDir(outside.settingsFolder()).entryList(QDir::Files | QDir::Hidden),
                          QStringList{QString::fromLatin1(SettingsStore::kLockFileName.data())});
            }
        }
    }
}

// Runs `run` in a process of its own, after `make` there (false: this
// machine cannot make what the case needs). The checks made there are told
// on standard output; the answer is whether all passed, nullopt when `make`
// could not.
std::optional<bool> passesInAProcessOfItsOwn(const std::function<bool()>& make, const std::function<void()>& run)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (!make())
            _exit(3);
        run();
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A full disk that takes none of the lock's lines still lets the start place
// it, empty: the program holds the folder by its flock, so a second start is
// refused, and so is a third once the disk has room again, for as long as
// the first runs.
TEST(ProgramStart, ALockAFullDiskLeftEmptyHoldsTheFolderWhileItsProgramRuns)
{
    std::optional<fakes::LockLinesOnAFullDisk> fullDisk;
    Outside outside;
    ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
    const QByteArray filler = QFile::encodeName(outside.settingsFile("filler"));
    const struct {
        const char* what;
        std::function<bool()> fill;
        std::function<void()> free;
    } disks[] = {
        {"a disk that takes none of the lock's lines", [&] {
             fullDisk.emplace();
             return true;
         },
         [&] { fullDisk.reset(); }},
        {"a small file system filled up",
         [&] {
             return fakes::mountFullFileSystemAt(QFile::encodeName(outside.settingsFolder()).constData(), 64 * 1024,
                                                 filler);
         },
         [&] { ::unlink(filler.constData()); }},
    };
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk.what);
        const std::optional<bool> passed = passesInAProcessOfItsOwn(disk.fill, [&] {
            auto first = outside.makeApp();
            ASSERT_TRUE(first->Open());
            EXPECT_TRUE(outside.messages.yesNoAsked.empty());
            EXPECT_TRUE(QFileInfo(lockFileOf(outside)).isFile());
            EXPECT_EQ(readBytes(lockFileOf(outside)), QByteArray()) << "the disk took none of its lines";
            outside.messages.messages.clear();
            for (const bool roomAgain : {false, true}) {
                SCOPED_TRACE(roomAgain ? "a start once the disk has room again" : "a second start");
                if (roomAgain)
                    disk.free();
                auto app = outside.makeApp();
                EXPECT_FALSE(app->Open());
                EXPECT_TRUE(outside.messages.yesNoAsked.empty());
                ASSERT_EQ(outside.messages.messages.size(), 1u);
                const std::string& told = outside.messages.messages[0];
                // The lock says nothing of its holder: the message quotes it for nothing.
                for (const std::string& named : {std::string("A running program holds the settings folder"),
                                                 "its lock file \"" + lockFileOf(outside).toStdString()
                                                     + "\" names no program"})
                    EXPECT_NE(told.find(named), std::string::npos) << named << " in: " << told;
                EXPECT_EQ(told.find("says"), std::string::npos) << told;
                EXPECT_EQ(readBytes(lockFileOf(outside)), QByteArray()) << "the first program's lock is left";
                outside.messages.messages.clear();
            }
        });
        if (!passed)
            std::cout << "[  NOTE    ] " << disk.what << " cannot be made here\n";
        else
            EXPECT_TRUE(*passed);
    }
}

// Where no lock can be placed at all, the start says why and asks (No the
// default); No ends it touching nothing, Yes runs without a lock.
TEST(ProgramStart, WhereNoLockCanBePlacedTheStartSaysWhyAndRunsOnlyWhenTheUserSaysSo)
{
    const struct {
        const char* what;
        bool noLinks;        // the file system has neither links nor renames that replace nothing
        bool folderIsAFile;  // a file stands where the settings folder goes
        const char* why;
        int error;           // the system's answer, named in its own words after `why`
    } cases[] = {
        {"neither links nor renames that replace nothing", true, false,
         "the folder's file system can neither link files nor rename them without replacing", EINVAL},
        {"a file in the settings folder's place", false, true, "the folder cannot be made", ENOTDIR},
    };
    for (const auto& c : cases) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (yes ? ", Yes" : ", No"));
            std::optional<fakes::NoLinksNorNoReplaceRenames> noLinks;
            if (c.noLinks)
                noLinks.emplace();
            Outside outside;
            // The system's words in the user's language, as the program says
            // them: the application object `outside` made has set the locale.
            const std::string why =
                std::string(c.why) + " (" + QString::fromLocal8Bit(std::strerror(c.error)).toStdString() + ")";
            if (c.folderIsAFile)
                writeBytes(outside.settingsFolder(), "the user's file");
            else
                ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
            const QStringList before = everythingIn(outside.tmp.path()) + everythingIn(outside.settingsFolder());
            const auto app = startAnsweringTheLockQuestion(
                outside, yes, {why, "\"" + lockFileOf(outside).toStdString() + "\""});
            if (!yes) {
                EXPECT_EQ(everythingIn(outside.tmp.path()) + everythingIn(outside.settingsFolder()), before);
            }
            EXPECT_FALSE(QFileInfo::exists(lockFileOf(outside)));
            if (c.folderIsAFile) {
                EXPECT_EQ(readBytes(outside.settingsFolder()), "the user's file");
            }
        }
    }
}

// Handlers that throw: a posted event throws a standard exception, a queued
// call throws something else; the last event ends the loop.
class ThrowingHandlers final : public QObject {
public:
    static constexpr QEvent::Type kThrow = QEvent::Type(QEvent::User + 1);
    static constexpr QEvent::Type kEnd = QEvent::Type(QEvent::User + 2);
    bool reachedTheEnd = false;

    bool event(QEvent* event) override
    {
        if (event->type() == kThrow)
            throw std::runtime_error("the handler failed");
        if (event->type() == kEnd) {
            reachedTheEnd = true;
            QCoreApplication::exit(0);
            return true;
        }
        return QObject::event(event);
    }
};

// Runs in a process of its own (the program's application object is the
// only one there), and ends it: 0 when the loop went on to its end.
[[noreturn]] void runTheLoopPastThrowingHandlers()
{
    static int argc = 1;
    static char name[] = "vx-loop";
    static char* argv[] = {name, nullptr};
    VortaluxApplication application(argc, argv);
    ThrowingHandlers handlers;
    QCoreApplication::postEvent(&handlers, new QEvent(ThrowingHandlers::kThrow));
    QMetaObject::invokeMethod(&handlers, [] { throw 42; }, Qt::QueuedConnection);
    QCoreApplication::postEvent(&handlers, new QEvent(ThrowingHandlers::kEnd));
    const int code = application.exec();
    std::fflush(stderr);
    std::_Exit(code == 0 && handlers.reachedTheEnd ? 0 : 1);
}

TEST(ProgramLoop, AnExceptionLeavingAHandlerIsWrittenToStandardErrorAndTheLoopGoesOn)
{
    // A fresh process: this one already has an application object.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runTheLoopPastThrowingHandlers(), ::testing::ExitedWithCode(0),
                "an exception left the handler .*: the handler failed\n(.|\n)*: not a standard exception\n");
}

// The visible message box, while its exec() runs.
QMessageBox* shownBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

TEST(ProgramMessageBoxes, ShowTheirTextsAsWrittenNeverAsMarkup)
{
    sim::ensureApp();
    const std::string name = "<h1>BIG & bold</h1>.vxprg";
    QtMessageBoxes boxes;
    MessageBoxSaveFailureReporter failures;
    const std::function<void()> shows[] = {
        [&] { boxes.message("The program file \"" + name + "\" was not loaded."); },
        [&] { boxes.askYesNo("Replace \"" + name + "\"?"); },
        [&] { boxes.askYesNoCancel("Save \"" + name + "\" first?"); },
        [&] { failures.reportSaveFailure(name); },
    };
    for (const auto& show : shows) {
        QString shownText;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = shownBox();
            ASSERT_NE(box, nullptr);
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            format = label->textFormat();
            shownText = label->text();
            box->done(0);
        });
        show();
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_TRUE(shownText.contains(QString::fromStdString(name))) << shownText.toStdString();
    }

    // A question whose Yes puts the user's files at risk has No as its default.
    for (const bool risky : {false, true}) {
        QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = shownBox();
            ASSERT_NE(box, nullptr);
            byDefault = box->standardButton(box->defaultButton());
            box->done(0);
        });
        risky ? boxes.askYesNoDefaultNo("Start anyway?") : boxes.askYesNo("Replace \"" + name + "\"?");
        EXPECT_EQ(byDefault, risky ? QMessageBox::No : QMessageBox::Yes);
    }

    // The program's own Cancel/OK/No box.
    fakes::FakeModalRunner runner;
    Qt::TextFormat format = Qt::AutoText;
    runner.show = [&](QDialog& dialog) { format = static_cast<MesQ&>(dialog).Label->textFormat(); };
    QtMessageBoxes(nullptr, &runner).askOkNo("Write \"" + name + "\"?");
    EXPECT_EQ(format, Qt::PlainText);
}

} // namespace
} // namespace vx
