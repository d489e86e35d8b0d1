// The bank receives the MIDI menu starts, through the program's receive
// window, over a synthesizer that answers in pieces of its own size.

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <string_view>
#include <vector>

#include "editor/IntroCon.h"
#include "midi/BankReceiveWindow.h"
#include "support/WindowRig.h"

namespace vx {
namespace {

// Every value and maximum the receive window's bar was given, recorded as the
// bar takes it: a receive may land whole between two looks at the bar.
struct ReceiveProgress {
    std::vector<int> values;
    int maximum = -1;
};

// The program on a synthesizer at MIDI channel 6.
class BankReceiveMenu : public ::testing::Test {
protected:
    static sim::WindowRig::Options onChannel6()
    {
        sim::WindowRig::Options options;
        options.beforeStart = [](wiringtest::Outside& outside) { outside.synth.channel = 6; };
        return options;
    }

    // Chooses the MIDI menu item, presses the receive window's start button
    // and lets the receive run to its end.
    void receiveThrough(std::string_view item)
    {
        ASSERT_TRUE(rig.online);
        // The MIDI menu waits for the intro to close.
        rig.editor().Intro_Panel().HideMe();
        ASSERT_TRUE(rig.menuBar().choose(item));
        ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<M_REC>() != nullptr; }));
        M_REC& window = *sim::WindowRig::openWindow<M_REC>();
        QProgressBar* bar = window.PBar;
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [this, bar](int value) {
            progress.values.push_back(value);
            progress.maximum = bar->maximum();
        });
        window.StartCom->click();
        ASSERT_TRUE(rig.state().windows.Receive_ON);
        ASSERT_TRUE(sim::processUntil([&] { return !rig.state().windows.Receive_ON; }, 30000));
    }

    sim::WindowRig rig{onChannel6()};
    ReceiveProgress progress;
};

TEST_F(BankReceiveMenu, TheWholeBankArrivesOneRequestPerReply)
{
    rig.synth().options.splitSize = 256;
    receiveThrough("MIDIReceiveAllProgramData");
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), 300);
    EXPECT_EQ(progress.maximum, 300);
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    EXPECT_EQ(rig.state().engine.Receive_TYPE, 0);
    EXPECT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<M_REC>() == nullptr; }));
    EXPECT_EQ(rig.app->transfers().receiveWindows->window(), nullptr);
    std::vector<int> expected(300);
    for (int i = 0; i < 300; ++i)
        expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(rig.synth().programRequestOrder, expected);
    for (std::size_t i = 0; i < 300; ++i)
        ASSERT_EQ(rig.state().bank.EVL_PROG[i].Data, rig.synth().programs[i].Data) << i;
    EXPECT_EQ(rig.state().editor.CUR_PRG, 0);
    EXPECT_FALSE(rig.state().editor.GONOT);
}

TEST_F(BankReceiveMenu, TheUserBankArrivesInSmallPiecesFromProgram200On)
{
    rig.synth().options.splitSize = 7;
    rig.synth().options.splitAcrossLists = true;
    std::vector<VX_Program> before(rig.state().bank.EVL_PROG.begin(), rig.state().bank.EVL_PROG.begin() + 200);
    receiveThrough("MIDIReceiveUserBank201300");
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), 100);
    EXPECT_EQ(progress.maximum, 100);
    ASSERT_EQ(rig.synth().programRequestOrder.size(), 100u);
    EXPECT_EQ(rig.synth().programRequestOrder.front(), 200);
    EXPECT_EQ(rig.synth().programRequestOrder.back(), 299);
    for (std::size_t i = 0; i < 300; ++i) {
        if (i < 200) {
            EXPECT_EQ(rig.state().bank.EVL_PROG[i].Data, before[i].Data) << i;
            EXPECT_NE(rig.state().bank.EVL_PROG[i].Data, rig.synth().programs[i].Data) << i;
        } else {
            ASSERT_EQ(rig.state().bank.EVL_PROG[i].Data, rig.synth().programs[i].Data) << i;
        }
    }
}

} // namespace
} // namespace vx
