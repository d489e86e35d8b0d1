// The model the user selects in the editor holds everything that leaves for
// the synthesizer: the edit program at the switch (what the editor shows is
// what it holds, saves and sends) and a snapshot taken on the other model
// when it is auditioned, while the snapshot itself keeps its values. With
// the Vortalux selected and an ARC playing, whatever becomes the edit
// program on any way in is held as it comes, while the bank mirror keeps
// what the ARC sent.

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

#include <array>

#include "bankmanager/BankLista_cont.h"
#include "controls/LedChecks.h"
#include "editor/EditACon.h"
#include "editor/Group_Class.h"
#include "editor/IntroCon.h"
#include "files/PstLoader.h"
#include "files/TaggedData.h"
#include "library/SnapshotRows.h"
#include "library/SnapshotsWindow.h"
#include "menus/MenuItems.h"
#include "menus/OSC_Type_Select.h"
#include "midi/Engine.h"
#include "params/OscTypes.h"
#include "support/BankDesk.h"
#include "support/ModelChecks.h"
#include "support/ProgramRuns.h"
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

// The lit category buttons of the editor's bank pane.
std::vector<std::int64_t> litCategories(const BankLista_cont& pane)
{
    std::vector<std::int64_t> lit;
    for (std::size_t n = 0; n < pane.CatBut.size(); ++n)
        if (pane.CatBut[n]->Value)
            lit.push_back(static_cast<std::int64_t>(n));
    return lit;
}

// At a model switch the bank pane's category lamp follows the current row
// into the bank of the model selected, both ways.
TEST_F(ModelHoldTest, AtAModelSwitchTheCategoryLampFollowsTheCurrentRow)
{
    // Each model's bank as a switch to it loads it.
    const auto categories = [&] {
        std::array<std::int64_t, 300> c{};
        for (std::size_t n = 0; n < c.size(); ++n)
            c[n] = rig.state().bank.EVL_PROG[n].category();
        return c;
    };
    selectModel(false);
    // Two programs of the Vortalux's bank filed elsewhere than the ARC's.
    for (const std::size_t n : {std::size_t(12), std::size_t(40)})
        rig.state().bank.EVL_PROG[n].SetCat((rig.state().bank.EVL_PROG[n].category() + 3) % 9);
    const std::array<std::int64_t, 300> vortalux = categories();
    selectModel(true);
    const std::array<std::int64_t, 300> arc = categories();
    // Rows whose category differs between the two banks.
    std::vector<int> differing;
    for (std::size_t n = 0; n < arc.size(); ++n)
        if (arc[n] != vortalux[n])
            differing.push_back(static_cast<int>(n));
    ASSERT_GE(differing.size(), 2u);

    const struct {
        bool from;
        int row;
    } steps[] = {{true, differing[0]}, {false, differing[1]}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << (step.from ? "ARC" : "Vortalux") << " row " << step.row);
        selectModel(step.from);
        // The synthesizer holds what the lists show: the click's answer is
        // the row's own program, whose category the lamp shows.
        for (std::size_t n = 0; n < 300; ++n)
            rig.synth().programs[n].SetData(rig.state().bank.EVL_PROG[n].GetData());
        sim::clickInBankPane(rig, step.row);
        ASSERT_EQ(rig.state().editor.CUR_PRG, step.row);
        const auto& before = step.from ? arc : vortalux;
        const auto& after = step.from ? vortalux : arc;
        ASSERT_EQ(litCategories(rig.editor().bankPane()), std::vector<std::int64_t>{before[std::size_t(step.row)]});
        selectModel(!step.from);
        EXPECT_EQ(rig.state().editor.CUR_PRG, step.row);
        EXPECT_EQ(litCategories(rig.editor().bankPane()), std::vector<std::int64_t>{after[std::size_t(step.row)]});
    }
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

// ---- Every way into the editor --------------------------------------------

// The Vortalux selected, an ARC connected (or found later); its programs hold
// OSC 1 types the Vortalux does not have.
class HeldOnEntryTest;

struct EntryPath {
    const char* name;
    bool online;           // the synthesizer found at start; else found after the program came in
    std::int64_t arcType;  // the ARC's OSC 1 type the program brings
    int keptSlot;          // the bank slot that keeps the ARC's program as it came (-1: none)
    void (*enter)(HeldOnEntryTest& t, const VX_Program& arcProgram);
};

void PrintTo(const EntryPath& p, std::ostream* os)
{
    *os << p.name;
}

class HeldOnEntryTest : public ::testing::TestWithParam<EntryPath> {
protected:
    static sim::WindowRig::Options options()
    {
        sim::WindowRig::Options o;
        o.arc = false;
        o.findSynth = GetParam().online;
        o.ownBankLoader = true;
        return o;
    }

    void SetUp() override
    {
        ASSERT_FALSE(rig.state().synth.VX_ARC);
        ASSERT_EQ(rig.online, GetParam().online);
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
    }

public:
    std::int64_t held(std::int64_t p) { return rig.state().editor.EVL_EDIT.VX_Decode()[std::size_t(p)]; }
    const QvzVirCont& control(std::int64_t p) { return rig.state().VX.ParV[std::size_t(p)]; }
    VX_Program& mirror(int n) { return rig.state().bank.EVL_PROG[std::size_t(n)]; }
    QString file(const char* name) { return rig.outside.tmp.path() + QStringLiteral("/") + QString::fromLatin1(name); }

    // A bank program of the Vortalux as the ARC holds it with OSC 1 of its own type.
    VX_Program arcProgram(int n, std::int64_t type)
    {
        VX_Program p;
        p.SetData(mirror(n).GetData());
        p.storeParamValue(kOsc1Type, type);
        return p;
    }

    // The port search the program runs after start, then its answer.
    void goOnLine()
    {
        rig.app->context().midiBackend()->SearchForIF_Action();
        ASSERT_TRUE(sim::processUntil([&] { return rig.state().engine.ON_LINE; }));
        rig.settle();
    }

    sim::WindowRig rig{options()};
};

TEST_P(HeldOnEntryTest, TheEditorShowsHoldsSavesAndSendsOneValue)
{
    const EntryPath& path = GetParam();
    const VX_Program arc = arcProgram(2, path.arcType);
    ASSERT_TRUE(modelcheck::holdsTypesBeyond(arc, false));
    path.enter(*this, arc);
    if (!rig.online)
        goOnLine();

    // Shown and held alike: the Vortalux's last type.
    const std::int64_t shown = control(kOsc1Type).xValue;
    EXPECT_EQ(shown, oscTypeMax(false));
    EXPECT_EQ(held(kOsc1Type), shown);
    EXPECT_EQ(control(kOsc1Type).xCaption, control(kOsc1Type).valueText(shown));
    EXPECT_FALSE(modelcheck::holdsTypesBeyond(rig.state().editor.EVL_EDIT, false));

    // Saved as held.
    const QString saved = file("held.vxprg");
    rig.outside.dialogs.answerWith(saved);
    ASSERT_TRUE(rig.choose("FileSaveSingleProgram"));
    VX_Program fromFile;
    ASSERT_TRUE(fromFile.setSysexDat(sim::fileBytes(saved)));
    EXPECT_EQ(fromFile.VX_Decode()[kOsc1Type], shown);
    EXPECT_EQ(fromFile.Data, rig.state().editor.EVL_EDIT.Data);

    // Sent as held, though the user changed nothing.
    const std::size_t heardBefore = rig.synth().heardMessages.size();
    const int dumps = rig.synth().counters.editDumps;
    ASSERT_TRUE(rig.choose("MIDITransmitCurrentProgram"));
    ASSERT_EQ(rig.synth().counters.editDumps, dumps + 1);
    EXPECT_EQ(rig.synth().editBuffer.VX_Decode()[kOsc1Type], shown);
    EXPECT_EQ(rig.synth().editBuffer.Data, rig.state().editor.EVL_EDIT.Data);
    EXPECT_TRUE(modelcheck::heardOnlyWhatTheModelHolds(rig.synth(), false, heardBefore));

    // The bank mirror keeps the ARC's program until it is sent.
    if (path.keptSlot >= 0) {
        EXPECT_EQ(mirror(path.keptSlot).Data, arc.Data);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WaysIn, HeldOnEntryTest,
    ::testing::Values(
        EntryPath{"ReceiveCurrentProgram", true, 138, -1,
                  [](HeldOnEntryTest& t, const VX_Program& arc) {
                      t.rig.synth().editBuffer.SetData(arc.GetData());
                      ASSERT_TRUE(t.rig.choose("MIDIReceiveCurrentProgram"));
                  }},
        EntryPath{"ParameterChangeReceived", true, 135, -1,
                  [](HeldOnEntryTest& t, const VX_Program& arc) {
                      t.rig.synth().editBuffer.SetData(t.rig.state().editor.EVL_EDIT.GetData());
                      t.rig.synth().turnKnob(kOsc1Type, arc.VX_Decode()[kOsc1Type]);
                      t.rig.settle();
                  }},
        EntryPath{"ProgramPickedAndReceived", true, 137, 2,
                  [](HeldOnEntryTest& t, const VX_Program& arc) {
                      t.rig.synth().programs[2].SetData(arc.GetData());
                      sim::clickInBankPane(t.rig, 2);
                  }},
        EntryPath{"ProgramChosenOnTheSynthesizer", true, 136, 2,
                  [](HeldOnEntryTest& t, const VX_Program& arc) {
                      // Received from the ARC earlier: the mirror holds what it holds.
                      t.rig.synth().programs[2].SetData(arc.GetData());
                      t.mirror(2).SetData(arc.GetData());
                      t.rig.synth().selectProgramOnPanel(2);
                      t.rig.settle();
                  }},
        EntryPath{"AllDataFileLoadedThenPickedOffLine", false, 137, 2,
                  [](HeldOnEntryTest& t, const VX_Program& arc) {
                      std::array<VX_Program, 300> bank;
                      for (int n = 0; n < 300; ++n)
                          bank[std::size_t(n)].SetData(t.mirror(n).GetData());
                      bank[2].SetData(arc.GetData());
                      const QString all = t.file("arc.vxdat");
                      ASSERT_TRUE(sim::writeFileBytes(all, QXR_FileL_Module::File_Collect_Programs(bank, 0, 299)));
                      t.rig.outside.dialogs.answerWith(all);
                      ASSERT_TRUE(t.rig.choose("FileLoadVortaluxData"));
                      PstLoader* loader = sim::WindowRig::openWindow<PstLoader>();
                      ASSERT_NE(loader, nullptr);
                      hands::clickMiddle(*loader->ButAllL);
                      t.rig.settle();
                      ASSERT_EQ(t.mirror(2).Data, arc.Data);
                      sim::clickInBankPane(t.rig, 2);
                      ASSERT_EQ(t.rig.state().editor.CUR_PRG, 2);
                  }},
        EntryPath{"SingleProgramFileLoadedOffLine", false, 138, -1,
                  [](HeldOnEntryTest& t, const VX_Program& arc) {
                      const QString one = t.file("arc.vxprg");
                      ASSERT_TRUE(sim::writeFileBytes(one, arc.Format_Program_EDIT(0)));
                      t.rig.outside.dialogs.answerWith(one);
                      ASSERT_TRUE(t.rig.choose("FileLoadSingleProgram"));
                  }}),
    [](const ::testing::TestParamInfo<EntryPath>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx
