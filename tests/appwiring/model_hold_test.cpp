// The model the user selects in the editor holds everything that leaves for
// the synthesizer: the edit program at the switch (what the editor shows is
// what it holds, saves and sends) and a snapshot taken on the other model
// when it is auditioned, while the snapshot itself keeps its values.

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

#include "editor/EditACon.h"
#include "editor/Group_Class.h"
#include "editor/IntroCon.h"
#include "library/SnapshotRows.h"
#include "library/SnapshotsWindow.h"
#include "menus/MenuItems.h"
#include "menus/OSC_Type_Select.h"
#include "midi/Engine.h"
#include "params/OscTypes.h"
#include "support/ModelChecks.h"
#include "support/UserHands.h"
#include "support/WindowRig.h"

namespace vx {
namespace {

constexpr std::int64_t kOsc1Type = 28;

class ModelHoldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        ASSERT_TRUE(rig.state().synth.VX_ARC);
        // The editor's menu items wait for the intro to close.
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
    }

    std::int64_t held(std::int64_t p) { return rig.state().editor.EVL_EDIT.VX_Decode()[std::size_t(p)]; }
    const QvzVirCont& control(std::int64_t p) { return rig.state().VX.ParV[std::size_t(p)]; }
    void selectModel(bool arc)
    {
        ASSERT_TRUE(rig.choose(arc ? MenuEditNames::kModelVortaluxARC : MenuEditNames::kModelVortalux));
        ASSERT_EQ(rig.state().synth.VX_ARC, arc);
    }
    // A press on OSC 1's type opens the type chooser; while it is up, its
    // MIC button picks the model's last type, "Mic In", and OK closes it.
    void chooseMicInForOsc1()
    {
        ASSERT_TRUE(rig.choose("ParametersOscillators"));
        Group_Class* panel = rig.editor().EdP().ParGroupA(control(kOsc1Type).Group);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->QWidget::isVisible() && control(kOsc1Type).Visible);
        int chosen = 0;
        rig.outside.runner.show = [&chosen](QDialog& dialog) {
            dialog.show();
            if (auto* chooser = dynamic_cast<OSC_Type_Select*>(&dialog)) {
                chooser->But_SEL[3]->click();
                chooser->oks->click();
                ++chosen;
            }
        };
        // Inside the display's upper part, where a press opens its list.
        hands::click(*panel, QPointF(control(kOsc1Type).Left + control(kOsc1Type).Width / 2,
                                     control(kOsc1Type).Top + 20));
        rig.outside.runner.show = [](QDialog& dialog) { dialog.show(); };
        rig.settle();
        ASSERT_EQ(chosen, 1) << "the type chooser came up";
    }

    sim::WindowRig rig;
};

TEST_F(ModelHoldTest, AtAModelSwitchTheEditProgramIsHeldSoItShowsSavesAndSendsWhatItHolds)
{
    // A program of a category the two models name apart, picked as the editor picks it.
    rig.engine().programs().Select_Program(3, false, false);
    rig.settle();
    ASSERT_NE(rig.state().editor.EVL_EDIT.Category(true), rig.state().editor.EVL_EDIT.Category(false));
    chooseMicInForOsc1();
    ASSERT_EQ(held(kOsc1Type), 138);
    ASSERT_EQ(rig.synth().editBuffer.VX_Decode()[kOsc1Type], 138);

    selectModel(false);
    // The display names the category as the Vortalux does.
    EXPECT_EQ(rig.editor().displayCategory().toStdString(), rig.state().editor.EVL_EDIT.Category(false));
    // Shown and held alike: the Vortalux's "Mic In".
    EXPECT_EQ(held(kOsc1Type), oscTypeMax(false));
    EXPECT_EQ(control(kOsc1Type).xValue, held(kOsc1Type));
    EXPECT_EQ(control(kOsc1Type).xCaption, control(kOsc1Type).valueText(held(kOsc1Type)));
    EXPECT_FALSE(modelcheck::holdsTypesBeyond(rig.state().editor.EVL_EDIT, false));

    // Saved as held.
    const QString path = rig.outside.tmp.path() + QStringLiteral("/held.vxprg");
    rig.outside.dialogs.answerWith(path);
    ASSERT_TRUE(rig.choose("FileSaveSingleProgram"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    VX_Program saved;
    ASSERT_TRUE(saved.setSysexDat(Block(bytes.begin(), bytes.end())));
    EXPECT_EQ(saved.Data, rig.state().editor.EVL_EDIT.Data);

    // Sent as held.
    const std::size_t heardBefore = rig.synth().heardMessages.size();
    ASSERT_TRUE(rig.choose("MIDITransmitCurrentProgram"));
    EXPECT_EQ(rig.synth().editBuffer.Data, rig.state().editor.EVL_EDIT.Data);
    EXPECT_TRUE(modelcheck::heardOnlyWhatTheModelHolds(rig.synth(), false, heardBefore));

    // Back on the ARC the editor shows type 127 there, as the program holds.
    selectModel(true);
    EXPECT_EQ(held(kOsc1Type), oscTypeMax(false));
    EXPECT_EQ(control(kOsc1Type).xValue, held(kOsc1Type));
    EXPECT_EQ(control(kOsc1Type).xCaption, control(kOsc1Type).valueText(held(kOsc1Type)));
    EXPECT_NE(control(kOsc1Type).xCaption.find(Desc_OSCType(oscTypeMax(false), true)), std::string::npos)
        << control(kOsc1Type).xCaption;
}

TEST_F(ModelHoldTest, ASnapshotOfTheOtherModelIsHeldWhenAuditionedAndKeepsItsOwnValues)
{
    chooseMicInForOsc1();
    ASSERT_TRUE(rig.choose("SnapShotAddSnapshot"));
    ASSERT_EQ(rig.state().snapshots.list().size(), 1u);
    const VX_Program taken = rig.state().snapshots.list()[0];
    ASSERT_TRUE(modelcheck::holdsTypesBeyond(taken, false));

    selectModel(false);
    ASSERT_TRUE(rig.choose("SnapShotViewSnapShots"));
    SNAP* w = sim::WindowRig::openWindow<SNAP>();
    ASSERT_NE(w, nullptr);
    const std::size_t heardBefore = rig.synth().heardMessages.size();
    const int dumps = rig.synth().counters.editDumps;
    hands::click(*w->SnGrid->viewport(), w->SnGrid->cellBox(0, SnapshotRows::Send).center());
    rig.settle();
    ASSERT_EQ(rig.synth().counters.editDumps, dumps + 1);
    EXPECT_TRUE(modelcheck::heardOnlyWhatTheModelHolds(rig.synth(), false, heardBefore));
    EXPECT_EQ(rig.synth().editBuffer.VX_Decode()[kOsc1Type], oscTypeMax(false));
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, rig.synth().editBuffer.Data) << "the editor shows what it sent";
    // The snapshot is the user's own: kept as it was taken.
    EXPECT_EQ(rig.state().snapshots.list()[0], taken);
    w->close();
    rig.settle();
}

} // namespace
} // namespace vx
