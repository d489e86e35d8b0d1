// A program the lists hold and the synthesizer lacks (its write not
// confirmed), picked in the editor's bank pane while another window is
// active: the click activates the editor, which asks the synthesizer for its
// edit buffer. The pick puts the lists' program into that edit buffer, so
// the editor shows and keeps it, the synthesizer plays it, and WRITE writes
// it; an answer to a request made before the click does not replace it.
// RECEIVE still takes what the synthesizer holds.

#include "support/BankDesk.h"

#include "bankmanager/P_BANK.h"
#include "phantom/PhantomWindow.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>

namespace vx::guardedpick {
namespace {

constexpr int kFirstPick = 5;  // row "006", picked before the guarded one

struct PickDesk : sim::BankDesk {
    Block edit() { return state().editor.EVL_EDIT.GetData(); }

    // Rows first..first+count-1 copied and pasted at `at`.
    void paste(int first, int count, int at)
    {
        copy(first, first + count - 1);
        pasteAt(at);
    }
    // The synthesizer loses its next dump but the `skip` ones before it,
    // and the deadline is near.
    void loseADump(int skip = 0)
    {
        queue().setGraceMs(200);
        synth().options.loseDump = synth().programDumpsSent() + 1 + skip;
    }
    // The deadline passed and the user was told.
    void toldNotConfirmed()
    {
        ASSERT_TRUE(sim::processUntil([&] { return !boxes().messages.empty(); }));
        rig.settle();
        queue().setGraceMs(sim::kAcknowledgementGraceForTests);
        ASSERT_FALSE(queue().isWriting());
    }

    // Phantom banks and the bank manager opened; the bank manager is active.
    void openOtherWindows()
    {
        ASSERT_TRUE(rig.choose("FilePhantomBanks"));
        ASSERT_NE(sim::WindowRig::openWindow<PhanSnd>(), nullptr);
        ASSERT_TRUE(rig.choose("FileVortaluxBankManagerLibrarian"));
        P_BANK* manager = sim::WindowRig::openWindow<P_BANK>();
        ASSERT_NE(manager, nullptr);
        activate(*manager);
    }
    // A window made active, as the window system makes it.
    void activate(QWidget& window)
    {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        rig.settle();
    }
    // A click on the row of program n in the editor's bank pane: the click
    // activates the editor first, as the window system does.
    void clickActivating(int n)
    {
        ASSERT_FALSE(rig.editor().isActiveWindow());
        QApplication::setActiveWindow(&rig.editor());
        hands::pressProgram(list(), n);
        rig.settle();
    }
};

// ---- The pick keeps the lists' program and WRITE writes it -------------------

struct LeftUnconfirmed {
    const char* name;
    // Leaves program `slot` held by the lists and lacked by the synthesizer.
    std::function<void(PickDesk&, int slot)> leave;
    int slot;
    // The activation's request leaves before the click, and the synthesizer
    // answers it only after the click.
    bool answerAfterTheClick = false;
};

void PrintTo(const LeftUnconfirmed& l, std::ostream* os)
{
    *os << l.name;
}

void writeProgramDumpLost(PickDesk& d, int slot)
{
    d.loseADump();
    d.writeProgramAs(QStringLiteral("MINE"), slot);
    d.toldNotConfirmed();
}

struct AGuardedPick : ::testing::TestWithParam<LeftUnconfirmed> {};

TEST_P(AGuardedPick, FromAnotherWindowKeepsTheListsProgramWhichSoundsAndIsWritten)
{
    const LeftUnconfirmed& c = GetParam();
    const auto slot = static_cast<std::size_t>(c.slot);
    PickDesk d;
    ASSERT_TRUE(d.rig.online);
    ASSERT_NO_FATAL_FAILURE(c.leave(d, c.slot));
    const Block users = d.mirror(c.slot);
    ASSERT_NE(d.synth().programs[slot].GetData(), users) << "the synthesizer lacks it";
    d.clickProgram(kFirstPick);
    ASSERT_EQ(d.state().editor.CUR_PRG, kFirstPick);

    ASSERT_NO_FATAL_FAILURE(d.openOtherWindows());
    const int asked = d.synth().counters.currentRequests;
    if (c.answerAfterTheClick) {
        // The editor activated a while before the click: the synthesizer
        // answers its request only after the click.
        d.synth().stall();
        d.activate(d.rig.editor());
        ASSERT_EQ(d.synth().counters.currentRequests, asked + 1);
        hands::pressProgram(d.list(), c.slot);
        d.rig.settle();
        ASSERT_EQ(d.edit(), users);
        d.synth().releaseLate();
        d.rig.settle();
    } else {
        ASSERT_NO_FATAL_FAILURE(d.clickActivating(c.slot));
        ASSERT_EQ(d.synth().counters.currentRequests, asked + 1) << "the activation asked for the edit buffer";
    }
    EXPECT_EQ(d.state().editor.CUR_PRG, c.slot);
    EXPECT_EQ(d.edit(), users) << "the editor keeps the lists' program";
    EXPECT_EQ(d.mirror(c.slot), users);
    EXPECT_EQ(d.synth().editBuffer.GetData(), users) << "the synthesizer plays it";
    EXPECT_NE(d.synth().programs[slot].GetData(), users) << "nothing was written";

    // WRITE, to the slot, under the name shown.
    d.writeProgramAs(QString::fromStdString(d.name(c.slot)), c.slot);
    EXPECT_EQ(d.synth().programs[slot].GetData(), users) << "WRITE wrote the user's program";
    EXPECT_EQ(d.mirror(c.slot), users);
}

INSTANTIATE_TEST_SUITE_P(
    EditorBankPane, AGuardedPick,
    ::testing::Values(LeftUnconfirmed{"WriteProgramDumpLost", writeProgramDumpLost, 101},
                      // 011-013 pasted at 151, the dump of 152 lost: 152 and 153 unconfirmed.
                      LeftUnconfirmed{"PasteDumpLost",
                                      [](PickDesk& d, int) {
                                          d.loseADump(1);
                                          d.paste(10, 3, 150);
                                          d.toldNotConfirmed();
                                      },
                                      151},
                      // 011-013 pasted at 151 while the synthesizer is unplugged.
                      LeftUnconfirmed{"OffLinePaste",
                                      [](PickDesk& d, int) {
                                          d.unplug();
                                          d.paste(10, 3, 150);
                                          d.plugIn();
                                      },
                                      152},
                      LeftUnconfirmed{"WriteProgramDumpLostActivationAnsweredLate", writeProgramDumpLost, 101,
                                      true}),
    [](const ::testing::TestParamInfo<LeftUnconfirmed>& info) { return std::string(info.param.name); });

// ---- RECEIVE takes the synthesizer's program --------------------------------

TEST(AGuardedPickThenReceive, TakesTheSynthesizersProgram)
{
    constexpr int kSlot = 101;
    PickDesk d;
    ASSERT_TRUE(d.rig.online);
    ASSERT_NO_FATAL_FAILURE(writeProgramDumpLost(d, kSlot));
    const Block users = d.mirror(kSlot);
    ASSERT_NE(d.synth().programs[kSlot].GetData(), users);
    d.clickProgram(kFirstPick);
    ASSERT_NO_FATAL_FAILURE(d.openOtherWindows());
    ASSERT_NO_FATAL_FAILURE(d.clickActivating(kSlot));
    ASSERT_EQ(d.edit(), users);

    // A program chosen on the synthesizer's panel, its MIDI out off.
    d.synth().editBuffer.SetData(SimSynth::makeRecord(5701));
    hands::clickMiddle(*d.rig.editor().QvzButR());
    d.rig.settle();
    EXPECT_EQ(d.edit(), SimSynth::makeRecord(5701)) << "RECEIVE took the synthesizer's program";
    EXPECT_EQ(d.mirror(kSlot), users) << "the lists keep the user's";
}

} // namespace
} // namespace vx::guardedpick
