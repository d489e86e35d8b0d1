// The menu bars of the Morpher and Program Genetics windows: every item with
// its text and shortcut, no shortcut twice in a bar, every command enabled,
// and each carried out the user's way (chosen from the menu, or by its
// shortcut in the window).

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include <set>

#include "GeneratorUserRig.h"
#include "appwiring/GeneratorWindowFixture.h"
#include "bankmanager/P_BANK.h"
#include "generators/GeneticsWindow.h"
#include "generators/MorpherWindow.h"
#include "library/AddToWin.h"
#include "library/WriteProgram.h"
#include "menus/GeneratorMenuItems.h"
#include "phantom/PhantomWindow.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

using namespace generatortest;

// The File menu both bars share, then the Edit menu under its own name.
std::vector<std::string> fileAndEditItems(const std::string& editMenu)
{
    return {
        "FileMenu=&File",
        "FileMenu/FileBankManagerLibrarian=Vortalux Bank Manager / Librarian [Ctrl+L]",
        "FileMenu/FilePhantomProgramBanks=Phantom Program Banks [Ctrl+Shift+L]",
        "FileMenu/UntitledSeparator=",
        "FileMenu/FileQuit=Close [Ctrl+W]",
        editMenu + "=Edit",
        editMenu + "/EditAddtoLibrary=Add to Library [Ctrl+A]",
        editMenu + "/EditWrite=Write [Ctrl+Shift+W]",
    };
}

void expectEveryCommandEnabledOnce(const MenuBar& bar)
{
    std::set<QKeySequence> seen;
    for (QAction* action : bar.commands()) {
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        if (!action->shortcut().isEmpty()) {
            EXPECT_TRUE(seen.insert(action->shortcut()).second) << action->objectName().toStdString();
        }
    }
}

class MorpherMenuTest : public GeneratorWindowFixture<Morpher_Win> {
protected:
    MorpherMenuTest() : GeneratorWindowFixture("OptionsMorpher") {}
};

TEST_F(MorpherMenuTest, TheBarHoldsFileAndEdit)
{
    Morpher_Win& w = openFromMenu();
    ASSERT_NE(w.menuBar(), nullptr);
    EXPECT_EQ(barItems(*w.menuBar()), fileAndEditItems("EdMenu"));
    expectEveryCommandEnabledOnce(*w.menuBar());
    // The controls stand below the bar.
    EXPECT_GE(w.pane()->y(), w.menuBar()->height());
}

TEST_F(MorpherMenuTest, CloseHidesTheWindowWithItsChoices)
{
    Morpher_Win& w = openFromMenu();
    w.SCR->setValue(17);
    rig.settle();
    w.menuBar()->item("FileQuit")->trigger();
    rig.settle();
    EXPECT_EQ(window(), nullptr);
    Morpher_Win& again = openFromMenu();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.SCR->value(), 17);

    hands::shortcut(again, Qt::Key_W, Qt::ControlModifier);
    rig.settle();
    EXPECT_EQ(window(), nullptr) << "Cmd+W";
}

TEST_F(MorpherMenuTest, AddToLibraryAndWriteActOnTheEditProgram)
{
    Morpher_Win& w = openFromMenu();
    w.SCR->setValue(80);
    rig.settle();
    hands::shortcut(w, Qt::Key_A, Qt::ControlModifier);
    rig.settle();
    AddToWin* adding = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(adding, nullptr) << "Cmd+A";
    EXPECT_EQ(adding->EText->text().toStdString(), w.Morphers[80].trimName());
    adding->PushButton1->click();
    rig.settle();

    const int requests = rig.synth().counters.currentRequests;
    w.menuBar()->item("EditWrite")->trigger();
    writesnd* writing = awaitWriteDialog();
    ASSERT_NE(writing, nullptr);
    EXPECT_EQ(rig.synth().counters.currentRequests, requests + 1);
    writing->close();
    rig.settle();
    hands::shortcut(w, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    writing = awaitWriteDialog();
    ASSERT_NE(writing, nullptr) << "Cmd+Shift+W";
    EXPECT_EQ(rig.synth().counters.currentRequests, requests + 2);
    writing->close();
    rig.settle();
}

TEST_F(MorpherMenuTest, TheFileMenuOpensTheBankManagerAndThePhantomBanks)
{
    Morpher_Win& w = openFromMenu();
    EXPECT_TRUE(w.menuBar()->choose("FileBankManagerLibrarian"));
    rig.settle();
    EXPECT_NE(sim::WindowRig::openWindow<P_BANK>(), nullptr);
    EXPECT_TRUE(w.menuBar()->choose("FilePhantomProgramBanks"));
    rig.settle();
    EXPECT_NE(sim::WindowRig::openWindow<PhanSnd>(), nullptr);
    EXPECT_EQ(window(), &w) << "the morpher stays open";
    EXPECT_EQ(rig.synth().heardMessages.size(), heardBefore);
}

class GeneticsMenuTest : public GeneratorWindowFixture<SndGen_Win> {
protected:
    GeneticsMenuTest() : GeneratorWindowFixture("OptionsProgramGenetics") {}
};

TEST_F(GeneticsMenuTest, TheBarHoldsFileEditAndFunctions)
{
    SndGen_Win& w = openFromMenu();
    std::vector<std::string> expected = fileAndEditItems("EditMenu");
    for (const char* line : {"FunctionsMenu=Functions", "FunctionsMenu/genFunction0=MIX [Ctrl+1]",
                             "FunctionsMenu/genFunction1=MORPH [Ctrl+2]", "FunctionsMenu/genFunction2=MUTATE [Ctrl+3]",
                             "FunctionsMenu/genFunction3=RANDOM [Ctrl+4]"})
        expected.emplace_back(line);
    EXPECT_EQ(barItems(*w.menuBar()), expected);
    expectEveryCommandEnabledOnce(*w.menuBar());
}

TEST_F(GeneticsMenuTest, EachFunctionBreedsAsItsButtonDoes)
{
    SndGen_Win& w = openFromMenu();
    w.seedSource = [] { return std::uint64_t{5}; };
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int mode = 0; mode < 4; ++mode) {
        w.ButGen[static_cast<std::size_t>(mode)]->click();
        rig.settle();
        std::vector<Block> byButton;
        for (std::int64_t i = 0; i < w.Prg_KIDS->PRG_COUNT(); ++i)
            byButton.push_back(w.Prg_KIDS->PROG(i)->GetData());
        w.Prg_KIDS->Reset();
        w.Last_Action = -1;

        hands::shortcut(w, keys[mode], Qt::ControlModifier);
        rig.settle();
        EXPECT_EQ(w.Last_Action, mode);
        ASSERT_EQ(w.Prg_KIDS->PRG_COUNT(), 100) << mode;
        for (std::int64_t i = 0; i < 100; ++i)
            ASSERT_EQ(w.Prg_KIDS->PROG(i)->GetData(), byButton[static_cast<std::size_t>(i)]) << mode << " child " << i;

        w.Prg_KIDS->Reset();
        w.menuBar()->item(GeneratorMenuNames::kGenerate[mode])->trigger();
        rig.settle();
        EXPECT_EQ(w.Prg_KIDS->PRG_COUNT(), 100) << "chosen from the menu: " << mode;
    }
}

TEST_F(GeneticsMenuTest, WithoutBothParentsAFunctionSaysSo)
{
    SndGen_Win& w = openFromMenu();
    w.Prg_D->Reset();
    const std::size_t before = rig.outside.messages.messages.size();
    hands::shortcut(w, Qt::Key_1, Qt::ControlModifier);
    rig.settle();
    ASSERT_EQ(rig.outside.messages.messages.size(), before + 1);
    EXPECT_EQ(w.Prg_KIDS->PRG_COUNT(), 0);
}

TEST_F(GeneticsMenuTest, CloseHidesAndAddToLibraryOpensTheDialogOnTheEditProgram)
{
    SndGen_Win& w = openFromMenu();
    rig.state().editor.EVL_EDIT.SetName("EDITED");
    w.menuBar()->item("EditAddtoLibrary")->trigger();
    rig.settle();
    AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->EText->text(), QStringLiteral("EDITED"));
    dialog->PushButton1->click();
    rig.settle();

    hands::shortcut(w, Qt::Key_W, Qt::ControlModifier);
    rig.settle();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(rig.state().windows.Win_GENE, 1);
    EXPECT_EQ(&openFromMenu(), &w);
}

} // namespace
} // namespace vx
