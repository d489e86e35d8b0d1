// The Morpher's XY pad, source buttons, ADD TO LIB and WRITE as the user
// reaches them in the program's own wiring over the simulated synthesizer.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSlider>

#include "GeneratorUserRig.h"
#include "appwiring/GeneratorWindowFixture.h"
#include "controls/QvzBut.h"
#include "generators/MorpherWindow.h"
#include "generators/PadClass.h"
#include "library/AddToWin.h"
#include "library/WriteProgram.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

using namespace generatortest;

TEST(PadValue, ScalesThePositionByTheMaximumAndTruncates)
{
    struct Case {
        std::int64_t position, max, value;
    };
    const Case cases[] = {
        {85, 127, 63}, {169, 127, 126}, {170, 127, 127}, {0, 127, 0},  {4, 41, 0},    {5, 41, 1},
        {170, 41, 41}, {85, 63, 31},    {170, 300, 300}, {1, 255, 1},  {170, 0, 0},   {100, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadClass::padValue(c.position, c.max), c.value) << c.position << " of " << c.max;
    // The floor of position * max / 170 for every maximum the parameters have.
    for (const std::int64_t max : {1, 2, 7, 8, 16, 24, 32, 41, 63, 99, 127, 255, 300})
        for (std::int64_t x = 0; x <= 170; ++x)
            ASSERT_EQ(PadClass::padValue(x, max), x * max / 170) << x << " of " << max;
}

class MorpherPadTest : public GeneratorWindowFixture<Morpher_Win> {
protected:
    MorpherPadTest() : GeneratorWindowFixture("OptionsMorpher") {}

    std::int64_t heardValue(std::int64_t param) { return rig.synth().editBuffer.VX_Decode()[static_cast<std::size_t>(param)]; }
    int paramChanges() const { return rig.outside.synth.counters.paramChanges; }
};

TEST_F(MorpherPadTest, OpensOnTheVirtualPatchDestinationAndIntensity)
{
    Morpher_Win& w = openFromMenu();
    EXPECT_EQ(rig.synth().heardMessages.size(), heardBefore);
    EXPECT_EQ(w.PadC->Pad_ParX, 94);
    EXPECT_EQ(w.PadC->Pad_ParY, 95);
    EXPECT_EQ(w.Pad_X_assign->Caption, QStringLiteral("VIR P: DESTINATION"));
    EXPECT_EQ(w.Pad_Y_assign->Caption, QStringLiteral("VIR P: INTENSITY"));
    EXPECT_EQ(w.PadC->geometry(), QRect(236, 274, 170, 170));
}

TEST_F(MorpherPadTest, DraggingSendsTheTwoParametersXBeforeYOnlyWhenTheyChange)
{
    Morpher_Win& w = openFromMenu();
    PadClass& pad = *w.PadC;
    hands::press(pad, QPointF(80, 80));
    hands::moveTo(pad, QPointF(170, 0)); // destination 0-41, intensity up to 63
    rig.settle();
    EXPECT_EQ(paramChanges(), 2);
    EXPECT_EQ(heardValue(94), 41);
    EXPECT_EQ(heardValue(95), 63);
    EXPECT_EQ(rig.state().VX.ParV[94].xValue, 41);
    EXPECT_EQ(rig.state().editor.EVL_EDIT.VX_Decode()[95], 63) << "the edit program follows";
    EXPECT_EQ(pad.Pad_X, 170);
    EXPECT_EQ(pad.Pad_Y, 0);

    // Same X, another Y: only Y is sent. Beyond the pad counts as its edge.
    hands::moveTo(pad, QPointF(400, 85));
    rig.settle();
    EXPECT_EQ(paramChanges(), 3);
    EXPECT_EQ(heardValue(95), 31);

    // Below and left of the pad: both 0, no negative intensity.
    hands::moveTo(pad, QPointF(-20, 200));
    rig.settle();
    EXPECT_EQ(paramChanges(), 5);
    EXPECT_EQ(heardValue(94), 0);
    EXPECT_EQ(heardValue(95), 0);
    release(pad, QPointF(-20, 200));

    // The same position again sends nothing; the editor sends nothing back.
    hands::press(pad, QPointF(1, 169));
    hands::moveTo(pad, QPointF(0, 170));
    rig.settle();
    EXPECT_EQ(paramChanges(), 5);
    EXPECT_FALSE(rig.state().editor.GONOT);
}

TEST_F(MorpherPadTest, APressOnThePadsEdgeLeavesTheDragWithoutEffect)
{
    Morpher_Win& w = openFromMenu();
    PadClass& pad = *w.PadC;
    for (const QPointF edge : {QPointF(0, 80), QPointF(80, 0), QPointF(170, 80)}) {
        hands::press(pad, edge);
        hands::moveTo(pad, QPointF(120, 40));
        release(pad, QPointF(120, 40));
        rig.settle();
        EXPECT_FALSE(pad.Pad_ON);
        EXPECT_EQ(paramChanges(), 0) << edge.x() << "," << edge.y();
        EXPECT_EQ(pad.Pad_X, 0);
    }
    hands::press(pad, QPointF(169, 169));
    hands::moveTo(pad, QPointF(120, 40));
    rig.settle();
    EXPECT_TRUE(pad.Pad_ON);
    EXPECT_EQ(paramChanges(), 2);
}

TEST_F(MorpherPadTest, TheAssignButtonsChooseTheAxesParameterFromThePopUp)
{
    Morpher_Win& w = openFromMenu();
    rig.outside.popups.answers = {47};
    hands::clickMiddle(*w.Pad_X_assign);
    EXPECT_EQ(w.PadC->Pad_ParX, 47);
    EXPECT_EQ(w.Pad_X_assign->Caption, QStringLiteral("FILTER: CUTOFF"));
    // Every program parameter but the name and the category is offered.
    int offered = 0;
    for (const MenuEntry& e : rig.outside.popups.lastEntries)
        offered += e.separator ? 0 : 1;
    EXPECT_EQ(offered, 234 - 13);

    // A dismissed pop-up changes nothing.
    rig.outside.popups.answer = kMenuNoChoice;
    hands::clickMiddle(*w.Pad_Y_assign);
    EXPECT_EQ(w.PadC->Pad_ParY, 95);
    EXPECT_EQ(w.Pad_Y_assign->Caption, QStringLiteral("VIR P: INTENSITY"));
    EXPECT_EQ(rig.synth().heardMessages.size(), heardBefore) << "assigning sends nothing";

    // The new parameter takes its value at the next drag: cutoff 0-127.
    hands::press(*w.PadC, QPointF(10, 10));
    hands::moveTo(*w.PadC, QPointF(85, 10));
    rig.settle();
    EXPECT_EQ(heardValue(47), 63);
}

TEST_F(MorpherPadTest, TheSourceButtonsFillTheirListAndMakeItsFirstProgramAOrB)
{
    Morpher_Win& w = openFromMenu();
    ASSERT_EQ(w.BUT_A.size(), 11u);
    ASSERT_EQ(w.BUT_B.size(), 11u);
    // Bottom row left to right: ALL, PHANTOM, ARP ON.
    EXPECT_EQ(w.BUT_A[10]->Caption, QStringLiteral("ALL"));
    EXPECT_LT(w.BUT_A[10]->x(), w.BUT_A[8]->x());
    EXPECT_LT(w.BUT_A[8]->x(), w.BUT_A[9]->x());
    EXPECT_EQ(w.BUT_A[8]->Caption, QStringLiteral("PHANTOM"));
    EXPECT_EQ(w.BUT_A[9]->Caption, QStringLiteral("ARP ON"));
    EXPECT_EQ(w.BUT_B[2]->Caption, QStringLiteral("BASS"));

    const auto& bank = rig.state().bank.EVL_PROG;
    std::vector<std::size_t> bass;
    for (std::size_t i = 0; i < bank.size(); ++i)
        if (bank[i].category() == 2)
            bass.push_back(i);
    ASSERT_FALSE(bass.empty());
    const int before = editDumps();
    hands::clickMiddle(*w.BUT_B[2]);
    rig.settle();
    EXPECT_EQ(w.Prg_B->PRG_COUNT(), static_cast<std::int64_t>(bass.size()));
    EXPECT_EQ(w.DAD_VX.Data, bank[bass.front()].Data);
    EXPECT_EQ(w.SCR->value(), 100) << "a new B ends at B's end";
    EXPECT_EQ(editDumps(), before + 2) << "B auditioned, then step 100";

    hands::clickMiddle(*w.BUT_A[10]);
    rig.settle();
    EXPECT_EQ(w.Prg_A->PRG_COUNT(), 300);
    EXPECT_EQ(w.MOM_VX.Data, bank[0].Data);
    EXPECT_EQ(w.SCR->value(), 0);
}

TEST_F(MorpherPadTest, AddToLibStoresTheStepTheSynthesizerPlays)
{
    Morpher_Win& w = openFromMenu();
    w.SCR->setValue(60);
    rig.settle();
    const VX_Program shown = w.Morphers[60];
    addToLibraryByButton(rig, *w.BUT_ADD, shown);
}

TEST_F(MorpherPadTest, WriteOpensTheWriteProgramDialogOnTheEditBuffer)
{
    Morpher_Win& w = openFromMenu();
    w.SCR->setValue(25);
    rig.settle();
    const int requests = rig.synth().counters.currentRequests;
    hands::clickMiddle(*w.BUT_WRITE);
    writesnd* dialog = awaitWriteDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(rig.synth().counters.currentRequests, requests + 1);
    EXPECT_EQ(dialog->WriteProg->sper->text().toStdString(), w.Morphers[25].trimName());
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, w.Morphers[25].Data);
    dialog->close();
    rig.settle();
}

TEST_F(MorpherPadTest, PictureWithTheCrosshairWhereThePointerLeftIt)
{
    Morpher_Win& w = openFromMenu();
    hands::press(*w.PadC, QPointF(60, 60));
    hands::moveTo(*w.PadC, QPointF(112, 47));
    rig.settle();
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("morpher-pad")));
    // Every caption fits its button.
    std::vector<const QvzBut*> all{w.Pad_X_assign, w.Pad_Y_assign, w.BUT_ADD, w.BUT_WRITE};
    all.insert(all.end(), w.BUT_A.begin(), w.BUT_A.end());
    all.insert(all.end(), w.BUT_B.begin(), w.BUT_B.end());
    for (const QvzBut* button : all)
        EXPECT_TRUE(captionFits(*button)) << button->Caption.toStdString();
}

} // namespace
} // namespace vx
