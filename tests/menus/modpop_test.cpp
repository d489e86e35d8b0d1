// Features by number and by name: windows open through the dispatch, unknown
// codes and names do nothing, the program clipboard takes copies, and the
// category pop-up answers the category chosen.

#include <gtest/gtest.h>

#include "menus/CommandRig.h"
#include "support/FakeDialogs.h"

namespace vx {
namespace {

using fakes::RecordingWindows;

struct ModPopTest : ::testing::Test {
    AppState state;
    RecordingWindows windows;
    fakes::FakeSnapshots snapshots;
    fakes::FakePopupMenus popups;
    ModPop pop{state, [this] {
                   ModPop::Services s;
                   s.windows = &windows;
                   s.snapshots = &snapshots;
                   s.popups = &popups;
                   return s;
               }()};
};

TEST_F(ModPopTest, CodesOpenTheirWindowsAndOtherCodesDoNothing)
{
    using W = FeatureWindow;
    for (std::int64_t code : {501, 502, 503, 504, 505, 506, 507, 508, 0, -1})
        pop.OpenByCode(code, 7, 9);
    EXPECT_EQ(windows.shown, (std::vector<W>{W::BankManager, W::ProgramGenetics, W::Morpher, W::Snapshots,
                                              W::PhantomBanks}));
    for (const char* name : {"Pad", "Banks", "Controls", "receive", "Layer A", "Global", "Genetics", "Morpher"})
        pop.EditorsListMenu(name);
    EXPECT_EQ(windows.shown.size(), 9u);
    EXPECT_EQ(windows.shown[5], W::Editor);
    EXPECT_EQ(windows.shown[6], W::GlobalParameters);
    EXPECT_EQ(windows.shown[7], W::ProgramGenetics);
    EXPECT_EQ(windows.shown[8], W::Morpher);
}

TEST_F(ModPopTest, AddSnapshotTwiceAddsTwoCopiesOfTheEditProgram)
{
    state.editor.EVL_EDIT.SetData(SimSynth::makeRecord(3));
    pop.OpenByCode(800, 0, 0);
    pop.EditorsListMenu("Snap");
    ASSERT_EQ(snapshots.list.size(), 2u);
    EXPECT_EQ(snapshots.list[1].GetData(), SimSynth::makeRecord(3));
}

TEST_F(ModPopTest, TheProgramClipboardTakesCopies)
{
    state.bank.EVL_PROG[4].SetData(SimSynth::makeRecord(4));
    state.editor.EVL_EDIT.SetData(SimSynth::makeRecord(5));
    pop.ProgramListMenu(1, 4);
    pop.ProgramListMenu(1, 4);
    pop.ProgramListMenu(1, 300); // no such bank program
    EXPECT_EQ(state.bank.COPY_PROG_COUNT, 2);
    EXPECT_EQ(state.bank.COPY_PRG[1].GetData(), SimSynth::makeRecord(4));

    pop.ProgramListMenu(2, 0);
    EXPECT_EQ(state.bank.COPY_PROG_COUNT, 1);
    EXPECT_EQ(state.bank.COPY_PRG[0].GetData(), SimSynth::makeRecord(5));
    EXPECT_EQ(state.bank.COPY_PRG[1].GetData(), SimSynth::makeRecord(4)); // kept, no longer counted
    state.bank.COPY_PRG[0].SetName("Changed");
    EXPECT_EQ(state.editor.EVL_EDIT.GetData(), SimSynth::makeRecord(5));
}

TEST_F(ModPopTest, TheCategoryPopUpOffersEightCategoriesOfTheModel)
{
    popups.chooseCaption = "BRASS";
    EXPECT_EQ(pop.SetCategory(), 3);
    ASSERT_EQ(popups.lastEntries.size(), 8u);
    EXPECT_EQ(popups.lastEntries[0].caption, "SYNTH");
    state.synth.VX_ARC = true;
    popups.chooseCaption = "PAD/AIRY";
    EXPECT_EQ(pop.SetCategory(), 3);
    popups.chooseCaption = "USER";
    EXPECT_EQ(pop.SetCategory(), -1) << "the user category is not offered";
    popups.chooseCaption.clear();
    EXPECT_EQ(pop.SetCategory(), -1);
}

TEST_F(ModPopTest, TheApplicationBarOpensTheBankManagerAndTheEditorInEveryWindow)
{
    sim::ensureApp();
    MenuBar bar(MenuBarAppItems());
    const MenuHandlers app = MenuBarAppHandlers(pop, windows);
    MenuHandlers window; // a window with no handlers of these names
    bar.setHandlers({&window, &app});
    for (const QAction* action : bar.commands())
        EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(bar.choose(MenuBarAppNames::kBankManager));
    EXPECT_TRUE(bar.choose(MenuBarAppNames::kEditPanel));
    EXPECT_EQ(windows.shown, (std::vector<FeatureWindow>{FeatureWindow::BankManager, FeatureWindow::Editor}));
}

TEST(ModPopCommands, ButtonCommandsReachTheDispatch)
{
    menutest::CommandRig rig;
    ASSERT_TRUE(rig.ready);
    ModuleNew& senders = rig.engine().senders();
    // Codes the buttons carry open the program's own windows (501 does nothing).
    const std::pair<std::int64_t, const char*> opens[] = {
        {503, "Program Genetics"}, {505, "Morpher"}, {508, "Phantom Banks"}, {200, "V-Piano"},
        {106, "Global Settings"},  {99, nullptr},    {501, nullptr},
    };
    for (const auto& [code, title] : opens) {
        senders.SendCommandMessage(0, code);
        if (!title)
            continue;
        EXPECT_TRUE(sim::processUntil([title = title] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowTitle() == QString::fromLatin1(title))
                    return true;
            return false;
        })) << code;
    }
    EXPECT_EQ(rig.state().windows.Win_Main, 1) << "106 opens the program's own global-parameters window";
    senders.SendCommandMessage(0, 800);
    EXPECT_EQ(rig.snapshots.list.size(), 1u);
    const int dumps = rig.synth().counters.editDumps;
    senders.SendCommandMessage(0, 70);
    rig.settle();
    EXPECT_EQ(rig.synth().counters.editDumps, dumps + 1);
}

} // namespace
} // namespace vx
