// What the editor shows is what sounds, and an answer of the synthesizer's
// edit buffer older than the editor's program never replaces it. The editor
// asks for the edit buffer whenever it becomes active; the answer holds the
// edit buffer as it was when the synthesizer heard the request. The user's
// edit made while it is on its way (a paste, an initialise, a knob, a pick of
// a program the synthesizer lacks, WRITE) stays; what needs the synthesizer's
// program asks again and takes that answer. What the program changes in the
// editor without the synthesizer (a write to a phantom slot under a new name,
// a written program whose dump was lost) goes to the edit buffer. A request
// the synthesizer never answers owes nothing past its deadline: RECEIVE
// takes the synthesizer's program at the first press.

#include "support/BankDesk.h"

#include "bankmanager/P_BANK.h"
#include "library/WriteProgram.h"
#include "menus/MenuItems.h"
#include "program/ModelHold.h"
#include "support/EditWays.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include <functional>
#include <string>

namespace vx::editorprogram {
namespace {

constexpr int kFirstPick = 5;  // row "006", the program shown at first
constexpr int kCopied = 40;    // row "041", copied for Edit > Paste Program
constexpr int kGuarded = 101;  // row "102", written while the synthesizer lost the dump

struct Desk : sim::BankDesk {
    Block edit() { return state().editor.EVL_EDIT.GetData(); }
    Block sounding() { return heldToModel(synth().editBuffer, state().synth.VX_ARC).GetData(); }
    static std::string nameOf(const Block& record)
    {
        VX_Program p;
        p.SetData(record);
        return p.shownName();
    }

    // A window made active, as the window system makes it.
    void activate(QWidget& window)
    {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        rig.settle();
    }
    // The bank manager opened and active.
    P_BANK& openBankManager()
    {
        EXPECT_TRUE(rig.choose("FileVortaluxBankManagerLibrarian"));
        P_BANK* manager = sim::WindowRig::openWindow<P_BANK>();
        EXPECT_NE(manager, nullptr);
        activate(*manager);
        return *manager;
    }
    // Another window, then the editor again: the editor asks for the edit
    // buffer, and what it asked for has come.
    void awayAndBack(P_BANK& other)
    {
        activate(other);
        const int asked = synth().counters.currentRequests;
        activate(rig.editor());
        EXPECT_GT(synth().counters.currentRequests, asked) << "the editor asked for the edit buffer";
    }
    // WRITE to `slot` while the synthesizer loses the dump; told that it did
    // not confirm it.
    void writeLost(int slot)
    {
        queue().setGraceMs(200);
        synth().options.loseDump = synth().programDumpsSent() + 1;
        writeProgramAs(QStringLiteral("MINE"), slot);
        ASSERT_TRUE(sim::processUntil([&] { return !boxes().messages.empty(); }));
        rig.settle();
        queue().setGraceMs(sim::kAcknowledgementGraceForTests);
        ASSERT_FALSE(queue().isWriting());
        ASSERT_NE(synth().programs[static_cast<std::size_t>(slot)].GetData(), mirror(slot));
    }
};

// ---- An edit made while the activation's answer is on its way ------------

enum class Edit { PasteProgram, InitializeProgram, Knob, GuardedPickThenKnob, GuardedPickThenWrite };

struct EditCase {
    const char* name;
    Edit edit;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

class AnAnswerOnItsWay : public ::testing::TestWithParam<EditCase> {};

TEST_P(AnAnswerOnItsWay, NeverReplacesTheEditMadeMeanwhile)
{
    const EditCase& c = GetParam();
    const bool guarded = c.edit == Edit::GuardedPickThenKnob || c.edit == Edit::GuardedPickThenWrite;
    Desk d;
    ASSERT_TRUE(d.rig.online);
    if (guarded) {
        ASSERT_NO_FATAL_FAILURE(d.writeLost(kGuarded));
    }
    d.clickProgram(kCopied);
    ASSERT_TRUE(d.rig.choose("EditCopyProgram"));
    d.clickProgram(kFirstPick);
    ASSERT_EQ(d.edit(), d.sounding());
    d.openBankManager();
    ASSERT_NE(sim::WindowRig::openWindow<P_BANK>(), nullptr);

    // The editor becomes active; the synthesizer answers only after the edit.
    d.synth().stall();
    const int asked = d.synth().counters.currentRequests;
    d.activate(d.rig.editor());
    ASSERT_EQ(d.synth().counters.currentRequests, asked + 1);
    switch (c.edit) {
    case Edit::PasteProgram:
        ASSERT_TRUE(d.rig.choose("EditPasteProgram"));
        ASSERT_EQ(d.edit(), d.mirror(kCopied));
        break;
    case Edit::InitializeProgram:
        d.boxes().yesNoAnswers = {true};
        ASSERT_TRUE(d.rig.choose("EditInitializeProgram"));
        break;
    case Edit::Knob:
        ASSERT_NO_FATAL_FAILURE(sim::turnAmplifierKnob(d.rig, 7));
        break;
    case Edit::GuardedPickThenKnob:
    case Edit::GuardedPickThenWrite:
        d.clickProgram(kGuarded);
        ASSERT_EQ(d.state().editor.CUR_PRG, kGuarded);
        if (c.edit == Edit::GuardedPickThenKnob) {
            ASSERT_NO_FATAL_FAILURE(sim::turnAmplifierKnob(d.rig, 7));
        }
        break;
    }
    d.rig.settle();
    const Block made = d.edit();
    ASSERT_NE(made, d.mirror(kFirstPick)) << "the edit changed the program";

    if (c.edit == Edit::GuardedPickThenWrite) {
        // WRITE before the answers come: its dialog opens from the user's
        // program, and OK stores it under the name shown.
        hands::clickMiddle(*d.rig.editor().QvzButW());
        d.synth().releaseLate();
        ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() != nullptr; }));
        d.rig.settle();
        writesnd& dialog = *sim::WindowRig::openWindow<writesnd>();
        EXPECT_EQ(dialog.WriteProg->sper->text().toStdString(), Desk::nameOf(made));
        EXPECT_EQ(d.edit(), made) << "the editor shows " << Desk::nameOf(d.edit());
        QTreeWidgetItem* item = dialog.WriteProg->PRG_LIST->topLevelItem(kGuarded);
        dialog.WriteProg->PRG_LIST->scrollToItem(item);
        hands::click(*dialog.WriteProg->PRG_LIST->viewport(), dialog.WriteProg->PRG_LIST->visualItemRect(item).center());
        dialog.oks->click();
        d.rig.settle();
        ASSERT_TRUE(sim::processUntil([&] { return !d.queue().isWriting(); }));
        EXPECT_EQ(d.synth().programs[kGuarded].GetData(), made) << "WRITE wrote the user's program";
        EXPECT_EQ(d.mirror(kGuarded), made);
    } else {
        d.synth().releaseLate();
        d.rig.settle();
        EXPECT_EQ(d.edit(), made) << "the editor shows " << Desk::nameOf(d.edit()) << ", not "
                                  << Desk::nameOf(made);
    }
    EXPECT_EQ(d.sounding(), d.edit()) << "the synthesizer plays " << Desk::nameOf(d.sounding());
    if (guarded) {
        EXPECT_EQ(d.state().editor.CUR_PRG, kGuarded);
    } else {
        EXPECT_TRUE(d.boxes().messages.empty()) << "nothing is said";
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, AnAnswerOnItsWay,
                         ::testing::Values(EditCase{"EditPasteProgram", Edit::PasteProgram},
                                           EditCase{"EditInitializeProgram", Edit::InitializeProgram},
                                           EditCase{"Knob", Edit::Knob},
                                           EditCase{"GuardedPickThenKnob", Edit::GuardedPickThenKnob},
                                           EditCase{"GuardedPickThenWrite", Edit::GuardedPickThenWrite}),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// ---- A written program whose dump the synthesizer did not hear -----------

// The written slot becomes the current program: the synthesizer, told to
// select it, plays its own old program there, so the written one goes to its
// edit buffer. The editor's activation then finds what it shows.
TEST(AWriteNotConfirmed, StaysInTheEditorAndSounds)
{
    Desk d;
    ASSERT_TRUE(d.rig.online);
    d.clickProgram(kFirstPick);
    ASSERT_NO_FATAL_FAILURE(d.writeLost(kGuarded));
    const Block written = d.mirror(kGuarded);
    EXPECT_EQ(d.state().editor.CUR_PRG, kGuarded);
    P_BANK& manager = d.openBankManager();
    d.awayAndBack(manager);
    EXPECT_EQ(d.edit(), written) << "the editor shows " << Desk::nameOf(d.edit());
    EXPECT_EQ(d.sounding(), written) << "the synthesizer plays " << Desk::nameOf(d.sounding());
    EXPECT_EQ(d.mirror(kGuarded), written);
}

// ---- RECEIVE after requests the synthesizer never answered ---------------

struct Silence {
    const char* name;
    bool lateAnswersLookedFor;  // RECEIVE while an answer to those requests may still come, late
};

void PrintTo(const Silence& s, std::ostream* os)
{
    *os << s.name;
}

class RequestsNeverAnswered : public ::testing::TestWithParam<Silence> {};

// The synthesizer silent with its port open while the user goes between
// windows five times, then answering again; a program it lacks picked; one
// press of RECEIVE takes its program.
TEST_P(RequestsNeverAnswered, OweNothingPastTheirDeadline)
{
    Desk d;
    ASSERT_TRUE(d.rig.online);
    ASSERT_NO_FATAL_FAILURE(d.writeLost(kGuarded));
    d.clickProgram(kFirstPick);
    P_BANK& manager = d.openBankManager();
    VX_MIDI_Module& midi = d.rig.engine().midi();

    d.queue().setGraceMs(200);
    d.synth().options.noReply = true;
    const int asked = d.synth().counters.currentRequests;
    for (int k = 0; k < 5; ++k)
        d.awayAndBack(manager);
    ASSERT_EQ(d.synth().counters.currentRequests, asked + 5);
    ASSERT_TRUE(sim::processUntil([&] { return !midi.editBufferDeadlineTimer().isActive(); }));
    if (!GetParam().lateAnswersLookedFor) {
        ASSERT_TRUE(sim::processUntil([&] { return !midi.editBufferLateTimer().isActive(); }));
    }
    d.synth().options.noReply = false;
    d.queue().setGraceMs(sim::kAcknowledgementGraceForTests);

    d.clickProgram(kGuarded);
    ASSERT_EQ(d.edit(), d.mirror(kGuarded));
    // A program chosen on the synthesizer's panel, its MIDI out off.
    d.synth().editBuffer.SetData(SimSynth::makeRecord(5702));
    const int beforeReceive = d.synth().counters.currentRequests;
    hands::clickMiddle(*d.rig.editor().QvzButR());
    d.rig.settle();
    EXPECT_EQ(d.edit(), SimSynth::makeRecord(5702)) << "RECEIVE took the synthesizer's program";
    if (!GetParam().lateAnswersLookedFor) {
        EXPECT_EQ(d.synth().counters.currentRequests, beforeReceive + 1) << "with one question";
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, RequestsNeverAnswered,
                         ::testing::Values(Silence{"RightAfterTheirDeadline", true}, Silence{"LongAfter", false}),
                         [](const ::testing::TestParamInfo<Silence>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx::editorprogram
