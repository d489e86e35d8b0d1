// The application context: start-up order and values, the settings files
// read and written through the settings folder, and the quit routine.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "support/FakeDialogs.h"
#include "midi/SysexMessages.h"
#include "midi/VirtualMidiService.h"
#include "SettingsFiles.h"

namespace vx {
namespace {

// The MIDI back end's timers need an application object.
class CoreApplicationEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "test_settings";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};
const auto* const kCoreApplication = ::testing::AddGlobalTestEnvironment(new CoreApplicationEnvironment);

// Records the order of the steps, and what the context held at the saves.
class RecordingParts final : public AppParts {
public:
    explicit RecordingParts(AppContext& ctx) : m_ctx(ctx) {}

    void createDragCarrier() override { log("drag"); }
    void createLibrary() override { log("library"); }
    void createPhantomBanks() override { log("phantom"); }
    void createTransmitQueue() override { log("dumpqueue"); }
    void InitPics() override { log("pictures"); }
    void MakePar_GBack() override { log(m_ctx.state().VX.ParCaption[0].empty() ? "background" : "background-late"); }
    void showLoadingWindow() override
    {
        // The main settings are read after the Loading window.
        log(QFileInfo::exists(m_ctx.store().FOLDER_PREFERENCE()) ? "loading-late" : "loading");
    }
    bool PreSave_Lib() override
    {
        log(QFileInfo::exists(m_ctx.store().filePath("qvzvxpro.ini")) ? "library-after-ini" : "library");
        midiFileExistedAtLibrarySave = QFileInfo::exists(m_ctx.store().filePath(m_ctx.FILE_Name_MIDI()));
        dataFileExistedAtLibrarySave = QFileInfo::exists(m_ctx.store().filePath(m_ctx.Data_File_Name()));
        if (throwOnLibrary)
            throw std::runtime_error("library save failed");
        return true;
    }
    bool PreSave_PHANTOM() override
    {
        log(QFileInfo::exists(m_ctx.store().filePath("qvzvxpro.ini")) ? "phantom-after-ini" : "phantom-before-ini");
        return true;
    }

    std::vector<std::string> steps;
    bool midiFileExistedAtLibrarySave = false;
    bool dataFileExistedAtLibrarySave = false;
    bool throwOnLibrary = false;

private:
    void log(std::string step) { steps.push_back(std::move(step)); }
    AppContext& m_ctx;
};

using vxtest::writeFile;

std::string readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

std::string linesFile(std::size_t count, std::initializer_list<std::pair<std::size_t, std::string>> values)
{
    std::vector<std::string> lines(count);
    for (const auto& [i, text] : values)
        lines.at(i) = text;
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// A factory data file of 300 records between the data tags, record n named "Factory nnn"
// and record 299 "Init Program".
std::string factoryFile()
{
    std::string records(300 * 316, '\0');
    for (int n = 0; n < 300; ++n) {
        char name[13];
        std::snprintf(name, sizeof name, "Factory %03d", n);
        std::string text = n == 299 ? std::string("Init Program") : std::string(name);
        text.resize(12, ' ');
        records.replace(std::size_t(n) * 316, 12, text);
    }
    return "VortaluxData>" + records + "<VortaluxData";
}

// Bank slots 0-299 each holding a whole record named after its slot, as the
// bank mirror is once loaded.
void fillBank(AppState& state)
{
    for (std::size_t n = 0; n < 300; ++n) {
        Block record(316, 0);
        const std::string name = "Slot " + std::to_string(n);
        std::copy(name.begin(), name.end(), record.begin());
        state.bank.EVL_PROG[n].Data = record;
    }
}

class AppContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_ctx.setParts(&m_parts);
        m_ctx.setQuitQuestion(&m_question);
        m_ctx.setFailureReporter(&m_reporter);
    }
    QString folder() const { return m_tmp.path() + "/Vortalux Editor"; }
    QString file(const char* name) const { return folder() + "/" + name; }
    static std::filesystem::path resourcesIn(const QTemporaryDir& dir)
    {
        return std::filesystem::path(dir.path().toStdString()) / "Resources";
    }

    QTemporaryDir m_tmp;
    AppContext m_ctx{m_tmp.path() + "/Vortalux Editor", resourcesIn(m_tmp)};
    RecordingParts m_parts{m_ctx};
    fakes::FakeMessageBoxes m_question;
    fakes::FakeSaveFailures m_reporter;
};

// The same with a MIDI system: a keyboard and the synthesizer's two ports.
class AppContextMidiTest : public AppContextTest {
protected:
    void SetUp() override
    {
        AppContextTest::SetUp();
        m_keys = m_midi.addSource("Keys", "Port 1");
        m_synthIn = m_midi.addSource("Vortalux", "KBD/KNOB");
        m_synthOut = m_midi.addDestination("Vortalux", "SOUND");
        m_ctx.setMidiService(&m_midi);
    }
    void TearDown() override { m_ctx.setMidiService(nullptr); }

    VirtualMidiService m_midi;
    MidiEndpointRef m_keys = kNoEndpoint;
    MidiEndpointRef m_synthIn = kNoEndpoint;
    MidiEndpointRef m_synthOut = kNoEndpoint;
};

TEST_F(AppContextTest, FirstStartWithNoSettingsFolder)
{
    m_ctx.Open();
    const AppState& s = m_ctx.state();
    EXPECT_TRUE(QFileInfo(folder()).isDir());
    EXPECT_TRUE(s.synth.VX_ARC);
    EXPECT_FALSE(s.synth.VX_ORG);
    EXPECT_EQ(s.ports.MIDI_IN_NUMBER, 0);
    EXPECT_EQ(s.ports.MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(s.ports.MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(s.synth.MIDI_CH, 0);
    EXPECT_EQ(s.keys.MIDIVolume, 100);
    EXPECT_EQ(s.keys.octave, 36);
    EXPECT_TRUE(s.editor.LIVEEDIT);
    EXPECT_EQ(s.prefs.Pref_Control[0], 1);
    for (std::size_t k = 1; k < s.prefs.Pref_Control.size(); ++k)
        EXPECT_EQ(s.prefs.Pref_Control[k], 0) << k;
    EXPECT_EQ(s.synth.GlobalObj, Block(176, 0));
    EXPECT_EQ(s.engine.Receive_TYPE, -1);
    EXPECT_TRUE(s.engine.MACX);
    EXPECT_FALSE(s.session.QUITED);
    // The controller names are there from the start, for whoever shows one first.
    EXPECT_EQ(s.engine.CCCol[7], "Main Volume");
    EXPECT_EQ(s.engine.CCCol[127], "CC# 127");
    // Starting writes nothing.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(AppContextTest, StartUpRunsItsStepsInOrder)
{
    m_ctx.Open();
    const std::vector<std::string> expected = {"drag",       "library",    "phantom", "dumpqueue",
                                               "pictures",   "background", "loading"};
    EXPECT_EQ(m_parts.steps, expected);
    EXPECT_EQ(m_ctx.state().VX.ParV.size(), 301u);
}

TEST_F(AppContextTest, TheEditProgramIsTheLastFactoryRecord)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(resourcesIn(m_tmp).string())));
    writeFile(QString::fromStdString((resourcesIn(m_tmp) / "thevorta.dat").string()), factoryFile());
    m_ctx.Open();
    ASSERT_TRUE(m_ctx.state().editor.EVL_EDIT.Data);
    EXPECT_EQ(m_ctx.state().editor.EVL_EDIT.Name(), "Init Program");
}

TEST_F(AppContextTest, WithoutFactoryDataTheProgramStillStarts)
{
    m_ctx.Open();
    EXPECT_FALSE(m_ctx.state().editor.EVL_EDIT.Data);
    EXPECT_EQ(m_ctx.state().VX.ParV.size(), 301u);
}

TEST_F(AppContextTest, TheOscillatorTypeRangeFollowsTheModelReadFromTheSettings)
{
    const auto oscTypeMax = [&] { return m_ctx.state().VX.ParV[28].Max; };
    m_ctx.Open();   // no settings: ARC
    EXPECT_EQ(oscTypeMax(), 138);

    QTemporaryDir other;
    AppContext first(other.path() + "/Vortalux Editor");
    writeFile(other.path() + "/Vortalux Editor/qvzvxpro.ini", linesFile(49, {{34, "0"}}));
    first.Open();
    EXPECT_EQ(first.state().VX.ParV[28].Max, 127);
    EXPECT_EQ(first.state().VX.ParV[113].Max, 127);
}

TEST_F(AppContextTest, SettingsAreReadAtStartUp)
{
    writeFile(file("qvzvxpro.ini"), linesFile(49, {{29, "6"}, {32, "80"}, {34, "0"}}));
    writeFile(file("vxmidst.ini"), linesFile(10, {{3, "vortalux:kbd/knob"}, {6, "on"}}));
    writeFile(file("vxmidst_arc.ini"), linesFile(10, {{3, "the ARC file"}}));
    writeFile(file("tq48rf.ini"), linesFile(27, {{0, "colour"}, {6, "-1"}, {7, "2"}, {8, "1"}, {26, "5"}}));
    m_ctx.Open();
    const AppState& s = m_ctx.state();
    EXPECT_FALSE(s.synth.VX_ARC);
    EXPECT_TRUE(s.synth.VX_ORG);
    EXPECT_EQ(s.synth.MIDI_CH, 6);
    EXPECT_EQ(s.keys.MIDIVolume, 80);
    EXPECT_EQ(s.prefs.Pref_Control[0], -1);
    EXPECT_EQ(s.prefs.Pref_Control[1], 2);
    EXPECT_EQ(s.prefs.Pref_Control[2], 1);
    EXPECT_EQ(s.prefs.Pref_Control[20], 5);
    EXPECT_EQ(s.prefs.PrefColor[0], "colour");
    // The MIDI settings of the model the main settings selected.
    EXPECT_EQ(s.ports.MIDI_IN_STRING, "vortalux:kbd/knob");
    EXPECT_TRUE(s.ports.ClockOn);
}

TEST_F(AppContextTest, AChannelOutOfRangeNeverReachesTheState)
{
    writeFile(file("qvzvxpro.ini"), linesFile(49, {{29, "200"}, {32, "0"}, {2, "999"}}));
    m_ctx.Open();
    EXPECT_EQ(m_ctx.state().synth.MIDI_CH, 0);
    EXPECT_EQ(m_ctx.state().keys.MIDIVolume, 100);
    EXPECT_EQ(m_ctx.state().ports.MIDI_IN_NUMBER, 0);
    const auto header = SHEAD(m_ctx.state().synth.MIDI_CH);
    EXPECT_EQ(header[2], 0x30);   // channel 1, not a status byte
}

TEST_F(AppContextTest, AnOversizedSettingsFileChangesNothing)
{
    writeFile(file("qvzvxpro.ini"), linesFile(150, {{29, "9"}, {34, "0"}}));
    writeFile(file("tq48rf.ini"), linesFile(60, {{6, "-1"}}));
    writeFile(file("vxmidst_arc.ini"), linesFile(60, {{3, "name"}}));
    m_ctx.Open();
    EXPECT_EQ(m_ctx.state().synth.MIDI_CH, 0);
    EXPECT_TRUE(m_ctx.state().synth.VX_ARC);
    EXPECT_EQ(m_ctx.state().prefs.Pref_Control[0], 1);
    EXPECT_EQ(m_ctx.state().ports.MIDI_IN_STRING, "");
    // The main file's first 101 lines stay in the line buffer, unapplied.
    EXPECT_EQ(m_ctx.state().session.ssA[29], "9");
}

TEST_F(AppContextTest, ALongSettingsFileWithinTheWholeFileCapIsRead)
{
    // Line 8 of the MIDI settings file is read by nobody; a long one makes
    // the file larger than any settings file is written, but it is still one.
    writeFile(file("vxmidst.ini"), linesFile(10, {{3, "vortalux:kbd/knob"}, {8, std::string(2 * 1024 * 1024, 'x')}}));
    EXPECT_TRUE(m_ctx.ReadWrite_MIDI('R'));
    EXPECT_EQ(m_ctx.state().ports.MIDI_IN_STRING, "vortalux:kbd/knob");
}

TEST_F(AppContextTest, EachSettingsFileRoundTripsThroughTheFolder)
{
    AppState& s = m_ctx.state();
    s.session.ssA[0] = "line zero";
    s.session.ssA[1] = "line one";
    s.session.ssA[33] = "12";
    s.ports.MIDI_IN_NUMBER = 2;
    s.ports.MIDI_OUT_NUMBER = -1;
    s.ports.MIDI_KBD_NUMBER = 7;
    s.ports.MIDI_IN_STRING = "in port";
    s.ports.MIDI_KBD_STRING = "kbd port \xC3\xA9";
    s.ports.MIDI_OUT_STRING = "out port";
    s.ports.ClockOn = true;
    s.ports.RealTmCnt = false;
    s.ports.XP_ON = true;
    s.synth.MIDI_CH = 11;
    s.keys.MIDIVolume = 127;
    s.synth.VX_ARC = false;
    s.synth.VX_ORG = true;
    s.prefs.Pref_Control = {-1, 1, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, -21};
    s.prefs.PrefColor[5] = "kept";
    ASSERT_TRUE(m_ctx.ReadWrite_INI('W'));
    ASSERT_TRUE(m_ctx.ReadWrite_MIDI('W'));
    ASSERT_TRUE(m_ctx.ReadWrite_PREF('W'));
    EXPECT_TRUE(QFileInfo::exists(file("vxmidst.ini")));
    EXPECT_FALSE(QFileInfo::exists(file("vxmidst_arc.ini")));
    const AppState& written = s;

    AppContext fresh(folder());
    AppState& r = fresh.state();
    r.synth.VX_ARC = true;   // as start-up leaves it before the main settings are read
    r.synth.VX_ORG = false;
    ASSERT_TRUE(fresh.ReadWrite_INI('R'));
    ASSERT_TRUE(fresh.ReadWrite_MIDI('R'));   // the model read back selects the same file
    ASSERT_TRUE(fresh.ReadWrite_PREF('R'));
    EXPECT_EQ(r.session.ssA[0], written.session.ssA[0]);
    EXPECT_EQ(r.session.ssA[1], written.session.ssA[1]);
    EXPECT_EQ(r.session.ssA[33], "12");
    EXPECT_EQ(r.ports.MIDI_IN_NUMBER, written.ports.MIDI_IN_NUMBER);
    EXPECT_EQ(r.ports.MIDI_OUT_NUMBER, written.ports.MIDI_OUT_NUMBER);
    EXPECT_EQ(r.ports.MIDI_KBD_NUMBER, written.ports.MIDI_KBD_NUMBER);
    EXPECT_EQ(r.ports.MIDI_IN_STRING, written.ports.MIDI_IN_STRING);
    EXPECT_EQ(r.ports.MIDI_KBD_STRING, written.ports.MIDI_KBD_STRING);
    EXPECT_EQ(r.ports.MIDI_OUT_STRING, written.ports.MIDI_OUT_STRING);
    EXPECT_EQ(r.ports.ClockOn, written.ports.ClockOn);
    EXPECT_EQ(r.ports.RealTmCnt, written.ports.RealTmCnt);
    EXPECT_EQ(r.ports.XP_ON, written.ports.XP_ON);
    EXPECT_EQ(r.synth.MIDI_CH, written.synth.MIDI_CH);
    EXPECT_EQ(r.keys.MIDIVolume, written.keys.MIDIVolume);
    EXPECT_EQ(r.synth.VX_ARC, written.synth.VX_ARC);
    EXPECT_EQ(r.synth.VX_ORG, written.synth.VX_ORG);
    EXPECT_EQ(r.prefs.Pref_Control, written.prefs.Pref_Control);
    EXPECT_EQ(r.prefs.PrefColor, written.prefs.PrefColor);
    // Writing again gives the same bytes.
    const std::string ini = readFile(file("qvzvxpro.ini"));
    ASSERT_TRUE(m_ctx.ReadWrite_INI('W'));
    EXPECT_EQ(readFile(file("qvzvxpro.ini")), ini);
}

TEST_F(AppContextTest, MissingFilesChangeNothing)
{
    AppState& s = m_ctx.state();
    s.ports.MIDI_IN_NUMBER = 5;
    s.keys.MIDIVolume = 33;
    s.prefs.Pref_Control[1] = 2;
    s.synth.VX_ARC = true;
    s.synth.VX_ORG = false;
    EXPECT_FALSE(m_ctx.ReadWrite_INI('R'));
    EXPECT_FALSE(m_ctx.ReadWrite_MIDI('R'));
    EXPECT_FALSE(m_ctx.ReadWrite_PREF('R'));
    EXPECT_EQ(s.ports.MIDI_IN_NUMBER, 5);
    EXPECT_EQ(s.keys.MIDIVolume, 33);
    EXPECT_EQ(s.prefs.Pref_Control[1], 2);
    EXPECT_TRUE(s.synth.VX_ARC);
    // Every mode makes sure the folder is there.
    EXPECT_TRUE(QFileInfo(folder()).isDir());
}

TEST_F(AppContextTest, AnyOtherModeOnlyCreatesTheFolder)
{
    EXPECT_TRUE(m_ctx.ReadWrite_PREF('X'));
    EXPECT_TRUE(QFileInfo(folder()).isDir());
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(AppContextTest, TheMidiFileFollowsTheModelAtEachCall)
{
    m_ctx.state().ports.MIDI_IN_STRING = "arc ports";
    m_ctx.state().synth.VX_ARC = true;
    ASSERT_TRUE(m_ctx.ReadWrite_MIDI('W'));
    m_ctx.state().ports.MIDI_IN_STRING = "first model ports";
    m_ctx.state().synth.VX_ARC = false;
    ASSERT_TRUE(m_ctx.ReadWrite_MIDI('W'));
    EXPECT_EQ(readFile(file("vxmidst_arc.ini")).substr(6, 9), "arc ports");
    EXPECT_EQ(m_ctx.Data_File_Name(), "thevorta.dat");
    m_ctx.state().synth.VX_ARC = true;
    EXPECT_TRUE(m_ctx.ReadWrite_MIDI('R'));
    EXPECT_EQ(m_ctx.state().ports.MIDI_IN_STRING, "arc ports");
    EXPECT_EQ(m_ctx.Data_File_Name(), "thevorta_arc.dat");
}

TEST_F(AppContextTest, AWriteWithNoFileReadKeepsLinesZeroAndOneEmpty)
{
    m_ctx.Open();
    ASSERT_TRUE(m_ctx.ReadWrite_INI('W'));
    const std::string text = readFile(file("qvzvxpro.ini"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 49);
    EXPECT_EQ(text.substr(0, 2), "\n\n");
}

TEST_F(AppContextTest, QuitAsksOnceAndSavesInOrder)
{
    m_ctx.Open();
    fillBank(m_ctx.state());
    m_parts.steps.clear();
    m_question.yesNoAnswers = {true};
    EXPECT_FALSE(m_ctx.QuitApp());
    ASSERT_EQ(m_question.yesNoAsked, std::vector<std::string>{"Are you sure you want to exit?"});
    EXPECT_TRUE(m_ctx.state().session.QUITED);
    // MIDI settings, then the bank mirror, then the library; the main
    // settings after the library and before the phantom banks.
    EXPECT_TRUE(m_parts.midiFileExistedAtLibrarySave);
    EXPECT_TRUE(m_parts.dataFileExistedAtLibrarySave);
    const std::vector<std::string> expected = {"library", "phantom-after-ini"};
    EXPECT_EQ(m_parts.steps, expected);
    EXPECT_TRUE(QFileInfo::exists(file("qvzvxpro.ini")));
    EXPECT_TRUE(QFileInfo::exists(file("vxmidst_arc.ini")));
    EXPECT_EQ(QFileInfo(file("thevorta_arc.dat")).size(), 94852);
    EXPECT_NE(readFile(file("thevorta_arc.dat")).find("Slot 299"), std::string::npos);
    // Preferences are not written at quit.
    EXPECT_FALSE(QFileInfo::exists(file("tq48rf.ini")));
    EXPECT_TRUE(m_reporter.paths.empty());

    // The second close request passes without a question and saves nothing again.
    m_parts.steps.clear();
    EXPECT_FALSE(m_ctx.QuitApp());
    EXPECT_EQ(m_question.yesNoAsked.size(), 1u);
    EXPECT_TRUE(m_parts.steps.empty());
}

TEST_F(AppContextTest, ABankMirrorNeverLoadedDoesNotReplaceTheDataFile)
{
    writeFile(file("thevorta_arc.dat"), "the user's programs");
    m_ctx.Open();
    m_question.yesNoAnswers = {true};
    EXPECT_FALSE(m_ctx.QuitApp());
    EXPECT_EQ(readFile(file("thevorta_arc.dat")), "the user's programs");
    EXPECT_FALSE(m_ctx.PreSave_App());
    // One slot missing is enough to hold the file back.
    fillBank(m_ctx.state());
    m_ctx.state().bank.EVL_PROG[150].Data.reset();
    EXPECT_FALSE(m_ctx.PreSave_App());
    EXPECT_EQ(readFile(file("thevorta_arc.dat")), "the user's programs");
    fillBank(m_ctx.state());
    EXPECT_TRUE(m_ctx.PreSave_App());
}

TEST_F(AppContextTest, AnsweringNoKeepsRunningAndDropsNoRequest)
{
    m_ctx.Open();
    m_parts.steps.clear();
    m_question.yesNoAnswers = {false};
    EXPECT_TRUE(m_ctx.QuitApp());
    EXPECT_FALSE(m_ctx.state().session.QUITED);
    EXPECT_FALSE(m_ctx.state().engine.MIDI_DIS);
    EXPECT_TRUE(m_parts.steps.empty());
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
    // Asked again next time.
    m_question.yesNoAnswers = {true};
    EXPECT_FALSE(m_ctx.QuitApp());
    EXPECT_EQ(m_question.yesNoAsked.size(), 2u);
    EXPECT_TRUE(m_ctx.state().session.QUITED);
}

TEST_F(AppContextTest, WithoutAQuestionTheCloseIsCancelled)
{
    m_ctx.setQuitQuestion(nullptr);
    EXPECT_TRUE(m_ctx.QuitApp());
    EXPECT_FALSE(m_ctx.state().session.QUITED);
}

TEST_F(AppContextTest, EverySaveStepRunsWhenEarlierOnesFail)
{
    m_ctx.Open();
    fillBank(m_ctx.state());
    m_parts.steps.clear();
    // The MIDI settings file and the data file cannot be written (a folder
    // stands in their place) and the library save throws.
    ASSERT_TRUE(QDir().mkpath(file("vxmidst_arc.ini")));
    ASSERT_TRUE(QDir().mkpath(file("thevorta_arc.dat")));
    m_parts.throwOnLibrary = true;
    m_question.yesNoAnswers = {true};
    EXPECT_FALSE(m_ctx.QuitApp());
    const std::vector<std::string> expected = {"library", "phantom-after-ini"};
    EXPECT_EQ(m_parts.steps, expected);
    EXPECT_TRUE(QFileInfo(file("qvzvxpro.ini")).isFile());
    EXPECT_EQ(m_reporter.paths, (std::vector<std::string>{file("vxmidst_arc.ini").toStdString(),
                                                         file("thevorta_arc.dat").toStdString()}));
}

TEST_F(AppContextTest, QuitWritesUnderTheModelSelectedAtQuitTime)
{
    m_ctx.Open();   // ARC from the start
    m_ctx.state().synth.VX_ARC = false;
    m_ctx.state().synth.VX_ORG = true;
    m_question.yesNoAnswers = {true};
    m_ctx.QuitApp();
    EXPECT_TRUE(QFileInfo::exists(file("vxmidst.ini")));
    EXPECT_FALSE(QFileInfo::exists(file("vxmidst_arc.ini")));
    const std::string ini = readFile(file("qvzvxpro.ini"));
    ASSERT_GE(ini.size(), 16u);
    EXPECT_EQ(ini.substr(ini.size() - 16, 2), "0\n");   // line 34, then 14 empty lines
}

TEST_F(AppContextMidiTest, TheMidiEngineReconnectsThePortsSavedForTheModel)
{
    writeFile(file("vxmidst_arc.ini"), linesFile(10, {{3, "Vortalux:KBD/KNOB"}, {4, "Keys:Port 1"},
                                                      {5, "Vortalux:SOUND"}}));
    m_ctx.Open();
    const AppState& s = m_ctx.state();
    ASSERT_TRUE(m_midi.hasClient());
    EXPECT_EQ(s.ports.MIDI_IN_NUMBER, 1);
    EXPECT_EQ(s.ports.MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(s.ports.MIDI_OUT_NUMBER, 0);
}

TEST_F(AppContextMidiTest, QuitWritesTheMidiSettingsAndClosesMidiBeforeTheSaves)
{
    m_ctx.Open();
    ASSERT_TRUE(m_midi.hasClient());
    m_ctx.state().ports.MIDI_IN_STRING = "chosen this run";
    bool clientOpenAtBankSave = true;
    struct Parts final : AppParts {
        AppContext* ctx = nullptr;
        VirtualMidiService* midi = nullptr;
        bool* clientOpen = nullptr;
        bool* midiFile = nullptr;
        bool PreSave_Lib() override
        {
            *clientOpen = midi->hasClient();
            *midiFile = QFileInfo::exists(ctx->store().filePath(ctx->FILE_Name_MIDI()));
            return true;
        }
    } parts;
    bool midiFileAtBankSave = false;
    parts.ctx = &m_ctx;
    parts.midi = &m_midi;
    parts.clientOpen = &clientOpenAtBankSave;
    parts.midiFile = &midiFileAtBankSave;
    m_ctx.setParts(&parts);
    m_question.yesNoAnswers = {true};
    EXPECT_FALSE(m_ctx.QuitApp());
    EXPECT_FALSE(clientOpenAtBankSave);
    EXPECT_TRUE(midiFileAtBankSave);
    EXPECT_NE(readFile(file("vxmidst_arc.ini")).find("chosen this run"), std::string::npos);
    m_ctx.setParts(nullptr);
}

TEST_F(AppContextMidiTest, WithNoMidiServiceAvailableTheSettingsAreStillKept)
{
    m_midi.setServiceAvailable(false);
    writeFile(file("vxmidst_arc.ini"), linesFile(10, {{3, "saved name"}}));
    m_ctx.Open();
    EXPECT_FALSE(m_midi.hasClient());
    EXPECT_EQ(m_ctx.state().ports.MIDI_IN_STRING, "saved name");
    m_question.yesNoAnswers = {true};
    EXPECT_FALSE(m_ctx.QuitApp());
    EXPECT_NE(readFile(file("vxmidst_arc.ini")).find("saved name"), std::string::npos);
    EXPECT_TRUE(QFileInfo::exists(file("qvzvxpro.ini")));
}

} // namespace
} // namespace vx
