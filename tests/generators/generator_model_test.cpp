// The generator windows after the user switches the model in the editor: a
// window opened while the Vortalux ARC was selected breeds, morphs, plays its
// pad and auditions for the Vortalux once that is selected, and what the
// simulated synthesizer hears is a program the Vortalux accepts. Its lists
// filled from the bank are filled again from the new model's bank at the
// switch; those filled from a phantom bank or with children keep the other
// model's programs, which are held to the new model when they are sent.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSlider>

#include <optional>
#include <vector>

#include "GeneratorUserRig.h"
#include "appwiring/GeneratorWindowFixture.h"
#include "controls/QvzBut.h"
#include "generators/GeneticsWindow.h"
#include "generators/MorpherWindow.h"
#include "generators/PadClass.h"
#include "menus/GeneratorMenuItems.h"
#include "menus/MenuItems.h"
#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "phantom/PhantomWindow.h"
#include "program/OscControls.h"
#include "support/ModelChecks.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

using namespace generatortest;

// A program the model selected now accepts: its oscillator types inside the
// editor's table, each CTRL inside the range its oscillator's type gives on
// that model, its name printable ASCII.
::testing::AssertionResult acceptedNow(const VX_Program& program, const AppState& state)
{
    const std::vector<std::int64_t> v = program.VX_Decode();
    if (v.size() != static_cast<std::size_t>(kProgramParamCount))
        return ::testing::AssertionFailure() << "no whole program";
    for (const int t : kOscTypeParams) {
        const QvzVirCont& type = state.VX.ParV[static_cast<std::size_t>(t)];
        if (v[static_cast<std::size_t>(t)] < type.Min || v[static_cast<std::size_t>(t)] > type.Max)
            return ::testing::AssertionFailure() << "oscillator type " << t << " is " << v[static_cast<std::size_t>(t)];
    }
    for (const auto& ctrls : {kOscCtrl1Params, kOscCtrl2Params}) {
        for (const int c : ctrls) {
            const OscCtrlRange r = oscCtrlRange(oscCtrlNumber(c), v[static_cast<std::size_t>(oscTypeParamOfCtrl(c))],
                                                state.synth.VX_ARC);
            if (v[static_cast<std::size_t>(c)] < r.Min || v[static_cast<std::size_t>(c)] > r.Max)
                return ::testing::AssertionFailure() << "CTRL " << c << " is " << v[static_cast<std::size_t>(c)];
        }
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCategoryParam); ++i)
        if (v[i] < 0x20 || v[i] > 0x7E)
            return ::testing::AssertionFailure() << "name byte " << i << " is " << v[i];
    return ::testing::AssertionSuccess();
}

// The first row of the list whose program has an oscillator type the
// Vortalux does not have; -1 when none has.
int rowBeyondTheVortalux(const List_Program_Class& list)
{
    for (std::int64_t r = 0; r < list.PRG_COUNT(); ++r) {
        const std::vector<std::int64_t> v = list.PROG(r)->VX_Decode();
        for (const int t : kOscTypeParams)
            if (v[static_cast<std::size_t>(t)] > oscTypeMax(false))
                return static_cast<int>(r);
    }
    return -1;
}

void selectRow(List_Program_Class& list, int row)
{
    list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// The records a list shows, row by row.
std::vector<std::optional<Block>> listed(const List_Program_Class& list)
{
    std::vector<std::optional<Block>> records;
    for (const VX_Program& p : list.programs())
        records.push_back(p.Data);
    return records;
}

// The records of the bank mirror a source fills a list with: every program
// (category -1), or those of one category.
std::vector<std::optional<Block>> bankSource(const AppState& state, std::int64_t category)
{
    std::vector<std::optional<Block>> records;
    for (std::size_t n = 0; n < static_cast<std::size_t>(kBankProgramCount); ++n)
        if (category < 0 || state.bank.EVL_PROG[n].category() == category)
            records.push_back(state.bank.EVL_PROG[n].Data);
    return records;
}

template <class Window>
class ModelSwitchTest : public GeneratorWindowFixture<Window> {
protected:
    using GeneratorWindowFixture<Window>::GeneratorWindowFixture;
    using GeneratorWindowFixture<Window>::rig;

    // The model menu item of the editor, as the user picks it.
    void switchToTheVortalux()
    {
        ASSERT_TRUE(rig.state().synth.VX_ARC);
        ASSERT_TRUE(rig.menuBar().choose(MenuEditNames::kModelVortalux));
        ASSERT_FALSE(rig.state().synth.VX_ARC);
    }
    // Waits until the synthesizer's edit buffer is the program.
    bool heard(const VX_Program& program)
    {
        return sim::processUntil([&] { return rig.synth().editBuffer.Data == program.Data; });
    }
    // The list filled, with its PHANTOM button, from a phantom bank of the
    // bank mirror's first 100 programs (the phantom window's File > Load
    // Banks From > Bank A), as the model selected now holds them.
    void fillFromAPhantomBankOfTheMirror(QvzBut& phantomSource)
    {
        hands::clickMiddle(phantomSource);
        rig.settle();
        PhanSnd* phantom = sim::WindowRig::openWindow<PhanSnd>();
        ASSERT_NE(phantom, nullptr);
        ASSERT_TRUE(phantom->menus()->choose("UserBankBank0"));
        hands::clickMiddle(phantomSource);
        rig.settle();
    }
};

class GeneticsModelTest : public ModelSwitchTest<SndGen_Win> {
protected:
    GeneticsModelTest() : ModelSwitchTest("OptionsProgramGenetics") {}
};

TEST_F(GeneticsModelTest, OpenedOnTheArcItBreedsAndAuditionsForTheVortaluxOnceThatIsSelected)
{
    SndGen_Win& w = openFromMenu();
    w.seedSource = [] { return std::uint64_t{41}; };
    w.AutoA->setChecked(false);
    // Parent 1 a program only the ARC can play, taken while the ARC is
    // selected from a phantom bank (kept on the computer as it was).
    fillFromAPhantomBankOfTheMirror(*w.BUT_M[GeneratorWindow::kSourcePhantom]);
    const int arcOnly = rowBeyondTheVortalux(*w.Prg_M);
    ASSERT_GE(arcOnly, 0) << "the ARC bank holds a program with an ARC-only oscillator";
    selectRow(*w.Prg_M, arcOnly);
    const QString arcCaption = w.BUT_M[3]->Caption;

    switchToTheVortalux();
    for (std::size_t mode = 0; mode < std::size(GeneratorMenuNames::kGenerate); ++mode) {
        ASSERT_TRUE(w.menuBar()->choose(GeneratorMenuNames::kGenerate[mode]));
        ASSERT_EQ(w.Prg_KIDS->PRG_COUNT(), 100) << mode;
        for (std::int64_t k = 0; k < 100; ++k)
            ASSERT_TRUE(acceptedNow(*w.Prg_KIDS->PROG(k), rig.state())) << "mode " << mode << " child " << k;
    }
    // The sources name the Vortalux's categories now.
    EXPECT_EQ(w.BUT_M[3]->Caption, QStringLiteral("BRASS"));
    EXPECT_NE(w.BUT_M[3]->Caption, arcCaption);

    // Auditioned: the child as it is, and the ARC parent held to the Vortalux.
    w.AutoA->setChecked(true);
    selectRow(*w.Prg_KIDS, 5);
    ASSERT_TRUE(heard(*w.Prg_KIDS->PROG(5)));
    selectRow(*w.Prg_M, arcOnly == 0 ? 1 : 0);
    selectRow(*w.Prg_M, arcOnly);
    ASSERT_TRUE(sim::processUntil([&] { return rig.synth().editBuffer.Data != w.Prg_KIDS->PROG(5)->Data
                                                 && rig.synth().editBuffer.Data != w.Prg_M->PROG(arcOnly == 0 ? 1 : 0)->Data; }));
    EXPECT_TRUE(acceptedNow(rig.synth().editBuffer, rig.state()));
    EXPECT_NE(rig.synth().editBuffer.Data, w.Prg_M->PROG(arcOnly)->Data);
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, rig.synth().editBuffer.Data);
}

TEST_F(GeneticsModelTest, AtTheSwitchTheParentListsShowTheNewModelsBankAtOnceAndTheChildrenStay)
{
    SndGen_Win& w = openFromMenu();
    w.seedSource = [] { return std::uint64_t{7}; };
    w.AutoA->setChecked(false);
    hands::clickMiddle(*w.BUT_M[GeneratorWindow::kSourceArpOn]);
    hands::clickMiddle(*w.BUT_D[2]);
    ASSERT_TRUE(w.menuBar()->choose(GeneratorMenuNames::kGenerate[0]));
    rig.settle();
    const auto arcParents = listed(*w.Prg_D);
    const auto children = listed(*w.Prg_KIDS);
    ASSERT_EQ(children.size(), 100u);
    ASSERT_TRUE(sim::saveWindowPictures(w, QStringLiteral("genetics-arc-before-switch")));
    const int dumps = rig.synth().counters.editDumps;

    switchToTheVortalux();
    // No click: the parents' lists hold the Vortalux's bank, their first
    // rows the parents; the children bred on the ARC stay; nothing is sent.
    std::vector<std::optional<Block>> arpOn;
    for (std::size_t n = 0; n < static_cast<std::size_t>(kBankProgramCount); ++n)
        if (rig.state().bank.EVL_PROG[n].Arp_ON())
            arpOn.push_back(rig.state().bank.EVL_PROG[n].Data);
    EXPECT_EQ(listed(*w.Prg_M), arpOn);
    EXPECT_EQ(listed(*w.Prg_D), bankSource(rig.state(), 2));
    EXPECT_NE(listed(*w.Prg_D), arcParents);
    ASSERT_GT(w.Prg_D->PRG_COUNT(), 0);
    EXPECT_EQ(w.DAD_PRG.Data, w.Prg_D->PROG(0)->Data);
    EXPECT_EQ(w.DadText->text().toStdString(), w.Prg_D->PROG(0)->trimName());
    EXPECT_EQ(listed(*w.Prg_KIDS), children);
    EXPECT_EQ(rig.synth().counters.editDumps, dumps);
    ASSERT_TRUE(sim::saveWindowPictures(w, QStringLiteral("genetics-vortalux-after-switch")));
}

class MorpherModelTest : public ModelSwitchTest<Morpher_Win> {
protected:
    MorpherModelTest() : ModelSwitchTest("OptionsMorpher") {}
};

TEST_F(MorpherModelTest, OpenedOnTheArcItMorphsAndPlaysThePadForTheVortaluxOnceThatIsSelected)
{
    Morpher_Win& w = openFromMenu();
    fillFromAPhantomBankOfTheMirror(*w.BUT_A[GeneratorWindow::kSourcePhantom]);
    const int arcOnly = rowBeyondTheVortalux(*w.Prg_A);
    ASSERT_GE(arcOnly, 0);
    selectRow(*w.Prg_A, arcOnly);
    ASSERT_TRUE(heard(w.MOM_VX));

    switchToTheVortalux();
    EXPECT_TRUE(modelcheck::holdsTypesBeyond(w.MOM_VX, false)) << "A is still the ARC's program";
    w.SCR->setValue(30);
    ASSERT_EQ(w.Morphers.size(), 101u);
    for (std::size_t s = 0; s < w.Morphers.size(); ++s)
        ASSERT_TRUE(acceptedNow(w.Morphers[s], rig.state())) << "step " << s;
    ASSERT_TRUE(heard(w.Morphers[30]));
    EXPECT_TRUE(acceptedNow(rig.synth().editBuffer, rig.state()));

    // The pad on the first oscillator's type spans the Vortalux's types: its
    // middle is type 63 (half of 127, not of the ARC's 138), its right edge 127.
    rig.outside.popups.answers = {28};
    hands::clickMiddle(*w.Pad_X_assign);
    ASSERT_EQ(w.PadC->Pad_ParX, 28);
    hands::press(*w.PadC, QPointF(80, 80));
    hands::moveTo(*w.PadC, QPointF(85, 80));
    ASSERT_TRUE(sim::processUntil([&] { return rig.synth().editBuffer.VX_Decode()[28] == 63; }));
    hands::moveTo(*w.PadC, QPointF(170, 80));
    ASSERT_TRUE(sim::processUntil([&] { return rig.synth().editBuffer.VX_Decode()[28] == oscTypeMax(false); }));
}

TEST_F(MorpherModelTest, AtTheSwitchTheListsShowTheNewModelsBankAtOnce)
{
    Morpher_Win& w = openFromMenu();
    hands::clickMiddle(*w.BUT_B[3]);
    rig.settle();
    const auto arcA = listed(*w.Prg_A);
    ASSERT_EQ(arcA, bankSource(rig.state(), -1));
    ASSERT_EQ(listed(*w.Prg_B), bankSource(rig.state(), 3));
    ASSERT_TRUE(sim::saveWindowPictures(w, QStringLiteral("morpher-arc-before-switch")));
    const int dumps = rig.synth().counters.editDumps;

    switchToTheVortalux();
    // No click: both lists hold the Vortalux's bank, their first rows are A
    // and B, and nothing is sent.
    EXPECT_EQ(listed(*w.Prg_A), bankSource(rig.state(), -1));
    EXPECT_NE(listed(*w.Prg_A), arcA);
    EXPECT_EQ(listed(*w.Prg_B), bankSource(rig.state(), 3));
    ASSERT_GT(w.Prg_B->PRG_COUNT(), 0);
    EXPECT_EQ(w.MOM_VX.Data, w.Prg_A->PROG(0)->Data);
    EXPECT_EQ(w.DAD_VX.Data, w.Prg_B->PROG(0)->Data);
    EXPECT_EQ(rig.synth().counters.editDumps, dumps);
    ASSERT_TRUE(sim::saveWindowPictures(w, QStringLiteral("morpher-vortalux-after-switch")));
}

} // namespace
} // namespace vx
