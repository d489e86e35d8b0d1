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
#include "base/UiFonts.h"
#include "lists/List_Program_Class.h"
#include "lists/RowPainter.h"
#include "menus/MenuItems.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolTip>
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

// The category texts of the rows show whole ("BELL/DECAY" among them) at
// the list's width, on both models; a list too narrow for one shows it
// elided with "..." and whole in the row's tooltip.
TEST_F(MorpherWindowTest, RowsShowTheirCategoryWholeOrElidedWithATooltip)
{
    for (std::size_t p = 0; p < 8; ++p)
        rig.state().bank.EVL_PROG[p].SetCat(4); // BELL/DECAY, BELL/DY on the Vortalux
    Morpher_Win& w = open();
    List_Program_Class& list = *w.Prg_A;
    list.Populate_Cat(4);
    rig.settle();
    ASSERT_GT(list.model()->rowCount(), 0);
    ASSERT_EQ(list.rowHeight(), List_Module::kNamesAndCategoriesHeight);
    const auto categoryOf = [&](int width) {
        const RowPicture row = rowPicture(RowCell::Copy, RowLayout::NamesAndCategories, *list.PROG(0), 0, false,
                                          width, kRowMargin, rig.state().synth.VX_ARC);
        const auto placed = RowPainter::placeTexts(row, width);
        for (std::size_t i = 0; i < row.texts.size(); ++i)
            if (row.texts[i].baseline == 28)
                return placed[i];
        return RowPainter::PlacedText{};
    };
    const int width = list.viewport()->width() - List_Program_Class::kNumberWidth;
    for (const char* model : {"arc", "vortalux"}) {
        const RowPainter::PlacedText category = categoryOf(width);
        EXPECT_TRUE(category.whole) << model << ": " << category.shown.toStdString();
        EXPECT_LE(category.x + QFontMetrics(systemFont(11)).horizontalAdvance(category.shown), width - 2) << model;
        EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("morpher-categories-%1").arg(QLatin1String(model))));
        ASSERT_TRUE(rig.menuBar().choose(MenuEditNames::kModelVortalux));
    }
    ASSERT_TRUE(rig.menuBar().choose(MenuEditNames::kModelVortaluxARC));

    // Too narrow: elided, and the row's tooltip says it whole.
    const int narrow = 60;
    list.resize(List_Program_Class::kNumberWidth + narrow + (list.width() - list.viewport()->width()), list.height());
    rig.settle();
    const RowPainter::PlacedText cut = categoryOf(list.viewport()->width() - List_Program_Class::kNumberWidth);
    EXPECT_FALSE(cut.whole);
    EXPECT_TRUE(cut.shown.endsWith(QChar(0x2026)) || cut.shown.endsWith(QStringLiteral("..."))) << cut.shown.toStdString();
    EXPECT_TRUE(sim::saveWindowPictures(list, QStringLiteral("morpher-categories-narrow")));
    const QPoint at = list.visualRect(list.model()->index(0, 0)).center();
    QHelpEvent hover(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &hover);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("BELL/DECAY"))) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

// In a narrow exclusion grid a parameter name too wide for its row ends in
// "..." and shows whole in its tooltip; a name shown whole offers none.
TEST_F(MorpherWindowTest, TheGridsShortenedNamesShowWholeInTheirTooltips)
{
    Morpher_Win& w = open();
    QTreeWidget& grid = *w.GFT->PPGrid;
    w.GFT->resize(170, w.GFT->height());
    rig.settle();
    const auto tooltipOf = [&](const QString& name) {
        QTreeWidgetItem* item = grid.findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        if (!item)
            return QStringLiteral("(no row)");
        grid.scrollToItem(item);
        const QPoint at = grid.visualItemRect(item).center();
        QHelpEvent hover(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid.viewport(), &hover);
        const QString tip = hover.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    };
    EXPECT_EQ(tooltipOf(QStringLiteral("NAME 1")).toStdString(), "");
    EXPECT_EQ(tooltipOf(QStringLiteral("TIMBRE B CHANNEL")).toStdString(), "TIMBRE B CHANNEL");
    EXPECT_TRUE(sim::saveWindowPictures(*w.GFT, QStringLiteral("morpher-grid-narrow")));
}

} // namespace
} // namespace vx
