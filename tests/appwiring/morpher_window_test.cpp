// The Morpher window through the program's own wiring: the Sound Generators
// menu opens it without a sound, its slider sends the step it reaches as the
// edit program, its exclusion grid keeps parameters, and it hides with its
// choices when closed.

#include "GeneratorWindowFixture.h"
#include "support/WindowRig.h"

#include "editor/IntroCon.h"
#include "generators/GenFiltersView.h"
#include "generators/MorphFun.h"
#include "generators/MorpherWindow.h"
#include "menus/MenuItems.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

namespace vx {
namespace {

class MorpherWindowTest : public GeneratorWindowFixture<Morpher_Win> {
protected:
    MorpherWindowTest() : GeneratorWindowFixture("OptionsMorpher") {}

    Morpher_Win& open() { return openFromMenu(); }
    void moveSlider(Morpher_Win& w, int value)
    {
        w.SCR->setValue(value);
        rig.settle();
    }
};

TEST_F(MorpherWindowTest, OpeningFromTheMenuSendsNothingAndShowsTheDefaultPreset)
{
    Morpher_Win& w = open();
    EXPECT_EQ(rig.synth().heardMessages.size(), heardBefore);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Morpher"));
    EXPECT_EQ(w.Prg_A->get_Selected(), std::vector<std::int64_t>{50});
    EXPECT_EQ(w.Prg_B->get_Selected(), std::vector<std::int64_t>{93});
    EXPECT_EQ(w.MOM_VX.Data, rig.state().bank.EVL_PROG[50].Data);
    EXPECT_EQ(w.DAD_VX.Data, rig.state().bank.EVL_PROG[93].Data);
    EXPECT_EQ(w.SCR->value(), 41);
    EXPECT_EQ(w.SlidTag, -1); // nothing sent yet
    EXPECT_EQ(w.MorphLabel->text().toStdString(), rig.state().bank.EVL_PROG[50].trimName() + " to -> "
                                                     + rig.state().bank.EVL_PROG[93].trimName());
    ASSERT_EQ(w.Morphers.size(), 101u);
    EXPECT_EQ(w.GFT->PPGrid->topLevelItemCount(), 28);
}

TEST_F(MorpherWindowTest, TheSliderSendsEachStepItReachesAsTheEditProgram)
{
    Morpher_Win& w = open();
    for (const int step : {42, 60, 100, 0}) {
        const int before = editDumps();
        moveSlider(w, step);
        EXPECT_EQ(editDumps(), before + 1) << step;
        EXPECT_EQ(rig.synth().editBuffer.Data, w.Morphers[static_cast<std::size_t>(step)].Data) << step;
        EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, w.Morphers[static_cast<std::size_t>(step)].Data) << step;
        EXPECT_EQ(w.SlidTag, step);
    }
    // The step already sent is not sent again; the guard is down afterwards.
    const int before = editDumps();
    w.qSv_Change();
    rig.settle();
    EXPECT_EQ(editDumps(), before);
    EXPECT_FALSE(rig.state().editor.GONOT);
    // Step 0 and 100 are A and B.
    EXPECT_EQ(w.Morphers[0].VX_Decode()[47], w.MOM_VX.VX_Decode()[47]);
    EXPECT_EQ(w.Morphers[100].VX_Decode()[47], w.DAD_VX.VX_Decode()[47]);
}

TEST_F(MorpherWindowTest, AnExcludedParameterKeepsAsValueAndTheSynthesizerGoesBackToA)
{
    Morpher_Win& w = open();
    moveSlider(w, 70);
    const int row = w.filters.rowOf(47); // CUTOFF of timbre A
    QTreeWidgetItem* item = w.GFT->rowItem(row);
    ASSERT_NE(item, nullptr);
    const int before = editDumps();
    item->setCheckState(0, Qt::Checked);
    rig.settle();
    EXPECT_TRUE(w.filters.excluded(row));
    EXPECT_EQ(w.SCR->value(), 0);
    EXPECT_EQ(editDumps(), before + 1);
    const std::int64_t a = w.MOM_VX.VX_Decode()[47];
    for (const auto& step : w.Morphers)
        EXPECT_EQ(step.VX_Decode()[47], a);
    EXPECT_EQ(rig.synth().editBuffer.Data, w.Morphers[0].Data);

    // Reset All includes it again.
    w.GFT->ResetButton->click();
    rig.settle();
    EXPECT_FALSE(w.filters.excluded(row));
    EXPECT_EQ(item->checkState(0), Qt::Unchecked);
}

TEST_F(MorpherWindowTest, ChoosingProgramBAuditionsItAndEndsAtBsEnd)
{
    Morpher_Win& w = open();
    const int before = editDumps();
    w.Prg_B->selectionModel()->select(w.Prg_B->model()->index(7, 0), QItemSelectionModel::ClearAndSelect);
    rig.settle();
    EXPECT_EQ(w.DAD_VX.Data, rig.state().bank.EVL_PROG[7].Data);
    EXPECT_EQ(w.SCR->value(), 100);
    EXPECT_EQ(editDumps(), before + 2); // the program chosen, then step 100
    EXPECT_EQ(rig.synth().editBuffer.Data, w.Morphers[100].Data);
}

TEST_F(MorpherWindowTest, ClosingHidesItWithItsChoices)
{
    Morpher_Win& w = open();
    moveSlider(w, 33);
    w.filters.setExcluded(5, true);
    rig.settle();
    moveSlider(w, 12);
    w.close();
    rig.settle();
    EXPECT_EQ(window(), nullptr);
    Morpher_Win& again = open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.SCR->value(), 12);
    EXPECT_TRUE(again.filters.excluded(5));
    EXPECT_EQ(again.Prg_A->get_Selected(), std::vector<std::int64_t>{50});
}

// The pane is the window's 1000 x 600 content under the menu bar, painted
// with the model's background picture where no control stands; pictures of
// both models.
TEST_F(MorpherWindowTest, Picture)
{
    Morpher_Win& w = open();
    w.filters.setGroupExcluded(7, true);
    w.GFT->refresh();
    moveSlider(w, 41);
    EXPECT_EQ(w.pane()->size(), QSize(1000, 600));
    EXPECT_EQ(w.height(), 600 + w.menuBar()->height());
    const QPoint empty(620, 262);
    EXPECT_EQ(w.pane()->grab().toImage().pixel(empty),
              QImage(QString::fromStdString((wiringtest::resourcesFolder() / "arcBack.png").string())).pixel(empty));
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("morpher")));
    ASSERT_TRUE(rig.menuBar().choose(MenuEditNames::kModelVortalux));
    EXPECT_EQ(w.pane()->grab().toImage().pixel(empty),
              QImage(QString::fromStdString((wiringtest::resourcesFolder() / "vxBack.png").string())).pixel(empty));
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("morpher-vortalux")));
    const QFontMetrics metrics(w.MorphLabel->font());
    EXPECT_LE(metrics.horizontalAdvance(w.MorphLabel->text()), w.MorphLabel->contentsRect().width());
}

} // namespace
} // namespace vx
