// Programs the lists hold and the synthesizer lacks stay guarded until a
// write of them is acknowledged: across a quit and the next start (which
// names them), after a transmit window closed before its run ended (which
// names what it did not write), after an off-line write, each model for its
// own bank; and an acknowledgement ends only the guard of the write it
// confirms. A guarded program picked in a list stays as the lists hold it,
// in the lists and the editor, though the synthesizer answers with its own.

#include "support/BankDesk.h"

#include "app/AppContext.h"
#include "files/PstLoader.h"
#include "files/ProgramFiles.h"
#include "files/TaggedData.h"
#include "files/UnsentFile.h"
#include "midi/TransmitWindow.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"
#include "phantom/PhantomWindow.h"
#include "program/ModelHold.h"
#include "state/IniFiles.h"
#include "support/ProgramRuns.h"
#include "support/SaveKill.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vx::lastingguards {
namespace {

using Declaration_Module::FormatPrg;

// Whether a message names program n (from 0) as the queue names programs:
// on a line "NNN NAME" of its own, between a line and the one after "... K
// more, up to", or in a range of "... K more: 101-150, 201".
bool namesProgram(const std::string& message, int n)
{
    auto numberAt = [](const std::string& text, std::size_t at) {
        if (text.size() < at + 3 || !std::all_of(text.begin() + std::ptrdiff_t(at), text.begin() + std::ptrdiff_t(at + 3),
                                                 [](char c) { return c >= '0' && c <= '9'; }))
            return -1;
        return std::stoi(text.substr(at, 3)) - 1;
    };
    std::istringstream lines(message);
    std::string line;
    int previous = -1;
    bool upTo = false;
    while (std::getline(lines, line)) {
        if (const int k = numberAt(line, 0); k >= 0 && line.size() > 3 && line[3] == ' ') {
            if (k == n || (upTo && n > previous && n < k))
                return true;
            upTo = false;
            previous = k;
        } else if (line.rfind("... ", 0) == 0 && line.find(" more, up to") != std::string::npos) {
            upTo = true;
        } else if (const std::size_t colon = line.rfind("... ", 0) == 0 ? line.find(" more: ") : std::string::npos;
                   colon != std::string::npos) {
            for (std::size_t at = colon + 7; at < line.size(); at = line.find(", ", at) + 2) {
                const int first = numberAt(line, at);
                const int last = line.size() >= at + 7 && line[at + 3] == '-' ? numberAt(line, at + 4) : first;
                if (first >= 0 && n >= first && n <= last)
                    return true;
                if (line.find(", ", at) == std::string::npos)
                    break;
            }
        }
    }
    return false;
}

// The desk, started again over the same settings folder when the test says so.
struct Guarded : sim::BankDesk {
    using BankDesk::BankDesk;

    // A click on the row of program n, its answer let in. When n is current
    // already (a click would ask for nothing), another row is clicked first.
    void pick(int n)
    {
        if (state().editor.CUR_PRG == n)
            clickProgram(n == 0 ? 1 : 0);
        const int asked = synth().counters.programRequests;
        clickProgram(n);
        EXPECT_GT(synth().counters.programRequests, asked) << "the click on " << FormatPrg(n) << " asked for it";
    }
    // Rows first..first+count-1 copied and pasted at `at`; what the paste writes.
    std::vector<Block> paste(int first, int count, int at)
    {
        copy(first, first + count - 1);
        const std::vector<Block> pasted = mirrors(first, first + count - 1);
        pasteAt(at);
        return pasted;
    }
    // The program started again over the same settings folder, finding the
    // synthesizer; the messages of the start since `told`.
    void startAgain()
    {
        rig.app.reset();
        synth().options = SimSynth::Options{};
        synth().releaseAcknowledgements();
        if (!synth().isPluggedIn())
            synth().plugIn();
        rig.settle();
        told = boxes().messages.size();
        rig.app = rig.outside.makeApp();
        ASSERT_TRUE(wiringtest::openAndFindSynth(*rig.app));
        rig.app->context().engine().transmitQueue().setGraceMs(sim::kAcknowledgementGraceForTests);
        rig.editor().show();
        rig.settle();
        closeIntro();
    }
    std::vector<std::string> messagesSince(std::size_t from)
    {
        return {boxes().messages.begin() + static_cast<std::ptrdiff_t>(std::min(from, boxes().messages.size())),
                boxes().messages.end()};
    }
    // WRITE as `typed` to slot n, the dump lost on its way: the deadline
    // passes and the user is told. What the lists then hold at n.
    Block writeLost(const QString& typed, int n)
    {
        queue().setGraceMs(200);
        synth().options.loseDump = synth().programDumpsSent() + 1;
        const std::size_t before = boxes().messages.size();
        const Block written = writeProgramAs(typed, n);
        EXPECT_TRUE(sim::processUntil([&] { return boxes().messages.size() > before; }));
        rig.settle();
        queue().setGraceMs(sim::kAcknowledgementGraceForTests);
        return written;
    }
    QString marksFile(bool arc) { return rig.outside.settingsFile(App_Module::Unsent_File_Name(arc)); }
    // The programs the marks file on disk names; none when it is missing or refused.
    std::vector<std::int64_t> marksOnDisk(bool arc = true)
    {
        return QXR_FileL_Module::parseUnsentPrograms(sim::fileBytes(marksFile(arc))).value_or(std::vector<std::int64_t>{});
    }
    bool markedOnDisk(int n, bool arc = true)
    {
        const auto marks = marksOnDisk(arc);
        return std::find(marks.begin(), marks.end(), n) != marks.end();
    }
    Block bankFileAt(std::size_t n)
    {
        const Block bytes = sim::fileBytes(rig.outside.settingsFile(App_Module::Data_File_Name(state().synth.VX_ARC)));
        const auto programs = QXR_FileL_Module::readAllDataFile(bytes);
        return programs && programs->size() == 300 ? (*programs)[n] : Block{};
    }

    std::size_t told = 0;
};

// ---- Guards that last across a quit and a start -------------------------------

struct LeftUnsent {
    const char* name;
    // Leaves program `slot` (0-299) held by the lists and not by the
    // synthesizer, then quits; what the lists hold there.
    std::function<Block(Guarded&, int slot)> leave;
    int slot;
};

void PrintTo(const LeftUnsent& l, std::ostream* os)
{
    *os << l.name;
}

struct AGuardLasts : ::testing::TestWithParam<LeftUnsent> {};

TEST_P(AGuardLasts, TheNextStartNamesItAndAPickKeepsIt)
{
    Guarded g;
    ASSERT_TRUE(g.rig.online);
    const auto slot = static_cast<std::size_t>(GetParam().slot);
    const Block users = GetParam().leave(g, GetParam().slot);
    ASSERT_FALSE(users.empty());
    g.ended();
    ASSERT_NE(g.synth().programs[slot].GetData(), users) << "the synthesizer lacks it";
    ASSERT_EQ(g.bankFileAt(slot), users);

    g.startAgain();
    ASSERT_EQ(g.mirror(slot), users);
    const auto atStart = g.messagesSince(g.told);
    ASSERT_EQ(atStart.size(), 1u) << "one message names what the synthesizer lacks";
    EXPECT_TRUE(namesProgram(atStart[0], GetParam().slot)) << atStart[0];
    EXPECT_NE(atStart[0].find("TRANSMIT"), std::string::npos) << atStart[0];

    // The synthesizer answers the click with its own old program.
    g.pick(GetParam().slot);
    EXPECT_EQ(g.mirror(slot), users) << "the lists keep the user's program";
    EXPECT_EQ(g.state().editor.CUR_PRG, static_cast<std::int64_t>(slot));
    EXPECT_EQ(g.state().editor.EVL_EDIT.GetData(), users) << "the editor shows the lists' program";

    // Kept at the next quit too.
    g.quitAnswering(true);
    g.ended();
    EXPECT_EQ(g.bankFileAt(slot), users);
}

INSTANTIATE_TEST_SUITE_P(
    Quits, AGuardLasts,
    ::testing::Values(
        // Write Program "MINE102" to 102, its dump lost: the user is told, then quits.
        LeftUnsent{"WriteProgramNotConfirmed",
                   [](Guarded& g, int slot) {
                       g.queue().setGraceMs(200);
                       g.synth().options.loseDump = g.synth().programDumpsSent() + 1;
                       const Block written = g.writeProgramAs(QStringLiteral("MINE102"), slot);
                       EXPECT_TRUE(sim::processUntil([&] { return !g.boxes().messages.empty(); }));
                       g.rig.settle();
                       EXPECT_EQ(g.boxes().messages.size(), 1u);
                       EXPECT_NE(g.boxes().messages.back().find("The bank list keeps it"), std::string::npos);
                       EXPECT_EQ(g.name(slot), "MINE102");
                       g.quitAnswering(true);
                       return written;
                   },
                   101},
        // 001-040 pasted at 201, the quit answered "quit now" while 201 waits.
        LeftUnsent{"QuitNow",
                   [](Guarded& g, int slot) {
                       g.synth().options.holdAcknowledgements = true;
                       const auto pasted = g.paste(0, 40, 200);
                       g.quitAnswering(true, MessageBoxes::kNo);
                       EXPECT_EQ(g.boxes().yesNoCancelAsked.size(), 1u);
                       return pasted[static_cast<std::size_t>(slot - 200)];
                   },
                   229},
        // The same ended by SIGTERM.
        LeftUnsent{"SignalQuit",
                   [](Guarded& g, int slot) {
                       g.synth().options.holdAcknowledgements = true;
                       const auto pasted = g.paste(0, 40, 200);
                       // The program's own handler takes it.
                       ::testing::internal::CaptureStderr();
                       std::raise(SIGTERM);
                       sim::processUntil([&] { return g.quit(); });
                       ::testing::internal::GetCapturedStderr();
                       return pasted[static_cast<std::size_t>(slot - 200)];
                   },
                   229},
        // 011-013 pasted at 151 while the synthesizer is unplugged; plugged
        // in again, the user quits.
        LeftUnsent{"OffLinePaste",
                   [](Guarded& g, int slot) {
                       g.unplug();
                       const auto pasted = g.paste(10, 3, 150);
                       g.plugIn();
                       g.quitAnswering(true);
                       return pasted[static_cast<std::size_t>(slot - 150)];
                   },
                   151}),
    [](const ::testing::TestParamInfo<LeftUnsent>& info) { return std::string(info.param.name); });

// ---- A transmit window closed before its run ended ----------------------------

struct WindowSend {
    const char* name;
    // Opens the transmit window for 100 programs at 101-200 from a source
    // of the user's: the Bank Loader's "Load to: 101 - 200", or a phantom
    // bank's Send to Bank.
    std::function<void(Guarded&)> open;
};

void PrintTo(const WindowSend& w, std::ostream* os)
{
    *os << w.name;
}

std::vector<VX_Program> hundredPrograms(int seed)
{
    std::vector<VX_Program> programs(100);
    for (std::size_t k = 0; k < programs.size(); ++k)
        programs[k].SetData(SimSynth::makeRecord(seed + static_cast<int>(k)));
    return programs;
}

struct ATransmitWindowClosedMidRun : ::testing::TestWithParam<WindowSend> {
    static sim::WindowRig::Options options()
    {
        sim::WindowRig::Options o;
        o.ownBankLoader = true;
        return o;
    }
    Guarded g{options()};
};

TEST_P(ATransmitWindowClosedMidRun, NamesWhatItDidNotWriteAndThoseStayGuarded)
{
    ASSERT_TRUE(g.rig.online);
    g.synth().options.holdAcknowledgements = true;
    GetParam().open(g);
    QPointer<M_TRN> window = sim::WindowRig::openWindow<M_TRN>();
    ASSERT_NE(window, nullptr);
    window->StartCom->click();
    g.rig.settle();
    std::vector<Block> loaded;
    for (std::size_t n = 100; n < 200; ++n)
        loaded.push_back(g.mirror(n));
    ASSERT_NE(loaded[50], g.synth().programs[150].GetData());

    // Ten acknowledgements, then the user closes the window: the eleventh
    // dump waits for its acknowledgement, the rest was never sent.
    g.acknowledge(10);
    const std::size_t before = g.boxes().messages.size();
    window->PushButton1->click();
    g.rig.settle();
    const auto told = g.messagesSince(before);
    ASSERT_EQ(told.size(), 1u) << "the closing names what the window did not write";
    EXPECT_NE(told[0].find("The transmit window was closed before these programs were written"), std::string::npos)
        << told[0];
    EXPECT_NE(told[0].find("\n" + g.named(110)), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("up to\n" + g.named(199)), std::string::npos) << told[0];
    EXPECT_EQ(told[0].find("\n" + g.named(109)), std::string::npos) << "confirmed: " << told[0];
    for (std::size_t k = 0; k < 100; ++k)
        ASSERT_EQ(g.mirror(100 + k), loaded[k]) << "the lists keep " << FormatPrg(static_cast<std::int64_t>(100 + k));

    // The synthesizer answers a click on 151 with its old program.
    g.letAcknowledgementsGo();
    g.rig.settle();
    ASSERT_FALSE(g.queue().isWriting());
    g.pick(150);
    EXPECT_EQ(g.mirror(150), loaded[50]);
    EXPECT_EQ(g.state().editor.EVL_EDIT.GetData(), loaded[50]);
    EXPECT_NE(g.synth().programs[150].GetData(), loaded[50]);

    // Kept across a quit; the next start names them.
    g.quitAnswering(true);
    g.ended();
    g.startAgain();
    const auto atStart = g.messagesSince(g.told);
    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_TRUE(namesProgram(atStart[0], 150)) << atStart[0];
    g.pick(150);
    EXPECT_EQ(g.mirror(150), loaded[50]);
}

INSTANTIATE_TEST_SUITE_P(
    Sends, ATransmitWindowClosedMidRun,
    ::testing::Values(
        WindowSend{"BankLoaderLoadTo101",
                   [](Guarded& g) {
                       const auto programs = hundredPrograms(6100);
                       const QString file = g.rig.outside.tmp.path() + QStringLiteral("/hundred.vxubn");
                       ASSERT_TRUE(sim::writeFileBytes(file, QXR_FileL_Module::File_Collect_Programs(programs, 0, 99)));
                       g.rig.outside.dialogs.answerWith(file);
                       ASSERT_TRUE(g.rig.choose("FileLoadUserBank201300"));
                       PstLoader* loader = sim::WindowRig::openWindow<PstLoader>();
                       ASSERT_NE(loader, nullptr);
                       loader->PushA[1]->click();
                       g.rig.settle();
                   }},
        WindowSend{"PhantomSendToBank",
                   [](Guarded& g) {
                       PhantomClass& store = g.state().lists.PhC;
                       Block bank;
                       for (const VX_Program& p : hundredPrograms(6300))
                           bank.insert(bank.end(), p.Data->begin(), p.Data->end());
                       ASSERT_TRUE(store.add_Bank(bank, "HUNDRED", false));
                       ASSERT_TRUE(g.rig.choose("FilePhantomBanks"));
                       PhanSnd* phantom = sim::WindowRig::openWindow<PhanSnd>();
                       ASSERT_NE(phantom, nullptr);
                       phantom->PCON->Combo_Bank->rows().selectRow(store.uCount);
                       store.Select_Bank();
                       ASSERT_TRUE(phantom->menus()->choose("DumptoUserBank1"));
                       g.rig.settle();
                   }}),
    [](const ::testing::TestParamInfo<WindowSend>& info) { return std::string(info.param.name); });

// ---- An acknowledgement ends only the guard of the write it confirms ---------

struct OffLineRewrite {
    const char* name;
    // Writes 114-115 again while the synthesizer is unplugged; what 115 holds.
    std::function<Block(Guarded&)> write;
};

void PrintTo(const OffLineRewrite& w, std::ostream* os)
{
    *os << w.name;
}

struct ALateAcknowledgement : ::testing::TestWithParam<OffLineRewrite> {};

TEST_P(ALateAcknowledgement, EndsNotTheGuardOfALaterOffLineWrite)
{
    Guarded g;
    ASSERT_TRUE(g.rig.online);
    g.synth().options.holdAcknowledgements = true;
    const Block written = g.writeProgramAs(QStringLiteral("WRITTEN"), 114);
    ASSERT_TRUE(sim::processUntil([&] { return g.synth().heldAcknowledgements() == 1; }));
    ASSERT_EQ(g.synth().programs[114].GetData(), written);

    g.unplug();
    const Block offLine = GetParam().write(g);
    ASSERT_NE(offLine, written);
    ASSERT_EQ(g.mirror(114), offLine);
    g.plugIn();
    // The acknowledgement of the write comes now.
    g.letAcknowledgementsGo();
    g.rig.settle();
    ASSERT_FALSE(g.queue().isWriting());

    g.pick(114);
    EXPECT_EQ(g.mirror(114), offLine) << "the lists keep the off-line write";
    EXPECT_EQ(g.state().editor.EVL_EDIT.GetData(), offLine);
    EXPECT_EQ(g.synth().programs[114].GetData(), written);
}

INSTANTIATE_TEST_SUITE_P(
    OffLine, ALateAcknowledgement,
    ::testing::Values(OffLineRewrite{"PasteOverIt",
                                     [](Guarded& g) {
                                         const auto pasted = g.paste(20, 2, 113);
                                         return pasted[1];
                                     }},
                      OffLineRewrite{"InitialiseIt",
                                     [](Guarded& g) {
                                         g.pressRow(113);
                                         g.pressRow(114, Qt::LeftButton, Qt::ShiftModifier);
                                         g.listMenu(113, BankListPlans::kInitialize);
                                         return g.mirror(114);
                                     }}),
    [](const ::testing::TestParamInfo<OffLineRewrite>& info) { return std::string(info.param.name); });

// ---- Each model keeps its own guards ------------------------------------------

TEST(ModelGuards, EachBankKeepsItsOwnAcrossASwitchAQuitAndAStart)
{
    Guarded g;
    ASSERT_TRUE(g.rig.online);
    ASSERT_TRUE(g.state().synth.VX_ARC);
    // In the ARC's bank, 102 written and not confirmed.
    g.queue().setGraceMs(200);
    g.synth().options.loseDump = g.synth().programDumpsSent() + 1;
    const Block mine = g.writeProgramAs(QStringLiteral("MINE102"), 101);
    ASSERT_TRUE(sim::processUntil([&] { return !g.boxes().messages.empty(); }));
    g.rig.settle();
    g.queue().setGraceMs(sim::kAcknowledgementGraceForTests);

    // The Vortalux's bank guards nothing: its 102 takes the synthesizer's
    // (a program the Vortalux's lists do not hold).
    g.rig.editor().chooseModel(false);
    g.rig.settle();
    ASSERT_FALSE(g.state().synth.VX_ARC);
    g.synth().programs[101].SetData(SimSynth::makeRecord(7702));
    const Block synths = heldToModel(g.synth().programs[101], false).GetData();
    ASSERT_NE(g.mirror(101), synths);
    g.pick(101);
    EXPECT_EQ(heldToModel(g.state().bank.EVL_PROG[101], false).GetData(), synths)
        << "the Vortalux's 102 is not guarded by the ARC's write";

    // Quit in the Vortalux; started again, then the ARC selected: its 102 is kept.
    g.quitAnswering(true);
    g.ended();
    g.startAgain();
    EXPECT_TRUE(g.messagesSince(g.told).empty()) << "the Vortalux's bank lacks nothing";
    g.rig.editor().chooseModel(true);
    g.rig.settle();
    ASSERT_EQ(g.mirror(101), mine);
    g.pick(101);
    EXPECT_EQ(g.mirror(101), mine);
    EXPECT_EQ(g.state().editor.EVL_EDIT.GetData(), mine);
}

// ---- What is kept beside the bank ---------------------------------------------

struct KeptFile {
    const char* name;
    const char* bytes;
};

void PrintTo(const KeptFile& k, std::ostream* os)
{
    *os << k.name;
}

struct ARefusedUnsentFile : ::testing::TestWithParam<KeptFile> {};

TEST_P(ARefusedUnsentFile, GuardsNothingKeepsTheFileAsideAndLoadsTheBank)
{
    // A first run leaves 102 guarded in the ARC's bank.
    Guarded g;
    ASSERT_TRUE(g.rig.online);
    g.queue().setGraceMs(200);
    g.synth().options.loseDump = g.synth().programDumpsSent() + 1;
    const Block mine = g.writeProgramAs(QStringLiteral("MINE102"), 101);
    ASSERT_TRUE(sim::processUntil([&] { return !g.boxes().messages.empty(); }));
    g.quitAnswering(true);
    g.ended();
    const QString unsent = g.rig.outside.settingsFile(App_Module::Unsent_File_Name(true));
    ASSERT_EQ(sim::fileBytes(unsent), (Block{'1', '0', '2', '\n'}));

    // The file spoilt between the runs.
    const std::string spoilt = GetParam().bytes;
    ASSERT_TRUE(sim::writeFileBytes(unsent, Block(spoilt.begin(), spoilt.end())));
    g.startAgain();
    ASSERT_EQ(g.mirror(101), mine) << "the bank is loaded all the same";
    const auto atStart = g.messagesSince(g.told);
    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_NE(atStart[0].find("could not be loaded"), std::string::npos) << atStart[0];
    EXPECT_NE(atStart[0].find("vxunsent_arc.ini.unreadable"), std::string::npos) << atStart[0];
    EXPECT_EQ(sim::fileBytes(unsent + QStringLiteral(".unreadable")), Block(spoilt.begin(), spoilt.end()))
        << "the file is kept as it was";
    // Nothing guards 102 now: the click takes the synthesizer's.
    g.pick(101);
    EXPECT_EQ(g.mirror(101), g.synth().programs[101].GetData());
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, ARefusedUnsentFile,
    ::testing::Values(KeptFile{"CutInsideANumber", "10"}, KeptFile{"Garbage", "102\nthe synthesizer\n"},
                      KeptFile{"OutOfRange", "301\n"}),
    [](const ::testing::TestParamInfo<KeptFile>& info) { return std::string(info.param.name); });

// ---- The marks on disk are true whatever stops the program ------------------

bool anyNames(const std::vector<std::string>& messages, int n)
{
    return std::any_of(messages.begin(), messages.end(), [n](const std::string& m) { return namesProgram(m, n); });
}

// A step of the quit's saves of the bank file and of its marks file.
struct KillPoint {
    const char* name;
    bool bankFile; // the bank file's save, else the marks file's
    SaveStep step;
};

void PrintTo(const KillPoint& k, std::ostream* os)
{
    *os << k.name;
}

struct AKillDuringTheQuit : ::testing::TestWithParam<KillPoint> {};

TEST_P(AKillDuringTheQuit, LeavesEveryProgramOfTheBankFileTheSynthesizerLacksMarked)
{
    Guarded g;
    ASSERT_TRUE(g.rig.online);
    const Block mine = g.writeLost(QStringLiteral("MINE102"), 101);
    ASSERT_NE(g.synth().programs[101].GetData(), mine);
    const std::string file(GetParam().bankFile ? App_Module::Data_File_Name(true) : App_Module::Unsent_File_Name(true));
    {
        sim::KillAtSave kill(file, GetParam().step);
        g.quitAnswering(true);
        ASSERT_TRUE(kill.killed()) << "the quit saves " << file;
        g.rig.app.reset();
    }

    g.startAgain();
    const auto atStart = g.messagesSince(g.told);
    if (g.bankFileAt(101) == mine) {
        // The bank file holds the program the synthesizer lacks: it is
        // marked, and a click keeps it.
        ASSERT_EQ(g.mirror(101), mine);
        EXPECT_TRUE(anyNames(atStart, 101)) << "the start names it";
        g.pick(101);
        EXPECT_EQ(g.mirror(101), mine);
        EXPECT_EQ(g.state().editor.EVL_EDIT.GetData(), mine);
    } else {
        // Killed before the bank file held it: the lists hold what the
        // synthesizer does, and nothing on disk is lost.
        g.pick(101);
        EXPECT_EQ(g.mirror(101), g.synth().programs[101].GetData());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, AKillDuringTheQuit,
    ::testing::Values(KillPoint{"MarksBegin", false, SaveStep::Begin},
                      KillPoint{"MarksWritten", false, SaveStep::Written},
                      KillPoint{"MarksRenamed", false, SaveStep::Renamed},
                      KillPoint{"BankBegin", true, SaveStep::Begin},
                      KillPoint{"BankWritten", true, SaveStep::Written},
                      KillPoint{"BankRenamed", true, SaveStep::Renamed}),
    [](const ::testing::TestParamInfo<KillPoint>& info) { return std::string(info.param.name); });

TEST(MarksOnDisk, AKillAfterAConfirmedRewriteLeavesNoMarkOverIt)
{
    // A first run quits with "MINE102" at 102 unconfirmed.
    Guarded g;
    ASSERT_TRUE(g.rig.online);
    const Block mine = g.writeLost(QStringLiteral("MINE102"), 101);
    g.quitAnswering(true);
    g.ended();
    g.startAgain();
    ASSERT_TRUE(anyNames(g.messagesSince(g.told), 101));

    // Written again as "NEW102" and confirmed; then the program is killed.
    const Block newer = g.writeProgramAs(QStringLiteral("NEW102"), 101);
    ASSERT_TRUE(sim::processUntil([&] { return !g.queue().isWriting(); }));
    ASSERT_EQ(g.synth().programs[101].GetData(), newer);
    ASSERT_TRUE(sim::processUntil([&] { return !g.markedOnDisk(101); })) << "the marks on disk follow the write";
    g.startAgain();

    EXPECT_FALSE(anyNames(g.messagesSince(g.told), 101)) << "nothing tells the user to send the older program";
    ASSERT_EQ(g.mirror(101), mine) << "the bank file of the last quit";
    g.pick(101);
    EXPECT_EQ(g.mirror(101), newer) << "a click takes the synthesizer's newer program";
    EXPECT_EQ(g.state().editor.EVL_EDIT.GetData(), newer);
}

struct UnsavableMarks {
    const char* name;
    // The marks file made read-only is the Vortalux's, whose program 007 the
    // user writes and then leaves for the ARC; else the ARC's, whose 102
    // the user writes.
    bool otherModel;
    const char* line;  // how the quit's message names the program
};

void PrintTo(const UnsavableMarks& u, std::ostream* os)
{
    *os << u.name;
}

struct AMarksFileThatCannotBeSaved : ::testing::TestWithParam<UnsavableMarks> {};

TEST_P(AMarksFileThatCannotBeSaved, NamesAtTheQuitTheProgramsThatLoseTheirProtection)
{
    const UnsavableMarks& c = GetParam();
    const int slot = c.otherModel ? 6 : 101;
    // The user made the marks file read-only before the start.
    sim::WindowRig::Options options;
    options.beforeStart = [&](wiringtest::Outside& outside) {
        const QString file = outside.settingsFile(App_Module::Unsent_File_Name(!c.otherModel));
        ASSERT_TRUE(QDir().mkpath(outside.settingsFolder()));
        ASSERT_TRUE(sim::writeFileBytes(file, Block{}));
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    };
    Guarded g{options};
    ASSERT_TRUE(g.rig.online);
    if (c.otherModel) {
        g.rig.editor().chooseModel(false);
        g.rig.settle();
    }
    const Block mine = g.writeLost(QStringLiteral("MINE") + QString::fromStdString(FormatPrg(slot)), slot);
    if (c.otherModel) {
        g.rig.editor().chooseModel(true);
        g.rig.settle();
    }
    const auto& failures = g.rig.outside.failures;
    const std::size_t before = failures.paths.size();
    g.quitAnswering(true);
    g.ended();

    if (!c.otherModel) {
        ASSERT_EQ(g.bankFileAt(static_cast<std::size_t>(slot)), mine) << "the bank is saved";
    }
    const std::string path = g.marksFile(!c.otherModel).toStdString();
    const std::vector<std::string> paths(failures.paths.begin() + std::ptrdiff_t(before), failures.paths.end());
    ASSERT_EQ(std::count(paths.begin(), paths.end(), path), 1) << "told once";
    const std::string& cost =
        failures.costs[before + std::size_t(std::find(paths.begin(), paths.end(), path) - paths.begin())];
    EXPECT_TRUE(namesProgram(cost, slot)) << cost;
    EXPECT_NE(cost.find(std::string("\n") + c.line + "\n"), std::string::npos) << cost;
    EXPECT_NE(cost.find("TRANSMIT"), std::string::npos) << cost;
}

INSTANTIATE_TEST_SUITE_P(
    Models, AMarksFileThatCannotBeSaved,
    ::testing::Values(UnsavableMarks{"OfTheModelSelected", false, "102 MINE102"},
                      // The other model's bank is not in the lists: no name, no blank for it.
                      UnsavableMarks{"OfTheOtherModel", true, "007 (Vortalux bank)"}),
    [](const ::testing::TestParamInfo<UnsavableMarks>& info) { return std::string(info.param.name); });

TEST(MarksOnDisk, AModelSwitchNamesTheMarksOfTheModelSelectedAsAStartDoes)
{
    // The ARC's 102 unconfirmed; the user switches to the Vortalux and quits.
    Guarded g;
    ASSERT_TRUE(g.rig.online);
    g.writeLost(QStringLiteral("MINE102"), 101);
    const std::string named = g.boxes().messages.back();
    g.rig.editor().chooseModel(false);
    g.rig.settle();
    g.quitAnswering(true);
    g.ended();

    g.startAgain();
    ASSERT_FALSE(g.state().synth.VX_ARC);
    ASSERT_TRUE(g.messagesSince(g.told).empty()) << "the Vortalux's bank lacks nothing";
    const std::size_t before = g.boxes().messages.size();
    g.rig.editor().chooseModel(true);
    ASSERT_TRUE(sim::processUntil([&] { return g.boxes().messages.size() > before; }));
    g.rig.settle();
    const auto told = g.messagesSince(before);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(namesProgram(told[0], 101)) << told[0];
    EXPECT_EQ(told[0].substr(0, told[0].find('\n')), "This program of the bank list was not sent to the synthesizer, "
                                                     "or the synthesizer did not confirm it:")
        << "as a start names it";
    EXPECT_NE(told[0].find("TRANSMIT"), std::string::npos) << told[0];
}

struct BankGone {
    const char* name;
    // Takes the bank file away between the runs, or spoils it.
    std::function<void(const QString& bankFile)> takeAway;
    // The ARC's programs left unconfirmed (from 0), and how the message names them.
    std::vector<int> lost;
    const char* named;
    // The first run quits with the Vortalux selected: the ARC's marks are
    // found at the switch to it, not at the start.
    bool atModelSwitch = false;
};

void PrintTo(const BankGone& b, std::ostream* os)
{
    *os << b.name;
}

struct ABankFileGone : ::testing::TestWithParam<BankGone> {};

TEST_P(ABankFileGone, SaysItsMarksAreDroppedWithIt)
{
    const BankGone& c = GetParam();
    Guarded g;
    ASSERT_TRUE(g.rig.online);
    for (const int n : c.lost)
        g.writeLost(QStringLiteral("MINE") + QString::fromStdString(FormatPrg(n)), n);
    if (c.atModelSwitch) {
        g.rig.editor().chooseModel(false);
        g.rig.settle();
    }
    g.quitAnswering(true);
    g.ended();
    for (const int n : c.lost)
        ASSERT_TRUE(g.markedOnDisk(n)) << FormatPrg(n);

    c.takeAway(g.rig.outside.settingsFile(App_Module::Data_File_Name(true)));
    g.startAgain();
    std::size_t from = g.told;
    if (c.atModelSwitch) {
        ASSERT_FALSE(g.state().synth.VX_ARC);
        from = g.boxes().messages.size();
        g.rig.editor().chooseModel(true);
        g.rig.settle();
    }
    const auto told = g.messagesSince(from);
    const auto said = std::find_if(told.begin(), told.end(), [](const std::string& m) {
        return m.find("vxunsent_arc.ini") != std::string::npos;
    });
    ASSERT_NE(said, told.end()) << "the start, or the switch, says what became of the marks";
    EXPECT_NE(said->find(std::string(" marked ") + c.named + " of the bank file"), std::string::npos) << *said;
    EXPECT_NE(said->find("dropped"), std::string::npos) << *said;
    ASSERT_TRUE(sim::processUntil([&] { return g.marksOnDisk().empty(); }));
    g.pick(c.lost.front());
    EXPECT_EQ(g.mirror(c.lost.front()), g.synth().programs[std::size_t(c.lost.front())].GetData());
}

void removeFile(const QString& file)
{
    ASSERT_TRUE(QFile::remove(file));
}

void spoilFile(const QString& file)
{
    ASSERT_TRUE(sim::writeFileBytes(file, Block{'n', 'o', ' ', 'b', 'a', 'n', 'k'}));
}

INSTANTIATE_TEST_SUITE_P(
    BetweenRuns, ABankFileGone,
    ::testing::Values(BankGone{"Missing", removeFile, {101}, "program 102"},
                      BankGone{"KeptAside", spoilFile, {101}, "program 102"},
                      BankGone{"MissingSeveral", removeFile, {101, 102, 150}, "programs 102-103, 151"},
                      BankGone{"MissingAtAModelSwitch", removeFile, {101}, "program 102", true},
                      BankGone{"KeptAsideSeveralAtAModelSwitch", spoilFile, {101, 150}, "programs 102, 151", true}),
    [](const ::testing::TestParamInfo<BankGone>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx::lastingguards
