// A pick's answer that comes late, in the program itself over a simulated
// synthesizer that keeps its answers to program requests back until the case
// lets them go: a click on a row of the editor's bank pane shows the lists'
// copy at once and asks the synthesizer for its own, and that answer lands in
// the editor only while the click is still the user's last act on the program
// being edited. After an edit (Edit > Paste Program, a timbre template, a
// generator's send) or a second pick, the answer is the synthesizer's copy
// for the lists alone: the editor keeps what the user made, the current
// program stays, nothing is written, nothing is said. An answer asked for in
// the bank of the model the user has since left lands nowhere.

#include "support/BankDesk.h"

#include "bankmanager/BankLista_cont.h"
#include "bankmanager/P_BANK.h"
#include "controls/LedChecks.h"
#include "generators/GeneticsWindow.h"
#include "lists/List_Program_Class.h"
#include "menus/MenuItems.h"
#include "program/ModelHold.h"
#include "program/VX_Program.h"
#include "support/EditWays.h"
#include "support/UserHands.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vx::lateanswers {

constexpr int kPicked = 102;   // row "103"
constexpr int kCopied = 40;    // row "041", copied before the click
constexpr int kSecond = 50;    // row "051", the second pick

// The desk, the synthesizer holding what the lists show, except at 103 and
// 051, where it holds programs of its own the lists have not seen.
struct Desk : sim::BankDesk {
    Desk()
    {
        synth().programs[kPicked].SetData(SimSynth::makeRecord(8103));
        synth().programs[kSecond].SetData(SimSynth::makeRecord(8051));
    }

    Block edit() { return state().editor.EVL_EDIT.GetData(); }
    // The synthesizer's program n as the editor shows it (held to the model selected).
    Block synthShown(int n)
    {
        return heldToModel(synth().programs[static_cast<std::size_t>(n)], state().synth.VX_ARC).GetData();
    }

    // The name a record carries, for what a failure says.
    static std::string nameOf(const Block& record)
    {
        VX_Program p;
        p.SetData(record);
        return p.shownName();
    }
};

// ---- What the user does while the answer to the click is on its way -------------

enum class Act {
    Nothing,         // nothing: the answer lands as it always did
    PasteProgram,    // Edit > Paste Program (041 copied with Edit > Copy Program before the click)
    TimbreTemplate,  // Templates > Timbre Templates, loaded from bank 2, a row clicked
    MorpherSend,     // Sound Generators > Morpher, a click on the slider's groove
    GeneticsSend,    // Program Genetics, children bred, a child clicked (Auto Audition)
    SecondPick,      // a click on 051
};

void act(Desk& d, Act what)
{
    sim::WindowRig& rig = d.rig;
    switch (what) {
    case Act::Nothing:
        break;
    case Act::PasteProgram:
        ASSERT_TRUE(rig.choose("EditPasteProgram"));
        break;
    case Act::TimbreTemplate:
        ASSERT_NO_FATAL_FAILURE(sim::loadTimbreTemplate(rig, 3));
        break;
    case Act::MorpherSend:
        ASSERT_NO_FATAL_FAILURE(sim::sendFromMorpher(rig));
        break;
    case Act::GeneticsSend: {
        ASSERT_TRUE(rig.choose("OptionsProgramGenetics"));
        auto* w = sim::WindowRig::openWindow<SndGen_Win>();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->AutoA->isChecked());
        w->ButGen[0]->click();
        rig.settle();
        ASSERT_EQ(w->Prg_KIDS->PRG_COUNT(), 100);
        const QModelIndex child = w->Prg_KIDS->model()->index(5, 0);
        w->Prg_KIDS->scrollTo(child);
        hands::click(*w->Prg_KIDS->viewport(), w->Prg_KIDS->visualRect(child).center());
        ASSERT_EQ(w->Prg_KIDS->get_Selected(), std::vector<std::int64_t>{5});
        break;
    }
    case Act::SecondPick:
        d.clickProgram(kSecond);
        break;
    }
    rig.settle();
}

struct LateAnswer {
    const char* name;
    Act act;
    bool lands;  // the answer becomes the current program in the editor
};

void PrintTo(const LateAnswer& c, std::ostream* os)
{
    *os << c.name;
}

class AnswerToAClick : public ::testing::TestWithParam<LateAnswer> {};

// 103 clicked while the synthesizer keeps its answers back; the user's act;
// the answer to the click comes.
TEST_P(AnswerToAClick, LandsInTheEditorOnlyWhileTheClickIsTheUsersLastAct)
{
    const LateAnswer& c = GetParam();
    Desk d;
    ASSERT_TRUE(d.rig.online);
    if (c.act == Act::PasteProgram) {
        d.clickProgram(kCopied);
        ASSERT_TRUE(d.rig.choose("EditCopyProgram"));
    }
    const int dumpsBefore = d.synth().programDumpsSent();
    d.synth().options.slowProgramAnswers = true;
    d.clickProgram(kPicked);
    ASSERT_EQ(d.state().editor.CUR_PRG, kPicked);
    ASSERT_EQ(d.synth().slowAnswers(), 1u);
    act(d, c.act);
    if (c.act == Act::PasteProgram) {
        ASSERT_TRUE(d.edit() == d.mirror(kCopied)) << "Edit > Paste Program put 041 into the editor";
    }
    const Block made = d.edit();
    const std::int64_t current = d.state().editor.CUR_PRG;

    d.synth().releaseProgramAnswers(1);
    d.rig.settle();
    EXPECT_TRUE(d.mirror(kPicked) == d.synth().programs[kPicked].GetData())
        << "the lists take the synthesizer's 103, not " << Desk::nameOf(d.mirror(kPicked));
    if (c.lands) {
        EXPECT_EQ(d.state().editor.CUR_PRG, kPicked);
        EXPECT_TRUE(d.edit() == d.synthShown(kPicked))
            << "the editor shows the synthesizer's 103, not " << Desk::nameOf(d.edit());
    } else {
        EXPECT_EQ(d.state().editor.CUR_PRG, current) << "the current program stays";
        EXPECT_TRUE(d.edit() == made) << "the editor keeps " << Desk::nameOf(made) << ", not "
                                      << Desk::nameOf(d.edit());
    }
    EXPECT_FALSE(d.queue().isWriting()) << "nothing is written";
    EXPECT_EQ(d.synth().programDumpsSent(), dumpsBefore);
    EXPECT_TRUE(d.rig.outside.messages.messages.empty()) << "nothing is said";

    if (c.act == Act::SecondPick) {
        // The second pick's own answer lands.
        d.synth().releaseProgramAnswers();
        d.rig.settle();
        EXPECT_EQ(d.state().editor.CUR_PRG, kSecond);
        EXPECT_TRUE(d.edit() == d.synthShown(kSecond)) << "the editor shows " << Desk::nameOf(d.edit());
        EXPECT_TRUE(d.mirror(kSecond) == d.synth().programs[kSecond].GetData());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EditorBankPane, AnswerToAClick,
    ::testing::Values(LateAnswer{"NothingDoneMeanwhile", Act::Nothing, true},
                      LateAnswer{"PasteProgramMeanwhile", Act::PasteProgram, false},
                      LateAnswer{"TimbreTemplateMeanwhile", Act::TimbreTemplate, false},
                      LateAnswer{"MorpherSendMeanwhile", Act::MorpherSend, false},
                      LateAnswer{"GeneticsSendMeanwhile", Act::GeneticsSend, false},
                      LateAnswer{"SecondPickMeanwhile", Act::SecondPick, false}),
    [](const ::testing::TestParamInfo<LateAnswer>& info) { return std::string(info.param.name); });

// ---- What shows the program that arrives -------------------------------------

// The lit category buttons of a bank pane.
std::vector<std::int64_t> litOf(const std::function<CatButClass*(int)>& button)
{
    std::vector<std::int64_t> lit;
    for (int n = 0; n < BankLista_cont::kCategoryButtons; ++n)
        if (button(n)->Value)
            lit.push_back(n);
    return lit;
}

struct ClickedList {
    const char* name;
    bool bankManager;  // the bank manager's list, else the editor's bank pane
    // The click is the right-click that opens the row's menu, and the
    // program arrives while the menu is open.
    bool rightClick;
};

void PrintTo(const ClickedList& c, std::ostream* os)
{
    *os << c.name;
}

class TheProgramThatArrives : public ::testing::TestWithParam<ClickedList> {};

// The lists file 103 as a program of category 1, the synthesizer as one of
// category 5 under another name. The bank manager open, 103 clicked in one
// of the bank lists: the synthesizer's 103 arrives and becomes the current
// program. Every category lamp lights its category, and the row's menu
// names it.
TEST_P(TheProgramThatArrives, LightsItsCategoryAndTheRowsMenuNamesIt)
{
    const ClickedList& c = GetParam();
    constexpr std::int64_t kListed = 1;
    constexpr std::int64_t kArrived = 5;
    Desk d;
    ASSERT_TRUE(d.rig.online);
    d.state().bank.EVL_PROG[kPicked].SetCat(kListed);
    d.synth().programs[kPicked].SetCat(kArrived);
    hands::click(*d.rig.editor().QvzButBM(), QPoint(10, 7));
    d.rig.settle();
    P_BANK* manager = sim::WindowRig::openWindow<P_BANK>();
    ASSERT_NE(manager, nullptr);
    ListBox_Prog_Class& list = c.bankManager ? *manager->PrgGrid() : d.list();
    const std::string listed = d.name(kPicked);
    fakes::FakePopupMenus& menus = d.rig.outside.popups;

    if (c.rightClick)
        menus.whileOpen = [&] { d.rig.settle(); };
    else
        hands::pressProgram(list, kPicked);
    d.rig.settle();
    menus.answers = {kMenuNoChoice};
    hands::pressProgram(list, kPicked, Qt::RightButton);
    d.rig.settle();
    menus.whileOpen = nullptr;
    ASSERT_EQ(d.state().editor.CUR_PRG, kPicked);
    ASSERT_TRUE(d.mirror(kPicked) == d.synth().programs[kPicked].GetData()) << "the synthesizer's 103 arrived";
    const std::string arrived = d.name(kPicked);
    ASSERT_NE(arrived, listed);

    const std::vector<std::int64_t> lit{kArrived};
    EXPECT_EQ(litOf([&](int n) { return d.rig.editor().bankPane().CatBut[std::size_t(n)]; }), lit)
        << "the editor's bank pane";
    EXPECT_EQ(litOf([&](int n) { return manager->CatBut(n); }), lit) << "the bank manager";
    // The menu as the user chose from it.
    std::vector<std::string> captions;
    for (const MenuEntry& entry : menus.lastEntries)
        captions.push_back(entry.caption);
    const std::string named = Declaration_Module::FormatPrg(kPicked) + "  " + arrived;
    for (const std::string command : {"Copy: ", "Rename: ", "Initialize: "})
        EXPECT_NE(std::find(captions.begin(), captions.end(), command + named), captions.end())
            << command << named << " in " << ::testing::PrintToString(captions);
}

INSTANTIATE_TEST_SUITE_P(BankLists, TheProgramThatArrives,
                         ::testing::Values(ClickedList{"EditorBankPane", false, false},
                                           ClickedList{"BankManager", true, false},
                                           ClickedList{"EditorBankPaneRightClick", false, true},
                                           ClickedList{"BankManagerRightClick", true, true}),
                         [](const ::testing::TestParamInfo<ClickedList>& info) { return std::string(info.param.name); });

// With the ARC selected, 005 clicked; Vortalux Model > Vortalux; the answer
// comes: it belongs to the ARC's bank, which has left the lists.
TEST(AnswerToAClickInTheModelLeft, LandsNowhere)
{
    constexpr int kAsked = 4;
    Desk d;
    ASSERT_TRUE(d.rig.online);
    ASSERT_TRUE(d.state().synth.VX_ARC);
    d.synth().programs[kAsked].SetData(SimSynth::makeRecord(8005));
    const Block arcListed = d.mirror(kAsked);
    d.synth().options.slowProgramAnswers = true;
    d.clickProgram(kAsked);
    ASSERT_EQ(d.synth().slowAnswers(), 1u);
    ASSERT_TRUE(d.rig.choose(MenuEditNames::kModelVortalux));
    ASSERT_FALSE(d.state().synth.VX_ARC);
    const Block vortaluxListed = d.mirror(kAsked);
    const Block shown = d.edit();
    const std::int64_t current = d.state().editor.CUR_PRG;

    d.synth().releaseProgramAnswers();
    d.rig.settle();
    EXPECT_TRUE(d.mirror(kAsked) == vortaluxListed)
        << "the Vortalux bank's 005 stays, not " << Desk::nameOf(d.mirror(kAsked));
    EXPECT_TRUE(d.edit() == shown) << "the editor keeps " << Desk::nameOf(shown) << ", not "
                                   << Desk::nameOf(d.edit());
    EXPECT_EQ(d.state().editor.CUR_PRG, current);
    EXPECT_TRUE(d.rig.outside.messages.messages.empty());

    // Nor does the ARC bank take it behind the user's back.
    ASSERT_TRUE(d.rig.choose(MenuEditNames::kModelVortaluxARC));
    EXPECT_TRUE(d.mirror(kAsked) == arcListed) << "the ARC bank's 005 is " << Desk::nameOf(d.mirror(kAsked));
}

} // namespace vx::lateanswers
