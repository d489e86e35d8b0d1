// The Program Genetics window through the program's own wiring: the Sound
// Generators menu opens it without a sound, its generate buttons breed 100
// children that keep the excluded parameters of parent 1, Auto Audition sends
// a chosen child as the edit program, "<" keeps children, and it hides with
// everything in it when closed.

#include "GeneratorWindowFixture.h"
#include "support/WindowRig.h"

#include "editor/IntroCon.h"
#include "generators/GenFiltersView.h"
#include "generators/GeneticsWindow.h"
#include "lists/DragCarrier.h"
#include "lists/ProgramListBox.h"
#include "menus/MenuItems.h"
#include "support/UserHands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace vx {
namespace {

class GeneticsWindowTest : public GeneratorWindowFixture<SndGen_Win> {
protected:
    GeneticsWindowTest() : GeneratorWindowFixture("OptionsProgramGenetics") {}

    SndGen_Win& open()
    {
        SndGen_Win& w = openFromMenu();
        w.seedSource = [] { return std::uint64_t{2026}; };
        return w;
    }
    void select(List_Program_Class& list, int row)
    {
        list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        rig.settle();
    }
};

TEST_F(GeneticsWindowTest, OpeningFromTheMenuSendsNothingAndChoosesTheFirstBankProgram)
{
    EXPECT_EQ(rig.state().windows.Win_GENE, 0);
    SndGen_Win& w = open();
    EXPECT_EQ(rig.synth().heardMessages.size(), heardBefore);
    EXPECT_EQ(rig.state().windows.Win_GENE, 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Program Genetics"));
    EXPECT_EQ(w.Prg_M->PRG_COUNT(), 300);
    EXPECT_EQ(w.Prg_M->get_Selected(), std::vector<std::int64_t>{0});
    EXPECT_EQ(w.Prg_D->get_Selected(), std::vector<std::int64_t>{0});
    EXPECT_EQ(w.MOM_PRG.Data, rig.state().bank.EVL_PROG[0].Data);
    EXPECT_EQ(w.MomText->text().toStdString(), rig.state().bank.EVL_PROG[0].trimName());
    EXPECT_TRUE(w.AutoA->isChecked());
    EXPECT_EQ(w.Last_Action, -1);
}

TEST_F(GeneticsWindowTest, EachButtonBreedsAHundredChildrenKeepingTheExcludedParameters)
{
    SndGen_Win& w = open();
    select(*w.Prg_M, 10);
    select(*w.Prg_D, 200);
    EXPECT_EQ(w.DadText->text().toStdString(), rig.state().bank.EVL_PROG[200].trimName());
    w.filters.setExcluded(w.filters.rowOf(47), true); // before any generation: nothing bred
    EXPECT_EQ(w.Prg_KIDS->PRG_COUNT(), 0);
    const std::vector<std::int64_t> mom = w.MOM_PRG.VX_Decode();
    for (int mode = 0; mode < 4; ++mode) {
        const int before = editDumps();
        w.ButGen[static_cast<std::size_t>(mode)]->click();
        rig.settle();
        EXPECT_EQ(editDumps(), before) << mode; // breeding sends nothing
        EXPECT_EQ(w.Last_Action, mode);
        ASSERT_EQ(w.Prg_KIDS->PRG_COUNT(), 100) << mode;
        EXPECT_TRUE(w.Prg_KIDS->get_Selected().empty());
        for (const VX_Program& kid : w.Prg_KIDS->programs()) {
            const std::vector<std::int64_t> v = kid.VX_Decode();
            EXPECT_EQ(v[47], mom[47]) << mode;
            EXPECT_EQ(v[12], mom[12]) << mode;
        }
    }
}

TEST_F(GeneticsWindowTest, AutoAuditionSendsTheChosenChildAndLessThanKeepsIt)
{
    SndGen_Win& w = open();
    w.ButGen[3]->click();
    rig.settle();
    const int before = editDumps();
    select(*w.Prg_KIDS, 5);
    EXPECT_EQ(editDumps(), before + 1);
    EXPECT_EQ(rig.synth().editBuffer.Data, w.Prg_KIDS->PROG(5)->Data);
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, w.Prg_KIDS->PROG(5)->Data);
    EXPECT_FALSE(rig.state().editor.GONOT);

    w.Prg_KIDS->selectionModel()->select(w.Prg_KIDS->model()->index(9, 0), QItemSelectionModel::Select);
    w.BevelButton3->click();
    rig.settle();
    ASSERT_EQ(w.Prg_TOP->PRG_COUNT(), 2);
    EXPECT_EQ(w.Prg_TOP->PROG(0)->Data, w.Prg_KIDS->PROG(5)->Data);
    EXPECT_EQ(w.Prg_TOP->PROG(1)->Data, w.Prg_KIDS->PROG(9)->Data);

    // Unticked, a choice sends nothing.
    w.AutoA->setChecked(false);
    const int quiet = editDumps();
    select(*w.Prg_KIDS, 20);
    select(*w.Prg_M, 3);
    EXPECT_EQ(editDumps(), quiet);
    EXPECT_EQ(w.MOM_PRG.Data, rig.state().bank.EVL_PROG[3].Data);
}

TEST_F(GeneticsWindowTest, AGridChangeBreedsAgainAndSelectsTheSameChildNumber)
{
    SndGen_Win& w = open();
    w.AutoA->setChecked(false);
    w.ButGen[0]->click();
    rig.settle();
    select(*w.Prg_KIDS, 7);
    w.GFT->rowItem(w.filters.rowOf(100))->setCheckState(0, Qt::Checked);
    rig.settle();
    EXPECT_EQ(w.Prg_KIDS->PRG_COUNT(), 100);
    EXPECT_EQ(w.Prg_KIDS->get_Selected(), std::vector<std::int64_t>{7});
    const std::int64_t mom = w.MOM_PRG.VX_Decode()[100];
    for (const VX_Program& kid : w.Prg_KIDS->programs())
        EXPECT_EQ(kid.VX_Decode()[100], mom);
}

TEST_F(GeneticsWindowTest, WithoutBothParentsItSaysSoAndBreedsNothing)
{
    SndGen_Win& w = open();
    w.Prg_D->clearSelection();
    rig.settle();
    w.ButGen[1]->click();
    rig.settle();
    ASSERT_FALSE(rig.outside.messages.messages.empty());
    EXPECT_EQ(rig.outside.messages.messages.back(), "Please select Parent 1 and 2!");
    EXPECT_EQ(w.Prg_KIDS->PRG_COUNT(), 0);
    EXPECT_EQ(w.Last_Action, 1);
}

TEST_F(GeneticsWindowTest, ClosingHidesItWithItsChildren)
{
    SndGen_Win& w = open();
    w.ButGen[2]->click();
    rig.settle();
    w.close();
    rig.settle();
    EXPECT_EQ(window(), nullptr);
    SndGen_Win& again = open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.Prg_KIDS->PRG_COUNT(), 100);
    EXPECT_EQ(rig.state().windows.Win_GENE, 1);
}

// A drag of a list's selected programs, started on `row`, ending over another
// list as the platform delivers it: enter, move, drop. True when the list
// took the drag's enter.
bool dragOnto(List_Program_Class& from, int row, List_Program_Class& onto)
{
    const std::optional<DragPayload> payload = from.dragRow(row);
    if (!payload)
        return false;
    QMimeData mime;
    hands::putPayload(mime, *payload);
    return hands::dragAndDrop(*onto.viewport(), mime, onto.viewport()->rect().center()).entered;
}

TEST_F(GeneticsWindowTest, TheKidsTakeNoDroppedProgramsWhileTopOffspringDoes)
{
    SndGen_Win& w = open();
    w.AutoA->setChecked(false);
    w.ButGen[1]->click();
    ASSERT_EQ(w.Prg_KIDS->PRG_COUNT(), 100);
    const std::vector<VX_Program> kids(w.Prg_KIDS->programs().begin(), w.Prg_KIDS->programs().end());
    // A drag carries the selected rows.
    w.Prg_M->selectionModel()->select(w.Prg_M->model()->index(4, 0), QItemSelectionModel::ClearAndSelect);

    EXPECT_FALSE(dragOnto(*w.Prg_M, 4, *w.Prg_KIDS));
    EXPECT_EQ(std::vector<VX_Program>(w.Prg_KIDS->programs().begin(), w.Prg_KIDS->programs().end()), kids);

    // The same drag onto the kept children is taken and appended.
    EXPECT_TRUE(dragOnto(*w.Prg_M, 4, *w.Prg_TOP));
    ASSERT_EQ(w.Prg_TOP->PRG_COUNT(), 1);
    EXPECT_EQ(w.Prg_TOP->PROG(0)->Data, w.Prg_M->PROG(4)->Data);
}

// The pane is the window's 1000 x 600 content under the menu bar, painted
// with the model's background picture where no control stands; pictures of
// both models.
TEST_F(GeneticsWindowTest, Picture)
{
    SndGen_Win& w = open();
    w.AutoA->setChecked(false);
    w.ButGen[0]->click();
    rig.settle();
    select(*w.Prg_KIDS, 2);
    w.BevelButton3->click();
    rig.settle();
    EXPECT_EQ(w.pane()->size(), QSize(1000, 600));
    EXPECT_EQ(w.height(), 600 + w.menuBar()->height());
    const QPoint empty(590, 400);
    EXPECT_EQ(w.pane()->grab().toImage().pixel(empty),
              QImage(QString::fromStdString((wiringtest::resourcesFolder() / "arcBack.png").string())).pixel(empty));
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("genetics")));

    ASSERT_TRUE(rig.menuBar().choose(MenuEditNames::kModelVortalux));
    EXPECT_EQ(w.pane()->grab().toImage().pixel(empty),
              QImage(QString::fromStdString((wiringtest::resourcesFolder() / "vxBack.png").string())).pixel(empty));
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("genetics-vortalux")));
}

} // namespace
} // namespace vx
