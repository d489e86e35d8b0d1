// The program as main() builds it, over a temporary settings folder, the
// generated resources and a simulated synthesizer: start-up, the bank mirror,
// quit and the next start, closing the editor window, and the program without ALSA.

#include "support/WindowRig.h"

#include "state/IniFiles.h"
#include "editor/EditX.h"
#include "midi/AlsaMidiService.h"
#include "midi/MIDI_OSX_Module.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace vx {
namespace {

using wiringtest::factoryRecord;
using wiringtest::openAndFindSynth;
using wiringtest::Outside;

std::vector<Block> mirrorRecords(const AppState& app)
{
    std::vector<Block> records;
    for (std::size_t i = 0; i < 300; ++i)
        records.push_back(app.bank.EVL_PROG[i].GetData());
    return records;
}

TEST(AppWiring, StartUpFindsTheSynthesizerAndGoesOnLine)
{
    Outside outside;
    outside.synth.channel = 6;
    auto app = outside.makeApp();
    ASSERT_TRUE(openAndFindSynth(*app));
    EXPECT_EQ(outside.synth.counters.identityRequests, 1);
    // The identity reply's device byte is the program's one channel.
    EXPECT_EQ(app->state().synth.MIDI_CH, 6);
    EXPECT_FALSE(app->context().midiBackend()->isOffline());
    EXPECT_TRUE(outside.messages.messages.empty());
    // The start-up pictures were built from the resources.
    EXPECT_FALSE(app->pictures().Vortalux_Knob_LG.isNull());
    EXPECT_FALSE(app->pictures().LED_v_x_h_ON.isNull());
}

TEST(AppWiring, BeforeTheSearchTheProgramIsNotOnLine)
{
    Outside outside;
    auto app = outside.makeApp();
    app->Open();
    EXPECT_FALSE(app->state().engine.ON_LINE);
}

TEST(AppWiring, FirstRunFillsTheBankMirrorFromTheFactoryDataOfTheModel)
{
    Outside outside;
    auto app = outside.makeApp();
    app->Open();
    // No settings yet: the ARC model is in force.
    ASSERT_TRUE(app->state().synth.VX_ARC);
    ASSERT_EQ(app->bankSource(), QXR_FileL_Module::BankSource::Factory);
    EXPECT_EQ(app->bankProgramCount(), 300);
    const Block& factory = app->context().resources().thevorta_arc();
    for (std::size_t i = 0; i < 300; ++i)
        ASSERT_EQ(app->state().bank.EVL_PROG[i].GetData(), factoryRecord(factory, i)) << "slot " << i;
    // The edit program is always the first model's initial program.
    EXPECT_EQ(app->state().editor.EVL_EDIT.GetData(), factoryRecord(app->context().resources().thevorta(), 299));
}

struct QuitCase {
    const char* name;
    bool arcAtQuit;          // the model selected when the user quits
    const char* midiFile;
    const char* dataFile;
};

class QuitAndRestart : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitAndRestart, QuitWritesTheFilesAndTheNextStartReadsThemBack)
{
    const QuitCase& c = GetParam();
    Outside outside;
    outside.synth.channel = 9;
    std::vector<Block> saved;
    std::string savedOutPort;
    {
        auto app = outside.makeApp();
        ASSERT_TRUE(openAndFindSynth(*app));
        AppState& state = app->state();
        // Some programs the user changed during the run.
        state.bank.EVL_PROG[0].SetName("FIRST CHANGE");
        state.bank.EVL_PROG[150].SetData(SimSynth::makeRecord(150150));
        state.bank.EVL_PROG[299].SetName("LAST  CHANGE");
        state.synth.VX_ARC = c.arcAtQuit;
        state.synth.VX_ORG = !c.arcAtQuit;
        saved = mirrorRecords(state);
        savedOutPort = state.ports.MIDI_OUT_STRING;
        EXPECT_FALSE(savedOutPort.empty());

        outside.messages.yesNoAnswers = {true};
        EXPECT_FALSE(app->QuitApp());
        EXPECT_EQ(outside.messages.yesNoAsked, std::vector<std::string>{"Are you sure you want to exit?"});
        EXPECT_TRUE(outside.failures.paths.empty());
    }
    for (const char* name : {"qvzvxpro.ini", c.midiFile, c.dataFile})
        EXPECT_TRUE(QFileInfo(outside.settingsFile(name)).isFile()) << name;
    EXPECT_EQ(QFileInfo(outside.settingsFile(c.dataFile)).size(), 94852);

    auto again = outside.makeApp();
    ASSERT_TRUE(openAndFindSynth(*again));
    EXPECT_EQ(again->state().synth.VX_ARC, c.arcAtQuit);
    EXPECT_EQ(again->bankSource(), QXR_FileL_Module::BankSource::DataFile);
    EXPECT_EQ(mirrorRecords(again->state()), saved);
    EXPECT_EQ(again->state().synth.MIDI_CH, 9);
    EXPECT_EQ(again->state().ports.MIDI_OUT_STRING, savedOutPort);
}

INSTANTIATE_TEST_SUITE_P(
    Models, QuitAndRestart,
    ::testing::Values(QuitCase{"FirstModel", false, "vxmidst.ini", "thevorta.dat"},
                      QuitCase{"Arc", true, "vxmidst_arc.ini", "thevorta_arc.dat"}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

TEST(AppWiring, AnUnloadableDataFileIsKeptAsideAndTheUserToldOnceAfterStartUp)
{
    Outside outside;
    // A valid bank followed by padding past the read cap.
    ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
    {
        auto first = outside.makeApp();
        first->Open();
        ASSERT_TRUE(first->context().PreSave_App());
    }
    const QString path = outside.settingsFile("thevorta_arc.dat");
    {
        QFile f(path);
        ASSERT_TRUE(f.resize(kMaxWholeFileBytes + 1)); // sparse: costs no disk
    }
    outside.messages.messages.clear();

    auto app = outside.makeApp();
    app->Open();
    EXPECT_EQ(app->bankSource(), QXR_FileL_Module::BankSource::Factory);
    ASSERT_EQ(outside.messages.messages.size(), 1u);
    EXPECT_TRUE(outside.messages.messages[0].find("\"thevorta_arc.dat.unreadable\"") != std::string::npos);
    const QString kept = outside.settingsFile("thevorta_arc.dat.unreadable");
    EXPECT_EQ(QFileInfo(kept).size(), kMaxWholeFileBytes + 1);

    outside.messages.yesNoAnswers = {true};
    EXPECT_FALSE(app->QuitApp());
    EXPECT_TRUE(outside.failures.paths.empty());
    EXPECT_EQ(QFileInfo(path).size(), 94852);
    EXPECT_EQ(QFileInfo(kept).size(), kMaxWholeFileBytes + 1) << "the file kept aside is never replaced";
    EXPECT_EQ(outside.messages.messages.size(), 1u);
}

TEST(AppWiring, AFailedSaveIsReportedAndTheOtherSavesStillRun)
{
    Outside outside;
    auto app = outside.makeApp();
    app->Open();
    // A folder where the bank mirror's file should go: that save cannot succeed.
    ASSERT_TRUE(QDir().mkpath(outside.settingsFile("thevorta_arc.dat")));
    outside.messages.yesNoAnswers = {true};
    EXPECT_FALSE(app->QuitApp());
    ASSERT_EQ(outside.failures.paths.size(), 1u);
    EXPECT_TRUE(outside.failures.paths[0].ends_with("thevorta_arc.dat"));
    EXPECT_TRUE(QFileInfo(outside.settingsFile("vxmidst_arc.ini")).isFile());
    EXPECT_TRUE(QFileInfo(outside.settingsFile("qvzvxpro.ini")).isFile());
}

TEST(AppWiring, TheEditorStaysOnNoAndTheProgramEndsOnYes)
{
    Outside outside;
    auto app = outside.makeApp();
    outside.messages.yesNoAnswers = {false, true};
    // The user closes the editor window whenever it is shown.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (app->editor() && app->editor()->isVisible())
            app->editor()->close();
    });
    closer.start();
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(outside.messages.yesNoAsked.size(), 2u);
    EXPECT_TRUE(app->state().session.QUITED);
    EXPECT_FALSE(app->editor()->isVisible());
    EXPECT_TRUE(QFileInfo(outside.settingsFile("qvzvxpro.ini")).isFile());
    EXPECT_TRUE(QFileInfo(outside.settingsFile("thevorta_arc.dat")).isFile());
    // Quitting again asks nothing and saves nothing again.
    EXPECT_FALSE(app->QuitApp());
    EXPECT_EQ(outside.messages.yesNoAsked.size(), 2u);
}

TEST(AppWiring, NoStaysOpenAndDropsNoLaterRequest)
{
    Outside outside;
    auto app = outside.makeApp();
    ASSERT_TRUE(openAndFindSynth(*app));
    outside.messages.yesNoAnswers = {false};
    EXPECT_TRUE(app->QuitApp());
    EXPECT_FALSE(app->state().session.QUITED);
    EXPECT_FALSE(QFileInfo::exists(outside.settingsFile("thevorta_arc.dat")));
    const int before = outside.synth.counters.currentRequests;
    app->context().engine().midi().Send_REQUEST(16, 0);
    EXPECT_TRUE(sim::processUntil([&] { return outside.synth.counters.currentRequests == before + 1; }));
}

TEST(AppWiring, WithoutAlsaTheProgramStartsOffLineAndSaysSoOnce)
{
    Outside outside;
    // This machine has no sequencer device; where one exists, a sequencer
    // name that cannot be opened stands in for it.
    const bool haveSequencer = QFileInfo::exists(QStringLiteral("/dev/snd/seq"));
    AlsaMidiService alsa(haveSequencer ? QStringLiteral("vx-no-such-sequencer") : QStringLiteral("default"));
    {
        auto app = outside.makeApp(&alsa);
        app->Open();
        ASSERT_NE(app->context().midiBackend(), nullptr);
        EXPECT_TRUE(app->context().midiBackend()->isOffline());
        EXPECT_EQ(outside.messages.messages, std::vector<std::string>{MIDI_OSX_Module::kClientFailureText});
        // The one-second search finds nothing and says nothing more.
        app->context().midiBackend()->SearchForIF_Action();
        sim::drainEvents();
        EXPECT_EQ(app->bankProgramCount(), 300);
        outside.messages.yesNoAnswers = {true};
        EXPECT_FALSE(app->QuitApp());
    }
    EXPECT_EQ(outside.messages.messages.size(), 1u);
    EXPECT_TRUE(QFileInfo(outside.settingsFile("vxmidst_arc.ini")).isFile());
    EXPECT_TRUE(QFileInfo(outside.settingsFile("thevorta_arc.dat")).isFile());
}

TEST(AppWiring, TheProgramsOwnServicesStartWithoutASynthesizer)
{
    // What main() builds, except for the folders: ALSA, message boxes and
    // dialogs of its own. Start-up shows nothing blocking here except the
    // client failure, answered by the engine's message interface.
    Outside outside;
    AppServices services;
    services.messages = &outside.messages;
    services.midi = QFileInfo::exists(QStringLiteral("/dev/snd/seq")) ? &outside.service : nullptr;
    VortaluxApp app(outside.settingsFolder(), wiringtest::resourcesFolder(), services);
    app.Open();
    app.Open(); // a second call does nothing
    EXPECT_LE(outside.messages.messages.size(), 1u);
    EXPECT_EQ(app.bankProgramCount(), 300);
    ASSERT_NE(app.fileManager(), nullptr);
    EXPECT_NE(app.transfers().queue, nullptr);
}

// A user bank file passes through the Bank Loader into the transmit queue,
// and the transmit window's run writes it into the synthesizer.
TEST(AppWiring, ABankFileReachesTheSynthesizerThroughTheBankLoader)
{
    Outside outside;
    auto app = outside.makeApp();
    ASSERT_TRUE(openAndFindSynth(*app));
    const QString bankFile = QString::fromStdString((wiringtest::resourcesFolder() / "Retro_SIGILS.vxubn").string());
    outside.dialogs.answerWith(bankFile);
    ASSERT_TRUE(app->fileManager()->Load_User_Bank_As());
    ASSERT_EQ(outside.bankLoader.shown.size(), 1u);
    EXPECT_EQ(outside.bankLoader.shown[0], (fakes::RecordingBankLoader::Shown{kBankLoaderUserBank, 0, 99}));

    PstLoader loader(app->state(), app->state().lists, app->fileManager()->OBJ_P, app->bankLoaderServices());
    loader.prepare(kBankLoaderUserBank, 0, 99);
    loader.PushA_Action(2);
    ASSERT_EQ(outside.runner.shown, 1);
    M_TRN* window = app->transfers().transmitWindows->window();
    ASSERT_NE(window, nullptr);
    window->StartCom_Click();
    ASSERT_TRUE(sim::processUntil([&] { return outside.synth.storedOrder.size() == 100u; }));
    for (std::size_t j = 0; j < 100; ++j) {
        ASSERT_EQ(outside.synth.programs[200 + j].GetData(), app->fileManager()->OBJ_P[j].GetData()) << j;
        ASSERT_EQ(app->state().bank.EVL_PROG[200 + j].GetData(), app->fileManager()->OBJ_P[j].GetData()) << j;
    }
    EXPECT_TRUE(sim::processUntil([&] { return app->transfers().transmitWindows->window() == nullptr; }));
}

// Receive All through the program's receive window: the dispatcher reaches
// the window's progress through the engine's views and ends the run.
TEST(AppWiring, ReceiveAllFillsTheBankMirrorFromTheSynthesizer)
{
    Outside outside;
    outside.synth.fillDistinctPrograms();
    auto app = outside.makeApp();
    ASSERT_TRUE(openAndFindSynth(*app));
    BankReceiveWindows& windows = *app->transfers().receiveWindows;
    windows.ShowMe(M_REC::kReceiveAll);
    ASSERT_NE(windows.window(), nullptr);
    windows.window()->StartCom_Action();
    ASSERT_TRUE(sim::processUntil([&] { return !app->state().windows.Receive_ON; }));
    for (std::size_t i = 0; i < 300; ++i)
        ASSERT_EQ(app->state().bank.EVL_PROG[i].GetData(), outside.synth.programs[i].GetData()) << i;
    EXPECT_TRUE(sim::processUntil([&] { return windows.window() == nullptr; }));
}

} // namespace
} // namespace vx
