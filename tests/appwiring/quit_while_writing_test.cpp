// A quit while programs are still being written to the synthesizer: the
// question names them and offers to wait; waiting shows how far the writes
// are and quits when the line has ended, after naming any program the
// synthesizer did not confirm; quitting now leaves the programs named to the
// bank file only; a signal does not wait and names them on standard error.

#include "support/BankDesk.h"

#include "app/AppContext.h"
#include "app/QuitWaitWindow.h"
#include "files/ProgramFiles.h"
#include "state/IniFiles.h"
#include "support/ProgramRuns.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <csignal>
#include <numeric>
#include <string>
#include <vector>

namespace vx::quitwrites {
namespace {

using Declaration_Module::FormatPrg;

// The desk, a paste the synthesizer keeps waiting, and what the quit leaves.
struct Session : sim::BankDesk {
    // Copies rows first..first+count-1 and pastes them at `at`, the
    // synthesizer keeping its acknowledgements back: the first dump waits.
    void pasteHeld(int first, int count, int at)
    {
        copy(first, first + count - 1);
        synth().options.holdAcknowledgements = true;
        pasteAt(at);
        pasted = mirrors(first, first + count - 1);
        ASSERT_EQ(synth().heldAcknowledgements(), 1);
    }
    std::vector<Block> bankFile()
    {
        const Block bytes = sim::fileBytes(rig.outside.settingsFile(App_Module::Data_File_Name(rig.state().synth.VX_ARC)));
        return QXR_FileL_Module::readAllDataFile(bytes).value_or(std::vector<Block>{});
    }
    // The slots (from 0) where the lists and the synthesizer differ.
    std::vector<int> differing()
    {
        std::vector<int> found;
        for (std::size_t n = 0; n < 300; ++n)
            if (mirror(n) != synth().programs[n].GetData())
                found.push_back(static_cast<int>(n));
        return found;
    }
    void expectFileHoldsTheLists()
    {
        const std::vector<Block> file = bankFile();
        ASSERT_EQ(file.size(), 300u);
        for (std::size_t n = 0; n < 300; ++n)
            ASSERT_EQ(file[n], mirror(n)) << FormatPrg(static_cast<std::int64_t>(n));
    }

    std::vector<Block> pasted;
};

// Paste 001-100 at 201; the synthesizer has stored 201-224 and 224 waits
// for its acknowledgement when the user quits.
struct QuitDuringAPaste : ::testing::Test, Session {
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        pasteHeld(0, 100, 200);
        acknowledge(23);
        ASSERT_EQ(synth().storedOrder.size(), 24u);
    }
    // The question names what is in line: 224-233 one by one, then up to 300.
    void expectQuestionNamesTheRest()
    {
        ASSERT_EQ(boxes().yesNoCancelAsked.size(), 1u);
        EXPECT_TRUE(boxes().yesNoAsked.empty());
        const std::string& asked = boxes().yesNoCancelAsked[0];
        EXPECT_EQ(asked.rfind(kQuitQuestionText, 0), 0u) << asked;
        EXPECT_NE(asked.find("\n224 " + name(223) + "\n225 " + name(224)), std::string::npos) << asked;
        EXPECT_NE(asked.find("\n... 66 more, up to\n300 " + name(299)), std::string::npos) << asked;
        EXPECT_EQ(asked.find("\n223 "), std::string::npos) << "confirmed already: " << asked;
    }
};

TEST_F(QuitDuringAPaste, WaitingWritesEveryProgramShowsHowFarAndQuits)
{
    chooseQuit(MessageBoxes::kYes);
    expectQuestionNamesTheRest();
    ASSERT_FALSE(quit());
    QuitWaitWindow* wait = sim::WindowRig::openWindow<QuitWaitWindow>();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->PBar->maximum(), 77);
    EXPECT_EQ(wait->PBar->value(), 0);

    acknowledge(10);
    EXPECT_EQ(wait->PBar->value(), 10);
    EXPECT_EQ(wait->Stat->text().toStdString(), "Sending 234 " + rig.state().bank.EVL_PROG[233].trimName());
    ASSERT_FALSE(quit());

    letAcknowledgementsGo();
    ended();
    for (std::size_t k = 0; k < 100; ++k)
        EXPECT_EQ(synth().programs[200 + k].GetData(), pasted[k]) << FormatPrg(static_cast<std::int64_t>(200 + k));
    EXPECT_TRUE(differing().empty());
    expectFileHoldsTheLists();
    EXPECT_TRUE(boxes().messages.empty());
    EXPECT_FALSE(rig.editor().isVisible());
    EXPECT_EQ(sim::WindowRig::openWindow<QuitWaitWindow>(), nullptr);
}

TEST_F(QuitDuringAPaste, QuittingNowLeavesTheProgramsNamedToTheBankFile)
{
    chooseQuit(MessageBoxes::kNo);
    expectQuestionNamesTheRest();
    ASSERT_TRUE(quit());
    ended();
    // 24 of the 100 reached the synthesizer; the rest, each named, did not.
    std::vector<int> rest(76);
    std::iota(rest.begin(), rest.end(), 224);
    EXPECT_EQ(differing(), rest);
    expectFileHoldsTheLists();
    EXPECT_TRUE(boxes().messages.empty());

    // The next start shows what the quit saved.
    const std::vector<Block> saved = bankFile();
    rig.app.reset();
    rig.app = rig.outside.makeApp();
    ASSERT_TRUE(wiringtest::openAndFindSynth(*rig.app));
    for (std::size_t n = 0; n < 300; ++n)
        ASSERT_EQ(mirror(n), saved[n]) << FormatPrg(static_cast<std::int64_t>(n));
}

TEST_F(QuitDuringAPaste, CancelStaysAndTheWritesGoOn)
{
    chooseQuit(MessageBoxes::kCancel);
    EXPECT_FALSE(quit());
    EXPECT_EQ(sim::WindowRig::openWindow<QuitWaitWindow>(), nullptr);
    letAcknowledgementsGo();
    ASSERT_TRUE(sim::processUntil([&] { return !queue().isWriting(); }));
    rig.settle();
    EXPECT_FALSE(quit());
    EXPECT_TRUE(differing().empty());

    // With nothing in line the quit asks as it always has.
    boxes().yesNoAnswers = {true};
    rig.choose("FileQuit");
    EXPECT_EQ(boxes().yesNoAsked, std::vector<std::string>{kQuitQuestionText});
    ended();
}

TEST_F(QuitDuringAPaste, AQuitAskedForWhileWaitingAsksAgainAboutWhatIsLeft)
{
    chooseQuit(MessageBoxes::kYes);
    acknowledge(50);
    // Still waiting: Yes goes on waiting, then No quits now.
    chooseQuit(MessageBoxes::kYes);
    EXPECT_FALSE(quit());
    ASSERT_NE(sim::WindowRig::openWindow<QuitWaitWindow>(), nullptr);
    chooseQuit(MessageBoxes::kNo);
    ASSERT_TRUE(quit());
    ASSERT_EQ(boxes().yesNoCancelAsked.size(), 3u);
    const std::string& last = boxes().yesNoCancelAsked[2];
    EXPECT_NE(last.find("\n274 " + name(273) + "\n"), std::string::npos) << last;
    EXPECT_EQ(last.find("\n273 "), std::string::npos) << last;
    ended();
    EXPECT_EQ(differing().front(), 274);
    expectFileHoldsTheLists();
}

TEST_F(QuitDuringAPaste, ExitNowInTheWaitWindowQuitsAndCancelStays)
{
    chooseQuit(MessageBoxes::kYes);
    QuitWaitWindow* wait = sim::WindowRig::openWindow<QuitWaitWindow>();
    ASSERT_NE(wait, nullptr);
    wait->PushButton1->click();
    rig.settle();
    EXPECT_FALSE(quit());
    EXPECT_EQ(sim::WindowRig::openWindow<QuitWaitWindow>(), nullptr);
    EXPECT_FALSE(rig.app->context().waitingToQuit());
    // The writes went on; the line emptying now quits nothing.
    acknowledge(3);

    chooseQuit(MessageBoxes::kYes);
    wait = sim::WindowRig::openWindow<QuitWaitWindow>();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->PBar->maximum(), 74);
    wait->StartCom->click();
    ended();
    EXPECT_EQ(differing().front(), 227);
    expectFileHoldsTheLists();
}

// A Write Program whose dump is lost on its way just before a quit: the
// question names it, and quitting now leaves it named.
TEST(QuitAfterAWriteProgram, ADumpLostOnItsWayIsNamedInTheQuestion)
{
    Session q;
    ASSERT_TRUE(q.rig.online);
    q.synth().options.loseDump = q.synth().programDumpsSent() + 1;
    q.writeProgramAs(QStringLiteral("KEEPME"), 150);
    ASSERT_EQ(q.name(150), "KEEPME");

    q.chooseQuit(MessageBoxes::kNo);
    ASSERT_EQ(q.boxes().yesNoCancelAsked.size(), 1u);
    EXPECT_NE(q.boxes().yesNoCancelAsked[0].find("\n151 KEEPME"), std::string::npos) << q.boxes().yesNoCancelAsked[0];
    q.ended();
    EXPECT_EQ(q.differing(), std::vector<int>{150});
    q.expectFileHoldsTheLists();
}

// While the quit waits, the synthesizer fails: the runs end at their
// deadline, the user is told which programs it did not confirm, then the
// program quits.
struct FaultWhileWaiting {
    const char* name;
    bool unplug;      // after the first acknowledgement; else the third dump is lost on its way
    int firstNamed;   // the first program the message names (from 1)
};

struct QuitWaitingForAFailingSynth : ::testing::TestWithParam<FaultWhileWaiting>, Session {};

TEST_P(QuitWaitingForAFailingSynth, TheProgramsNotConfirmedAreNamedBeforeTheQuit)
{
    ASSERT_TRUE(rig.online);
    pasteHeld(10, 5, 100);
    chooseQuit(MessageBoxes::kYes);
    ASSERT_FALSE(quit());
    // From here on a dump waits for its acknowledgement a short while.
    queue().setGraceMs(200);
    if (GetParam().unplug) {
        acknowledge(1);
        synth().unplug();
    } else {
        synth().options.loseDump = synth().programDumpsSent() + 2;
        letAcknowledgementsGo();
    }
    ended();
    const auto told = std::find_if(boxes().messages.begin(), boxes().messages.end(),
                                   [](const std::string& m) { return m.find("did not confirm") != std::string::npos; });
    ASSERT_NE(told, boxes().messages.end());
    EXPECT_EQ(std::count(quitAtMessage.begin(), quitAtMessage.end(), true), 0) << "told before the quit";
    for (int n = GetParam().firstNamed; n <= 105; ++n)
        EXPECT_NE(told->find("\n" + FormatPrg(n - 1) + " " + name(static_cast<std::size_t>(n - 1))), std::string::npos)
            << n << ": " << *told;
    for (const int n : differing())
        EXPECT_GE(n + 1, GetParam().firstNamed);
    expectFileHoldsTheLists();
}

INSTANTIATE_TEST_SUITE_P(Faults, QuitWaitingForAFailingSynth,
                         ::testing::Values(FaultWhileWaiting{"DumpLost", false, 103},
                                           FaultWhileWaiting{"Unplugged", true, 102}),
                         [](const ::testing::TestParamInfo<FaultWhileWaiting>& info) { return info.param.name; });

// SIGTERM (and the other polite ends) does not wait: one line on standard
// error names what the synthesizer will not hold, before or while waiting.
struct SignalWhileWriting : ::testing::TestWithParam<bool> {};

TEST_P(SignalWhileWriting, WritesOneLineNamingThemAndQuits)
{
    const bool waiting = GetParam();
    const auto started = std::signal(SIGTERM, SIG_DFL);
    {
        Session q;
        ASSERT_TRUE(q.rig.online);
        q.pasteHeld(0, 100, 200);
        q.acknowledge(23);
        if (waiting)
            q.chooseQuit(MessageBoxes::kYes);
        ::testing::internal::CaptureStderr();
        std::raise(SIGTERM);
        const bool ended = sim::processUntil([&] { return q.quit(); });
        const std::string told = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(ended);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        EXPECT_NE(told.find(": 224 " + q.name(223) + ", 225 " + q.name(224) + ", "), std::string::npos) << told;
        EXPECT_NE(told.find(", ... 66 more, up to 300 " + q.name(299) + "\n"), std::string::npos) << told;
        EXPECT_EQ(q.boxes().yesNoCancelAsked.size(), waiting ? 1u : 0u);
        EXPECT_TRUE(q.boxes().messages.empty());
        q.expectFileHoldsTheLists();
    }
    std::signal(SIGTERM, started);
}

INSTANTIATE_TEST_SUITE_P(Quits, SignalWhileWriting, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WhileWaiting" : "BeforeAsking");
                         });

} // namespace
} // namespace vx::quitwrites
