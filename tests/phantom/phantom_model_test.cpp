// A phantom bank filled while the Vortalux ARC was selected, sent after the
// user switched to the Vortalux: what reaches the synthesizer, and what the
// bank mirror then holds, is held to the Vortalux; the phantom bank, kept on
// the computer, keeps its own values.

#include "PhantomWindowFixture.h"

#include <QPushButton>

#include "menus/MenuItems.h"
#include "midi/TransmitWindow.h"
#include "support/ModelChecks.h"

namespace vx::phantomwin {
namespace {

using Column = PhantomProgListClass::Column;

class PhantomModelTest : public PhantomWindowFixture {
protected:
    // Rows of the shown bank holding a type the Vortalux does not have.
    std::vector<int> rowsBeyondTheVortalux()
    {
        std::vector<int> rows;
        for (int s = 0; s < 100; ++s)
            if (modelcheck::holdsTypesBeyond(store().PHAN_P[std::size_t(s)], false))
                rows.push_back(s);
        return rows;
    }
};

TEST_F(PhantomModelTest, AnArcBankSentToTheVortaluxIsHeldAndTheBankMirrorHoldsWhatTheSynthesizerHolds)
{
    PhanSnd& w = open();
    // File > Load Banks From > Bank A while the ARC is selected.
    ASSERT_TRUE(choose(w, "UserBankBank0"));
    w.PCON->Combo_Bank->rows().selectRow(store().uCount);
    store().Select_Bank();
    const auto kept = store().PHAN_P;
    const Block keptBank = store().DATA[std::size_t(store().uCount)];
    const std::vector<int> beyond = rowsBeyondTheVortalux();
    ASSERT_FALSE(beyond.empty()) << "the ARC's first bank holds types the Vortalux does not have";

    ASSERT_TRUE(rig.choose(MenuEditNames::kModelVortalux));
    ASSERT_FALSE(rig.state().synth.VX_ARC);
    SimSynth& synth = rig.synth();

    // The send column auditions a slot as the Vortalux holds it.
    std::size_t heardBefore = synth.heardMessages.size();
    const int dumps = synth.counters.editDumps;
    clickCell(w, beyond.front(), Column::Send);
    EXPECT_EQ(synth.counters.editDumps, dumps + 1);
    EXPECT_TRUE(modelcheck::heardOnlyWhatTheModelHolds(synth, false, heardBefore));
    EXPECT_FALSE(modelcheck::holdsTypesBeyond(synth.editBuffer, false));

    // MIDI > Send to Bank A, then Start.
    heardBefore = synth.heardMessages.size();
    synth.storedOrder.clear();
    ASSERT_TRUE(choose(w, "DumptoUserBank0"));
    M_TRN* transmit = rig.app->transfers().transmitWindows->window();
    ASSERT_NE(transmit, nullptr);
    transmit->StartCom->click();
    ASSERT_TRUE(sim::processUntil([&] { return synth.storedOrder.size() == 100; }));
    rig.settle();
    EXPECT_TRUE(modelcheck::heardOnlyWhatTheModelHolds(synth, false, heardBefore));
    for (std::size_t s = 0; s < 100; ++s) {
        EXPECT_EQ(rig.state().bank.EVL_PROG[s].Data, synth.programs[s].Data) << "slot " << s;
        EXPECT_FALSE(modelcheck::holdsTypesBeyond(rig.state().bank.EVL_PROG[s], false)) << "slot " << s;
    }
    // Kept on the computer, the phantom bank keeps the ARC's values.
    EXPECT_EQ(store().PHAN_P, kept);
    EXPECT_EQ(store().DATA[std::size_t(store().uCount)], keptBank);
}

} // namespace
} // namespace vx::phantomwin
