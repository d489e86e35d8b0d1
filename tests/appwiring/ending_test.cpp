// How the program ends and starts again over its settings folder: saves on a
// disk that takes only part of a file, temporary files of interrupted saves,
// a second program on the same folder, an end by signal, a file-size limit
// set by the shell, and windows still open at quit.

#include "support/WindowRig.h"

#include "state/IniFiles.h"
#include "controls/PrefWin.h"
#include "editor/EditX.h"
#include "menus/EditorMenus.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vx {
namespace {

using wiringtest::Outside;

// Every regular file of the folder (hidden ones too) with its bytes.
std::map<std::string, Block> folderFiles(const QString& folder)
{
    std::map<std::string, Block> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files[name.toStdString()] = readWholeFile(dir.filePath(name)).value_or(Block{});
    return files;
}

bool writeFile(const QString& path, const Block& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

// Chooses an item of the editor's menu bar as the user does, past the intro.
bool choose(VortaluxApp& app, std::string_view item)
{
    app.editor()->Intro_Panel().HideMe();
    return app.menus()->bar()->choose(item);
}

TEST(Ending, QuitOnAFullDiskKeepsEverySettingsFileAsItWas)
{
    Outside outside;
    {
        auto first = outside.makeApp();
        first->Open();
        outside.messages.yesNoAnswers = {true};
        ASSERT_FALSE(first->QuitApp());
        ASSERT_TRUE(outside.failures.paths.empty());
    }
    auto app = outside.makeApp();
    app->Open();
    const auto before = folderFiles(outside.settingsFolder());
    for (const char* name : {"qvzvxpro.ini", "vxmidst_arc.ini", "thevorta_arc.dat", "vx_QvzLib.ini", "vxphantombanks.dat"})
        ASSERT_TRUE(before.count(name)) << name;
    // The session changed what each quit save writes.
    app->state().bank.EVL_PROG[3].SetName("NOT ON DISK");
    app->state().synth.MIDI_CH = 11;
    app->state().ports.MIDI_OUT_STRING = "somewhere else";
    app->state().lists.PLIB.AddItem(app->state().bank.EVL_PROG[0].GetData(), 4);
    app->state().lists.PhC.EXE_AddInitializedBank();

    outside.messages.yesNoAnswers = {true};
    {
        // Room for 16 bytes: the MIDI settings (a few hundred bytes) and
        // the main settings fit Qt's write buffer, the bank file does not.
        fakes::FileSizeLimit diskFull(16);
        EXPECT_FALSE(app->QuitApp());
    }
    EXPECT_EQ(folderFiles(outside.settingsFolder()), before);
    std::vector<std::string> failed = outside.failures.paths;
    std::sort(failed.begin(), failed.end());
    const std::vector<std::string> expected = {outside.settingsFile("qvzvxpro.ini").toStdString(),
                                               outside.settingsFile("thevorta_arc.dat").toStdString(),
                                               outside.settingsFile("vx_QvzLib.ini").toStdString(),
                                               outside.settingsFile("vxmidst_arc.ini").toStdString(),
                                               outside.settingsFile("vxphantombanks.dat").toStdString()};
    EXPECT_EQ(failed, expected);
}

// What the program's warning box says for each failed save, in order.
class ToldSaveFailures final : public SaveFailureReporter {
public:
    std::string told;
    using SaveFailureReporter::reportSaveFailure;
    void reportSaveFailure(const std::string& path, const std::string& cost) override
    {
        told += saveFailureMessage(QString::fromStdString(path)).toStdString() + "\n";
        if (!cost.empty())
            told += cost + "\n";
    }
};

// How a run under a file-size limit ended, and what its warning boxes told.
struct SizeLimitedRun {
    int status = 0;
    std::string told;
};

// `ulimit -f 60` in the shell that starts the program: below the bank file's size.
constexpr rlim_t kShellSizeLimit = 60 * 1024;

// A run of the program started from such a shell: a process of its own finds
// the limit in place and SIGXFSZ's own action (which ends a process writing
// past the limit), builds the program as its main does, opens it and runs
// the session (the user's changes and acts).
SizeLimitedRun runUnderSizeLimit(Outside& outside, const std::function<void(VortaluxApp&)>& session)
{
    SizeLimitedRun run;
    int toParent[2] = {-1, -1};
    if (::pipe(toParent) != 0) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        ::close(toParent[0]);
        fakes::dieWritingPast(kShellSizeLimit);
        ToldSaveFailures failures;
        AppServices services = outside.services(&outside.service);
        services.saveFailures = &failures;
        VortaluxApp app(outside.settingsFolder(), wiringtest::resourcesFolder(), services);
        if (app.Open())
            session(app);
        [[maybe_unused]] const ssize_t written = ::write(toParent[1], failures.told.data(), failures.told.size());
        _exit(0);
    }
    ::close(toParent[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(toParent[0], buffer, sizeof buffer)) > 0;)
        run.told.append(buffer, std::size_t(n));
    ::close(toParent[0]);
    EXPECT_EQ(waitpid(child, &run.status, 0), child);
    return run;
}

// A run that saved every file the quit saves, the bank file among them
// larger than the limit; the bank file as it was saved.
Block savedBankFile(Outside& outside)
{
    {
        auto first = outside.makeApp();
        EXPECT_TRUE(first->Open());
        outside.messages.yesNoAnswers = {true};
        EXPECT_FALSE(first->QuitApp());
        EXPECT_TRUE(outside.failures.paths.empty());
    }
    const Block bank = readWholeFile(outside.settingsFile("thevorta_arc.dat")).value_or(Block{});
    EXPECT_GT(bank.size(), kShellSizeLimit) << "the bank file fits the limit: nothing fails";
    return bank;
}

void expectSurvivedAndToldBankFile(const SizeLimitedRun& run, Outside& outside)
{
    EXPECT_FALSE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGXFSZ)
        << "the program died of the size limit's signal";
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status;
    EXPECT_EQ(run.told, "The file \"" + outside.settingsFile("thevorta_arc.dat").toStdString()
                            + "\" could not be saved: it would be larger than the system lets a file be. "
                              "The previous version of the file was kept.\n");
}

TEST(SizeLimit, AQuitPastTheLimitKeepsTheBankFileSaysWhyAndWritesTheOtherFiles)
{
    Outside outside;
    const Block bank = savedBankFile(outside);
    const SizeLimitedRun run = runUnderSizeLimit(outside, [&](VortaluxApp& app) {
        // The session changed what each quit save writes.
        app.state().bank.EVL_PROG[3].SetName("NOT ON DISK");
        app.state().synth.MIDI_CH = 11;
        app.state().lists.PLIB.AddItem(app.state().bank.EVL_PROG[0].GetData(), 4);
        VX_Program phantom = app.state().bank.EVL_PROG[0];
        phantom.SetName("PHANTOM KEPT");
        app.state().lists.PhC.set_prgData(0, 5, phantom.GetData());
        outside.messages.yesNoAnswers = {true};
        choose(app, "FileQuit");
    });
    expectSurvivedAndToldBankFile(run, outside);
    EXPECT_EQ(readWholeFile(outside.settingsFile("thevorta_arc.dat")), bank);

    // The next start finds what the smaller files kept.
    auto next = outside.makeApp();
    ASSERT_TRUE(next->Open());
    EXPECT_NE(next->state().bank.EVL_PROG[3].trimName(), "NOT ON DISK");
    EXPECT_EQ(next->state().synth.MIDI_CH, 11) << "main settings";
    EXPECT_EQ(next->state().lists.PLIB.getCatSize(4), 1) << "library";
    VX_Program phantom;
    phantom.SetData(next->state().lists.PhC.get_prgData(0, 5));
    EXPECT_EQ(phantom.Name(), "PHANTOM KEPT") << "phantom banks";
}

TEST(SizeLimit, AModelSwitchPastTheLimitKeepsTheBankFileAndTheSessionsBankAndSaysWhy)
{
    Outside outside;
    savedBankFile(outside);
    const SizeLimitedRun run = runUnderSizeLimit(outside, [&](VortaluxApp& app) {
        app.state().bank.EVL_PROG[3].SetName("NOT ON DISK");
        // The model left cannot be saved: the switch is refused.
        choose(app, "VortaluxModelVortalux");
        // Room made on the disk, the session's bank goes at the quit.
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        room.rlim_cur = room.rlim_max;
        setrlimit(RLIMIT_FSIZE, &room);
        outside.messages.yesNoAnswers = {true};
        choose(app, "FileQuit");
    });
    expectSurvivedAndToldBankFile(run, outside);

    // The next start finds the model and the bank the session kept.
    auto next = outside.makeApp();
    ASSERT_TRUE(next->Open());
    EXPECT_TRUE(next->state().synth.VX_ARC);
    EXPECT_EQ(next->state().bank.EVL_PROG[3].trimName(), "NOT ON DISK");
}

// A save of this program that a crash or a kill cut short: a process of its
// own writes the file through the program's save and is ended by the file
// size limit in the middle of it (SIGXFSZ, no core), as a kill would end it.
void interruptSave(const QString& folder, std::string_view name, std::size_t size)
{
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) {
        fakes::dieWritingPast(100);
        SettingsStore store(folder);
        store.Save_PREFER(name, Block(size, 0x44));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not cut short";
}

TEST(Ending, AStartRemovesWhatInterruptedSavesLeftAndKeepsEveryFileTheUserPutThere)
{
    Outside outside;
    ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
    const Block bytes(40, 0x33);
    // Copies and notes the user keeps beside the settings, some of them with
    // a settings or data file's name and six letters or digits after it.
    const QStringList usersFiles = {"vxphantombanks.dat.backup", "vx_QvzLib.ini.2026v1", "qvzvxpro.ini.before",
                                    "thevorta_arc.dat.Ab12Cd", "qvzvxpro.ini.x9Y8z7", "thevorta.dat.unreadable",
                                    "thevorta.dat.unreadable.2", "notes.txt.Ab12Cd", "vx_QvzLib.ini.Ab12C",
                                    "readme.Ab12Cd", "thevorta.dat.Ab12Cd.bak"};
    for (const QString& name : usersFiles)
        ASSERT_TRUE(writeFile(outside.settingsFile(name.toStdString()), bytes)) << name.toStdString();
    // A folder of such a name is the user's too.
    ASSERT_TRUE(QDir().mkpath(outside.settingsFile("vxmidst.ini.Zz00Zz")));
    {
        // A run that saved its files at quit.
        auto first = outside.makeApp();
        ASSERT_TRUE(first->Open());
        outside.messages.yesNoAnswers = {true};
        ASSERT_FALSE(first->QuitApp());
    }
    // Saves of this program cut short over a file that was there and a new one.
    const QStringList savedAtQuit = QDir(outside.settingsFolder()).entryList(QDir::Files | QDir::Hidden);
    const auto bank = readWholeFile(outside.settingsFile("thevorta_arc.dat"));
    ASSERT_TRUE(bank.has_value());
    interruptSave(outside.settingsFolder(), "thevorta_arc.dat", 5000);
    interruptSave(outside.settingsFolder(), "vx_kept_as_new.ini", 5000);
    QStringList leftOver = QDir(outside.settingsFolder()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : usersFiles + savedAtQuit)
        leftOver.removeAll(name);
    ASSERT_EQ(leftOver.size(), 2) << "each interrupted save leaves its temporary file";

    auto app = outside.makeApp();
    ASSERT_TRUE(app->Open());
    for (const QString& name : leftOver)
        EXPECT_FALSE(QFileInfo::exists(outside.settingsFile(name.toStdString()))) << name.toStdString();
    for (const QString& name : usersFiles)
        EXPECT_EQ(readWholeFile(outside.settingsFile(name.toStdString())), bytes) << name.toStdString();
    EXPECT_TRUE(QFileInfo(outside.settingsFile("vxmidst.ini.Zz00Zz")).isDir());
    EXPECT_EQ(readWholeFile(outside.settingsFile("thevorta_arc.dat")), bank) << "the interrupted save replaced nothing";
    EXPECT_TRUE(outside.messages.messages.empty());
}

// The message of a failed save is told right after it: it says the
// previous version was kept only when there was one.
TEST(Ending, AFailedSaveSaysThePreviousVersionWasKeptOnlyWhenThereWasOne)
{
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "over a file saved before" : "a new file");
        Outside outside;
        auto app = outside.makeApp();
        ASSERT_TRUE(app->Open());
        const QString target = outside.tmp.path() + "/everything.syx";
        const Block old(500, 0x21);
        if (existed) {
            ASSERT_TRUE(writeFile(target, old));
        }
        outside.dialogs.answerWith(target);
        {
            fakes::FileSizeLimit diskFull(16);
            choose(*app, "FileSaveVortaluxData");
        }
        ASSERT_EQ(outside.failures.paths, std::vector<std::string>{target.toStdString()});
        const std::string told = saveFailureMessage(target).toStdString();
        // What the system answered: the limit on a file's size the test sets in place of a full disk.
        EXPECT_NE(told.find("\"" + target.toStdString()
                            + "\" could not be saved: it would be larger than the system lets a file be."),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find("previous version") != std::string::npos, existed) << told;
        EXPECT_EQ(readWholeFile(target), existed ? std::optional<Block>(old) : std::nullopt);
    }
}

TEST(Ending, ASecondProgramOnTheSameSettingsFolderSaysSoAndWritesNothing)
{
    Outside outside;
    auto first = outside.makeApp();
    ASSERT_TRUE(first->Open());
    first->state().bank.EVL_PROG[0].SetName("FIRST'S EDIT");
    const auto before = folderFiles(outside.settingsFolder());
    {
        auto second = outside.makeApp();
        EXPECT_FALSE(second->Open());
        ASSERT_EQ(outside.messages.messages.size(), 1u);
        EXPECT_NE(outside.messages.messages[0].find("already"), std::string::npos) << outside.messages.messages[0];
        EXPECT_EQ(second->editor(), nullptr);
        EXPECT_NE(second->run(), 0);
        // Its quit asks nothing and saves nothing.
        outside.messages.yesNoAnswers = {true};
        EXPECT_FALSE(second->QuitApp());
        EXPECT_TRUE(outside.messages.yesNoAsked.empty());
    }
    EXPECT_EQ(folderFiles(outside.settingsFolder()), before);

    outside.messages.yesNoAnswers = {true};
    ASSERT_FALSE(first->QuitApp());
    first.reset();
    // Once the first has ended, a new one starts and finds what it saved.
    auto next = outside.makeApp();
    ASSERT_TRUE(next->Open());
    EXPECT_EQ(next->state().bank.EVL_PROG[0].Name(), "FIRST'S EDIT");
}

TEST(Ending, TheLockOfAProgramThatCrashedDoesNotBlockTheNextStart)
{
    Outside outside;
    // A program that took the folder and died without letting it go.
    const pid_t crashed = fork();
    ASSERT_NE(crashed, -1);
    if (crashed == 0) {
        SettingsStore store(outside.settingsFolder());
        _exit(store.lockFolder() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(crashed, &status, 0), crashed);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_FALSE(QDir(outside.settingsFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "the crashed program's lock is left";

    auto app = outside.makeApp();
    EXPECT_TRUE(app->Open());
    EXPECT_TRUE(outside.messages.messages.empty());
}

// SIGTERM (a kill, a shutdown) and SIGHUP (the terminal or the session
// gone) end the program as its Quit does, without the question.
class PoliteEnd : public ::testing::TestWithParam<int> {};

TEST_P(PoliteEnd, ASignalQuitsThroughTheQuitPathWithoutTheQuestion)
{
    const int signal = GetParam();
    // As a program started from a desktop or a terminal finds it.
    const auto started = std::signal(signal, SIG_DFL);
    Outside outside;
    auto app = outside.makeApp();
    QTimer::singleShot(0, [&] {
        // A change of the session, then the signal from outside.
        app->state().bank.EVL_PROG[7].SetName("SESSION EDIT");
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        if (now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN) {
            ADD_FAILURE() << "no handler: the signal would end the program without saving";
            QCoreApplication::exit(2);
            return;
        }
        std::raise(signal);
    });
    EXPECT_EQ(app->run(), 0);
    EXPECT_TRUE(app->state().session.QUITED);
    EXPECT_TRUE(outside.messages.yesNoAsked.empty());
    EXPECT_TRUE(outside.failures.paths.empty());
    app.reset();

    struct sigaction after {};
    sigaction(signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL) << "the handler leaves with the program";
    std::signal(signal, started);

    auto again = outside.makeApp();
    ASSERT_TRUE(again->Open());
    EXPECT_EQ(again->bankSource(), QXR_FileL_Module::BankSource::DataFile);
    EXPECT_EQ(again->state().bank.EVL_PROG[7].Name(), "SESSION EDIT");
}

INSTANTIATE_TEST_SUITE_P(Signals, PoliteEnd, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

TEST(Ending, APreferenceChangedWhileItsWindowIsOpenIsSavedAtQuit)
{
    Outside outside;
    auto app = outside.makeApp();
    ASSERT_TRUE(app->Open());
    ASSERT_TRUE(choose(*app, "FilePreferences"));
    PrefWin* prefs = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<PrefWin*>(w); p && p->isVisible())
            prefs = p;
    }
    ASSERT_NE(prefs, nullptr);
    // The knob mode: linear, vertical and horizontal.
    ASSERT_NE(app->state().prefs.Pref_Control[1], 2);
    prefs->ECcom[1]->setCurrentIndex(2);
    ASSERT_EQ(app->state().prefs.Pref_Control[1], 2);

    outside.messages.yesNoAnswers = {true};
    ASSERT_TRUE(choose(*app, "FileQuit"));
    ASSERT_TRUE(app->state().session.QUITED);
    const auto saved = readWholeFile(outside.settingsFile(App_Module::FILE_Name_PREF()));
    ASSERT_TRUE(saved.has_value());
    const auto read = parsePreferences(*saved);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Pref_Control[1], 2);
}

} // namespace
} // namespace vx
