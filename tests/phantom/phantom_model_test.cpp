// A phantom bank filled while the Vortalux ARC was selected, sent after the
// user switched to the Vortalux: what reaches the synthesizer, and what the
// bank mirror then holds, is held to the Vortalux; the phantom bank, kept on
// the computer, keeps its own values.

#include "PhantomWindowFixture.h"

#include <QPushButton>

#include <functional>

#include "base/Resources.h"
#include "menus/MenuItems.h"
#include "midi/TransmitWindow.h"
#include "phantom/PhantomBanks.h"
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

// The rows of the program list whose category column shows the other
// model's name for the program (where the two models' names differ).
int rowsInTheOtherModel(PhanSnd& w, const PhantomClass& store, bool arc)
{
    const PhantomProgListClass& list = *w.PCON->Combo_Prog;
    int rows = 0;
    for (std::int64_t row = 0; row < list.rowCount() && row < PhantomClass::kSlots; ++row) {
        const VX_Program& program = store.PHAN_P[static_cast<std::size_t>(row)];
        if (program.Category(arc) != program.Category(!arc) && list.cell(row, 2) == program.Category(!arc))
            ++rows;
    }
    return rows;
}

TEST_F(PhantomModelTest, TheShownProgramsTakeTheNewModelsCategoryNamesAtTheSwitch)
{
    // A phantom bank of the ARC's factory programs, whose categories differ
    // between the models.
    const std::vector<Block> arcPrograms =
        PhantomBanks::factoryRecords(2, rig.app->context().resources().thevorta_arc());
    ASSERT_EQ(arcPrograms.size(), 100u);
    Block bank;
    for (const Block& record : arcPrograms)
        bank.insert(bank.end(), record.begin(), record.end());
    ASSERT_TRUE(store().add_Bank(bank, "ARC FACTORY", false));

    PhanSnd& w = open();
    PhantomBankListClass& factory = *w.PCON->FacList;
    PhantomBankListClass& banks = *w.PCON->Combo_Bank;
    const auto clickRow = [&](PhantomBankListClass& list, int row) {
        hands::click(*list.viewport(), list.visualItemRect(list.topLevelItem(row)).center());
        rig.settle();
    };
    struct Shown {
        const char* what;
        std::function<void()> show;
    };
    const Shown cases[] = {
        {"Vortalux ROM 001-100", [&] { clickButton(*w.PCON->But_Factory); }},
        {"Vortalux ARC ROM 101-200", [&] { clickRow(factory, 3); }},
        {"a phantom bank", [&] {
             clickButton(*w.PCON->ButPhantomBanks);
             clickRow(banks, static_cast<int>(store().uCount));
         }},
    };
    for (const Shown& shown : cases) {
        shown.show();
        // Each case switches to the model not selected now.
        const bool to = !rig.state().synth.VX_ARC;
        // Before the switch, every row whose names differ shows the other one.
        ASSERT_GT(rowsInTheOtherModel(w, store(), to), 0) << shown.what;
        ASSERT_TRUE(rig.choose(to ? MenuEditNames::kModelVortaluxARC : MenuEditNames::kModelVortalux));
        ASSERT_EQ(rig.state().synth.VX_ARC, to);
        EXPECT_EQ(rowsInTheOtherModel(w, store(), to), 0) << shown.what;
        int otherTexts = 0;
        for (std::int64_t row = 0; row < PhantomClass::kSlots; ++row)
            if (w.PCON->Combo_Prog->cell(row, 2) != store().PHAN_P[static_cast<std::size_t>(row)].Category(to))
                ++otherTexts;
        EXPECT_EQ(otherTexts, 0) << shown.what << ": rows not showing the new model's category name";
    }
}

} // namespace
} // namespace vx::phantomwin
