// Saves are atomic and a failed save keeps the old file and says so, and
// why. The tests run as root, so permissions cannot make a write fail in
// their own process: the failures are made with a path whose parent is a
// regular file, with a file-size limit that the new content exceeds, with
// links, and in processes of their own as an ordinary user or over a
// read-only file system.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <sys/stat.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileManagerFixture.h"
#include "FilesAppFakes.h"
#include "support/FileSizeLimit.h"
#include "support/FileSystemFakes.h"
#include "support/OwnFolders.h"
#include "state/AppState.h"
#include "state/IniFiles.h"
#include "files/DataFileStore.h"
#include "files/FileManager.h"
#include "files/ProgramFiles.h"
#include "files/SysexFileDialogs.h"
#include "files/TaggedData.h"
#include "files/WholeFile.h"

using namespace vx;
namespace ft = vx::filestest;

namespace {

using fakes::FileSizeLimit;

class SavingTest : public ft::FileManagerFixture {
protected:
    void SetUp() override { start(5); }
};

TEST_F(SavingTest, SavingOverAFileReplacesItWhole)
{
    const QString file = path("bank.vxubn");
    ASSERT_TRUE(ft::writeFile(file, Block(200000, 0x77)));
    dialogs.answerWith(file);
    ASSERT_TRUE(files->Save_User_Bank_As(0, 99, QString()));
    EXPECT_EQ(ft::readFile(file), QXR_FileL_Module::Collect_Programs_Syx(app.bank.EVL_PROG, 0, 99, 0));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bank.vxubn"})
        << "no temporary file is left behind";
    EXPECT_TRUE(failures.paths.empty());
}

TEST_F(SavingTest, AFolderThatCannotBeWrittenLeavesTheOldFileAndSaysSo)
{
    const QString blocker = path("notafolder");
    const Block old(123, 0x11);
    ASSERT_TRUE(ft::writeFile(blocker, old));
    const QString target = blocker + "/bank.vxdat";
    dialogs.answerWith(target);
    EXPECT_FALSE(files->Save_All_Data_As(QString()));
    EXPECT_EQ(failures.paths, std::vector<std::string>{target.toStdString()});
    EXPECT_EQ(ft::readFile(blocker), old);
}

// The save commands on a disk that takes only part of the file (see
// FileSizeLimit.h): small files as well as large ones fail, are reported and
// leave the old file byte for byte, with no temporary file beside it.
TEST_F(SavingTest, ASaveCommandCutShortLeavesTheOldFileAndSaysSo)
{
    struct Case {
        const char* command;
        std::size_t size;   // what the command writes
        std::function<bool(File_Manager&)> save;
    };
    const Case cases[] = {
        {"Save Program", 374, [](File_Manager& f) { return f.Save_Edit_Program(); }},
        {"Save User Bank, 40 programs", 40 * 376, [](File_Manager& f) { return f.Save_User_Bank_As(0, 39, {}); }},
        {"Save User Bank", 37600, [](File_Manager& f) { return f.Save_User_Bank_As(0, 99, {}); }},
        {"Save All Data", 112800, [](File_Manager& f) { return f.Save_All_Data_As({}); }},
    };
    app.editor.EVL_EDIT.SetData(ft::namedRecord(1, 1));
    const QString file = path("saved.file");
    const Block old(1000, 0x22);
    for (const Case& c : cases) {
        for (const rlim_t limit : {rlim_t(0), rlim_t(16), rlim_t(4096), rlim_t(c.size - 1)}) {
            if (limit >= c.size)
                continue;
            SCOPED_TRACE(testing::Message() << c.command << ", limit " << limit);
            ASSERT_TRUE(ft::writeFile(file, old));
            failures.paths.clear();
            dialogs.answerWith(file);
            bool saved = true;
            {
                FileSizeLimit cut(limit);
                saved = c.save(*files);
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(failures.paths, std::vector<std::string>{file.toStdString()});
            EXPECT_EQ(ft::readFile(file), old);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"saved.file"});
        }
        // With room for it, the same command writes the whole file.
        dialogs.answerWith(file);
        ASSERT_TRUE(c.save(*files)) << c.command;
        EXPECT_EQ(ft::readFile(file).size(), c.size) << c.command;
    }
}

// A name of `bytes` bytes (UTF-8) ending in ".vxprg": letters, or accented
// letters (two bytes each) and one letter.
QString programFileName(int bytes, bool accented)
{
    const int stem = bytes - 6;
    const QString start = accented ? QString::fromUtf8("\xC3\xA9").repeated(stem / 2) + QString(stem % 2, 'x')
                                   : QString(stem, 'P');
    return start + ".vxprg";
}

// Every name the file system takes can be saved: the temporary file a save
// writes first fits the limit on a file name (255 bytes) however long the
// name is.
TEST_F(SavingTest, SaveSingleProgramSavesUnderEveryNameTheFileSystemTakes)
{
    const struct {
        int bytes;
        bool accented;
    } names[] = {{232, false}, {233, false}, {254, false}, {255, false}, {255, true}};
    app.editor.EVL_EDIT.SetData(ft::namedRecord(1, 1));
    const Block program = app.editor.EVL_EDIT.Format_Program_EDIT(app.synth.MIDI_CH);
    for (const auto& n : names) {
        const QString name = programFileName(n.bytes, n.accented);
        SCOPED_TRACE(testing::Message() << n.bytes << " bytes" << (n.accented ? ", accented" : ""));
        ASSERT_EQ(name.toUtf8().size(), n.bytes);
        dialogs.answerWith(path(name));
        EXPECT_TRUE(files->Save_Edit_Program());
        EXPECT_TRUE(failures.paths.empty());
        EXPECT_EQ(ft::readFile(path(name)), program);
        // Saved again over the file it made.
        dialogs.answerWith(path(name));
        EXPECT_TRUE(files->Save_Edit_Program());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        ASSERT_TRUE(QFile::remove(path(name)));
    }
}

// A save of this program killed midway (a crash, a kill): a process of its
// own saves the edit program to `file` through Save Single Program and is
// ended by a file-size limit in the middle of it (SIGXFSZ).
void killSaveMidway(File_Manager& files, fakes::FakeFileDialogs& dialogs, const QString& file)
{
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) {
        fakes::dieWritingPast(100);
        dialogs.answerWith(file);
        files.Save_Edit_Program();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not cut short";
}

// What a killed save left beside a document goes at that document's next
// save or load; nothing else does: the user's files, whatever their names,
// what saves of another document left, and the file of a save of the same
// document under way in another program stay.
TEST_F(SavingTest, WhatAKilledSaveLeftGoesAtTheDocumentsNextSaveOrLoad)
{
    const struct {
        const char* what;
        std::function<bool(File_Manager&)> command;
    } commands[] = {
        {"Save Single Program", [](File_Manager& f) { return f.Save_Edit_Program(); }},
        {"Load Program", [](File_Manager& f) { return f.Load_RAM_Program_As(); }},
    };
    app.editor.EVL_EDIT.SetData(ft::namedRecord(1, 1));
    for (const QString& document : {QString("pad.vxprg"), programFileName(255, true)}) {
        for (const auto& c : commands) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << document.toUtf8().size() << "-byte name");
            QTemporaryDir folder;
            const auto at = [&](const QString& name) { return folder.filePath(name); };
            const QString file = at(document);
            dialogs.answerWith(file);
            ASSERT_TRUE(files->Save_Edit_Program());
            killSaveMidway(*files, dialogs, file);
            QStringList leftOver = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            leftOver.removeAll(document);
            ASSERT_EQ(leftOver.size(), 1) << "the killed save leaves its temporary file";
            const QString killed = leftOver[0];
            // Files the user keeps beside it, named after the document as far
            // as the limit on a name allows.
            const QString stem = killed.chopped(int(sizeof(kSaveTemporaryMark) - 1) + kSaveTemporarySuffixLength);
            const QStringList others = {stem + ".bak", stem + ".vortalux-saving.Ab12C",
                                        stem + ".vortalux-saving.Ab1-Cd", "other.vxprg.vortalux-saving.Ab12Cd",
                                        "notes.txt"};
            for (const QString& name : others)
                ASSERT_TRUE(ft::writeFile(at(name), Block(7, 0x41))) << name.toStdString();
            const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            // A save of the same document under way in another program: a
            // temporary file of that document, held as in use.
            const QString underWay = killed.chopped(6) + (killed.endsWith("Zz9Zz9") ? "Yy8Yy8" : "Zz9Zz9");
            ASSERT_TRUE(ft::writeFile(at(underWay), Block(7, 0x42)));
            const int underWayFd = ::open(QFile::encodeName(at(underWay)).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(underWayFd, 0);
            ASSERT_EQ(::flock(underWayFd, LOCK_EX | LOCK_NB), 0);

            dialogs.answerWith(file);
            EXPECT_TRUE(c.command(*files));
            EXPECT_FALSE(QFileInfo::exists(at(killed))) << killed.toStdString();
            QStringList now = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            QStringList kept = before + QStringList{underWay};
            kept.removeAll(killed);
            std::sort(now.begin(), now.end());
            std::sort(kept.begin(), kept.end());
            EXPECT_EQ(now, kept);
            ::close(underWayFd);
            for (const QString& name : others)
                EXPECT_EQ(ft::readFile(at(name)), Block(7, 0x41)) << name.toStdString();
        }
    }
}

// A chain of `links` links to a file beside them; its first link's path.
QString chainOfLinks(const QString& folder, int links)
{
    const QString end = folder + "/end.vxprg";
    EXPECT_TRUE(ft::writeFile(end, Block(3, 0x33)));
    for (int i = links - 1; i >= 0; --i) {
        const QString to = i == links - 1 ? QString("end.vxprg") : QString("link%1.vxprg").arg(i + 1);
        EXPECT_TRUE(QFile::link(to, folder + QString("/link%1.vxprg").arg(i)));
    }
    return folder + "/link0.vxprg";
}

// What a save in a process of its own told: the message of its failure
// (empty when it saved), or that the situation could not be made there.
struct SaveInAProcess {
    bool made = true;
    bool saved = false;
    bool reported = false;
    std::string message;
};

// Saves the edit program to `path` through Save Single Program in a process
// of its own, which first meets the situation `meet` makes (false: it cannot
// be made here).
SaveInAProcess saveInAProcess(File_Manager& files, fakes::FakeFileDialogs& dialogs,
                              fakes::FakeSaveFailures& failures, const QString& path,
                              const std::function<bool()>& meet)
{
    int told[2] = {-1, -1};
    EXPECT_EQ(pipe(told), 0);
    const pid_t saver = fork();
    if (saver == 0) {
        close(told[0]);
        if (!meet())
            _exit(3);
        failures.paths.clear();
        dialogs.answerWith(path);
        const bool saved = files.Save_Edit_Program();
        const std::string message = saved ? std::string() : saveFailureMessage(path).toStdString();
        (void)!write(told[1], message.data(), message.size());
        _exit(saved ? 0 : failures.paths == std::vector<std::string>{path.toStdString()} ? 1 : 2);
    }
    close(told[1]);
    SaveInAProcess result;
    char buffer[512];
    for (ssize_t n; (n = read(told[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            result.message.append(buffer, std::size_t(n));
        else if (errno != EINTR)
            break;
    }
    close(told[0]);
    int status = 0;
    EXPECT_EQ(waitpid(saver, &status, 0), saver);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.made = code != 3;
    result.saved = code == 0;
    result.reported = code == 1;
    return result;
}

// A save that fails says why, in the words of what the system answered: a
// loop of links, a chain of more than 40 links (a chain of 40 is followed
// and saved), a folder this user may not write in (run as an ordinary user,
// whom permissions stop, where the tests run as root), a read-only file
// system (where the system lets a test make one).
TEST_F(SavingTest, ASaveThatFailsSaysWhy)
{
    const std::function<bool()> asItIs = [] { return true; };
    const struct {
        const char* what;
        std::function<QString(const QString& folder)> make;   // the path saved to
        std::function<bool(const QString& folder)> meet;
        const char* reason;   // nullptr: saved
    } cases[] = {
        {"a loop of links",
         [](const QString& folder) {
             EXPECT_TRUE(QFile::link("b.vxprg", folder + "/a.vxprg"));
             EXPECT_TRUE(QFile::link("a.vxprg", folder + "/b.vxprg"));
             return folder + "/a.vxprg";
         },
         nullptr, "its links lead round in a loop or through more than 40 links"},
        {"a chain of 41 links", [](const QString& folder) { return chainOfLinks(folder, 41); }, nullptr,
         "its links lead round in a loop or through more than 40 links"},
        {"a chain of 40 links", [](const QString& folder) { return chainOfLinks(folder, 40); }, nullptr, nullptr},
        {"a read-only folder",
         [](const QString& folder) {
             EXPECT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
             return folder + "/program.vxprg";
         },
         [](const QString&) { return fakes::becomeAnOrdinaryUser(); }, "this user may not write in its folder"},
        {"a read-only file system", [](const QString& folder) { return folder + "/program.vxprg"; },
         [](const QString& folder) { return fakes::mountReadOnlyFileSystemAt(QFile::encodeName(folder).constData()); },
         "its file system is read-only"},
    };
    app.editor.EVL_EDIT.SetData(ft::namedRecord(1, 1));
    // An ordinary user reaches the folders of the cases: they lie in a folder
    // of the test's own, not under TMPDIR.
    QTemporaryDir own(sim::ownFolderTemplate());
    ASSERT_TRUE(own.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(own.path()).constData(), 0755), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = own.filePath(c.what);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = c.make(folder);
        const SaveInAProcess save = saveInAProcess(*files, dialogs, failures, target,
                                                   c.meet ? [&] { return c.meet(folder); } : asItIs);
        chmod(QFile::encodeName(folder).constData(), 0755);
        if (!save.made) {
            std::cout << "[  NOTE    ] " << c.what << " cannot be made here: the message's words for it are "
                      << "checked below\n";
            continue;
        }
        EXPECT_EQ(save.saved, c.reason == nullptr) << save.message;
        if (c.reason) {
            EXPECT_TRUE(save.reported);
            const std::string said = "\"" + target.toStdString() + "\" could not be saved: " + c.reason + ".";
            EXPECT_NE(save.message.find(said), std::string::npos) << said << " in: " << save.message;
        }
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter("vortalux-saving").isEmpty());
    }
}

// The words for what the system answers a save: its own words for an
// answer the program has none for, in the user's language ("text file busy"
// in English), begun in lower case within the sentence.
TEST(SaveFailureMessages, SayWhatTheSystemAnswered)
{
    QString busy = QString::fromLocal8Bit(std::strerror(ETXTBSY));
    busy[0] = busy[0].toLower();
    const struct {
        int error;
        std::string said;
    } answers[] = {
        {EROFS, "its file system is read-only"},
        {ELOOP, "its links lead round in a loop or through more than 40 links"},
        {ENOSPC, "the disk is full"},
        {ETXTBSY, busy.toStdString()},
        {0, ""},
    };
    for (const auto& answer : answers)
        EXPECT_EQ(saveFailureReason(answer.error).toStdString(), answer.said) << answer.error;
}

TEST_F(SavingTest, SysexSaveWritesExactlyTheConfirmedPath)
{
    Files_Module sysex(app, &dialogs, &failures);
    const QString file = path("everything.SYX");
    dialogs.answerWith(file);
    ASSERT_TRUE(sysex.F_SAVE(kRawSysexType, QString()));
    EXPECT_EQ(sysex.FILEMANFileName, file);
    EXPECT_EQ(dialogs.asked.back().title, "Save Raw Sysex Data As");
    EXPECT_EQ(dialogs.asked.back().filter, "Raw Sysex Data (*.syx)");
    EXPECT_EQ(dialogs.asked.back().suggested, "");
    const Block written = ft::readFile(file);
    ASSERT_EQ(written.size(), 112800u);
    EXPECT_TRUE(ft::isPlainSysexFile(written));
    EXPECT_EQ(written[7], 0);
    EXPECT_EQ(written[112800 - 376 + 7], 299 % 128);
    EXPECT_EQ(written[112800 - 376 + 8], 299 / 128);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"everything.SYX"});

    // Other types have no file type: no dialog, nothing written.
    const std::size_t asked = dialogs.asked.size();
    EXPECT_FALSE(sysex.F_SAVE(6, QString()));
    sysex.F_LOAD(7, QString(), 98);
    EXPECT_EQ(dialogs.asked.size(), asked);

    // A failed sysex save is told too.
    dialogs.answerWith(path("notafile") + "/x.syx");
    ft::writeFile(path("notafile"), Block(3, 1));
    EXPECT_FALSE(sysex.F_SAVE(kRawSysexType, QString()));
    EXPECT_EQ(failures.paths.size(), 1u);
}

TEST_F(SavingTest, SysexLoadReadsTheFileWhole)
{
    Files_Module sysex(app, &dialogs, &failures);
    const QString small = path("small.syx"), big = path("big.syx");
    ft::writeFile(small, Block(9, 0x01));
    const Block bank = QXR_FileL_Module::SaveAllBanksasSysexFile(app.bank.EVL_PROG, 0);
    ft::writeFile(big, bank);
    dialogs.answerWith(small, big);
    sysex.F_LOAD(kRawSysexType, QString("ignored"), kSubModeLoadSysex);
    EXPECT_EQ(dialogs.asked.back().title, "Load Raw Sysex Data");
    EXPECT_EQ(dialogs.asked.back().suggested, "") << "the open dialog never has a suggested name";
    EXPECT_EQ(sysex.FILEMANData.size(), 9u);
    sysex.F_LOAD(kRawSysexType, QString(), kSubModeLibraryImport);
    EXPECT_EQ(sysex.FILEMANData, bank);
    EXPECT_EQ(app.bank.EVL_PROG, ft::makeBank(5)) << "nothing consumes the bytes";
}

TEST(WholeFiles, ReadsAreCappedAndMissingFilesAreEmpty)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath("huge.syx");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(64) * 1024 * 1024 + 1)); // sparse: costs no disk
    }
    EXPECT_FALSE(ZZZZZ::Open_File(huge).has_value());
    EXPECT_TRUE(FileH::Load_Binary_File(huge).empty());

    const QString exact = dir.filePath("exact.syx");
    {
        QFile f(exact);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(64) * 1024 * 1024));
    }
    const auto whole = ZZZZZ::Open_File(exact);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->size(), std::size_t(64) * 1024 * 1024);

    EXPECT_EQ(ZZZZZ::Open_File(dir.filePath("missing")), Block());
    EXPECT_EQ(ZZZZZ::Open_File(QString()), Block());
    EXPECT_FALSE(ZZZZZ::Open_File(dir.path()).has_value()) << "a folder is no file";
}

TEST(WholeFiles, QuestionBoxAnswerIsKept)
{
    fakes::FakeMessageBoxes box;
    AppState app;
    for (int answer : {1, 2, 0, 7, -1}) {
        box.okNoAnswers = {answer};
        ZZZZZ::MOKBox(app.windows, box, "Data not received or received incomplete - request again?");
        EXPECT_EQ(app.windows.OKSelect, answer >= 0 && answer <= 2 ? answer : 0);
    }
    EXPECT_EQ(box.okNoAsked.back(), "Data not received or received incomplete - request again?");
}

TEST(WholeFiles, LighterDialogHelpers)
{
    fakes::FakeFileDialogs dialogs;
    dialogs.answerWith("/a/b.vx_banks", QString());
    const FileFilter filter{&VX_FileTypes::BankCollection(), nullptr};
    EXPECT_EQ(FileH::Dialog_Load(dialogs, "Load Program Banks Collection", filter, "a.b"), "/a/b.vx_banks");
    EXPECT_EQ(dialogs.asked.back().suggested, "a.b") << "the open dialog's name is not cleaned";
    EXPECT_EQ(FileH::Dialog_Save(dialogs, "Save Program Banks Collection", filter, " a.b "), "");
    EXPECT_EQ(dialogs.asked.back().suggested, "a b");
    EXPECT_EQ(File_Manager::checkFileName(QString::fromUtf8(" Pad\xC3\xA9/1 ")), QString::fromUtf8("Pad\xC3\xA9 1"));
}

// --- The application data file ---------------------------------------------

class DataFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        factoryOrg = QXR_FileL_Module::File_Collect_Programs(ft::makeBank(10), 0, 299);
        factoryArc = QXR_FileL_Module::File_Collect_Programs(ft::makeBank(11), 0, 299);
        store.setFailureReporter(&failures);
    }
    FactorySource factory()
    {
        return [this]() -> const Block& {
            ++factoryReads;
            return app.synth.VX_ARC ? factoryArc : factoryOrg;
        };
    }

    QTemporaryDir root;
    SettingsStore store{root.filePath("Vortalux Editor")};
    fakes::FakeSaveFailures failures;
    AppState app;
    Block factoryOrg, factoryArc;
    int factoryReads = 0;
    ft::RecordingDisplay display;
};

TEST_F(DataFileStoreTest, FirstRunLoadsTheFactoryAndQuitWritesTheFile)
{
    EXPECT_EQ(QXR_FileL_Module::PreLoad_App(app, store, factory(), display), QXR_FileL_Module::BankSource::Factory);
    EXPECT_EQ(factoryReads, 1);
    const auto factoryBank = ft::makeBank(10);
    for (std::size_t n = 0; n < 300; ++n)
        ASSERT_EQ(app.bank.EVL_PROG[n].GetData(), factoryBank[n].GetData());
    EXPECT_FALSE(QDir(store.folder()).exists()) << "loading creates nothing";

    app.bank.EVL_PROG[17].SetName("CHANGED");
    ASSERT_TRUE(QXR_FileL_Module::PreSave_App(app, store));
    const Block written = ft::readFile(store.filePath("thevorta.dat"));
    ASSERT_EQ(written.size(), 94852u);

    AppState next;
    EXPECT_EQ(QXR_FileL_Module::PreLoad_App(next, store, factory(), display), QXR_FileL_Module::BankSource::DataFile);
    EXPECT_EQ(factoryReads, 1) << "the factory data is not asked for";
    EXPECT_EQ(next.bank.EVL_PROG[17].Name().substr(0, 7), "CHANGED");
    ASSERT_TRUE(QXR_FileL_Module::PreSave_App(next, store));
    EXPECT_EQ(ft::readFile(store.filePath("thevorta.dat")), written) << "byte for byte";
}

TEST_F(DataFileStoreTest, EachModelHasItsOwnFile)
{
    app.synth.VX_ARC = true;
    app.synth.VX_ORG = false;
    QXR_FileL_Module::PreLoad_App(app, store, factory(), display);
    EXPECT_EQ(app.bank.EVL_PROG[0].GetData(), ft::makeBank(11)[0].GetData());
    ASSERT_TRUE(QXR_FileL_Module::PreSave_App(app, store));
    EXPECT_TRUE(QFile::exists(store.filePath("thevorta_arc.dat")));
    EXPECT_FALSE(QFile::exists(store.filePath("thevorta.dat")));
}

// A data file that exists but cannot be loaded is kept aside, never
// replaced by the save at quit.
struct UnloadableCase {
    const char* name;
    std::function<void(const QString& path)> write;
};

class UnloadableDataFile : public DataFileStoreTest, public ::testing::WithParamInterface<UnloadableCase> {};

TEST_P(UnloadableDataFile, IsKeptAsideAndTheUserToldOnce)
{
    ASSERT_TRUE(store.GET_FOLDER());
    const QString path = store.filePath("thevorta.dat");
    GetParam().write(path);
    const qint64 size = QFileInfo(path).size();
    const Block head = size < 1024 * 1024 ? ft::readFile(path) : Block();

    EXPECT_EQ(QXR_FileL_Module::PreLoad_App(app, store, factory(), display), QXR_FileL_Module::BankSource::Factory);
    const QString kept = store.filePath("thevorta.dat.unreadable");
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_TRUE(QFileInfo(kept).isFile());
    EXPECT_EQ(QFileInfo(kept).size(), size);
    const QStringList notices = store.takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("\"thevorta.dat\""))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QStringLiteral("\"thevorta.dat.unreadable\"")));
    EXPECT_TRUE(notices[0].contains(QStringLiteral("factory programs")));
    EXPECT_TRUE(store.takeNotices().isEmpty()) << "told once";

    // The save at quit writes a new file; the one kept aside stays as it was.
    ASSERT_TRUE(QXR_FileL_Module::PreSave_App(app, store));
    EXPECT_EQ(QFileInfo(path).size(), 94852);
    EXPECT_EQ(QFileInfo(kept).size(), size);
    if (size < 1024 * 1024) {
        EXPECT_EQ(ft::readFile(kept), head);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnloadableDataFile,
    ::testing::Values(
        UnloadableCase{"Damaged",
                       [](const QString& path) {
                           Block damaged = QXR_FileL_Module::File_Collect_Programs(ft::makeBank(12), 0, 299);
                           damaged.erase(damaged.begin() + 500);
                           ft::writeFile(path, damaged);
                       }},
        UnloadableCase{"NoTags", [](const QString& path) { ft::writeFile(path, Block(94852, 0x20)); }},
        UnloadableCase{"Empty", [](const QString& path) { ft::writeFile(path, Block()); }},
        UnloadableCase{"ValidBankPaddedPastTheReadCap",
                       [](const QString& path) {
                           ft::writeFile(path, QXR_FileL_Module::File_Collect_Programs(ft::makeBank(12), 0, 299));
                           QFile f(path);
                           ASSERT_TRUE(f.resize(kMaxWholeFileBytes + 1)); // sparse: costs no disk
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFileStoreTest, AKeptAsideNameThatIsTakenGetsANumber)
{
    ASSERT_TRUE(store.GET_FOLDER());
    ft::writeFile(store.filePath("thevorta.dat.unreadable"), Block(3, 1));
    ft::writeFile(store.filePath("thevorta.dat.unreadable.2"), Block(3, 2));
    ft::writeFile(store.filePath("thevorta.dat"), Block(10, 0x55));
    QXR_FileL_Module::PreLoad_App(app, store, factory(), display);
    EXPECT_EQ(ft::readFile(store.filePath("thevorta.dat.unreadable")), Block(3, 1));
    EXPECT_EQ(ft::readFile(store.filePath("thevorta.dat.unreadable.2")), Block(3, 2));
    EXPECT_EQ(ft::readFile(store.filePath("thevorta.dat.unreadable.3")), Block(10, 0x55));
}

TEST_F(DataFileStoreTest, AMissingFileIsNoCauseForANotice)
{
    QXR_FileL_Module::PreLoad_App(app, store, factory(), display);
    EXPECT_TRUE(store.takeNotices().isEmpty());
}

TEST_F(DataFileStoreTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    // The settings folder's place is taken by a regular file: nothing can be
    // written into it.
    QTemporaryDir other;
    const QString blocked = other.filePath("Vortalux Editor");
    ft::writeFile(blocked, Block(5, 0x33));
    SettingsStore badStore(blocked);
    badStore.setFailureReporter(&failures);
    QXR_FileL_Module::PreLoad_App(app, badStore, factory(), display);
    EXPECT_FALSE(QXR_FileL_Module::PreSave_App(app, badStore));
    EXPECT_EQ(failures.paths.size(), 1u);
    EXPECT_EQ(ft::readFile(blocked), Block(5, 0x33));

    // A write that fails halfway keeps the previous data file.
    ASSERT_TRUE(QXR_FileL_Module::PreSave_App(app, store));
    const Block before = ft::readFile(store.filePath("thevorta.dat"));
    app.bank.EVL_PROG[0].SetName("NEW");
    bool saved = true;
    {
        FileSizeLimit limit(8192);
        saved = QXR_FileL_Module::PreSave_App(app, store);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(failures.paths.size(), 2u);
    EXPECT_EQ(ft::readFile(store.filePath("thevorta.dat")), before);
}

} // namespace
