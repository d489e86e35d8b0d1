// Pictures of the four templates windows at device pixel ratios 1 and 2,
// each with a list long enough for the scroll bar and a selected row, saved
// for looking at; and the rows' drawing checked where it can be measured.

#include "TemplatesWindowRig.h"

#include <gtest/gtest.h>

#include "support/TextInk.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QToolTip>

namespace vx {
namespace {

using templatetest::itemOf;
using templatetest::kKindItems;

class TemplatesPictures : public ::testing::Test, public templatetest::TemplatesRig {};

TEST_F(TemplatesPictures, EachStyleAtBothDensities)
{
    for (const auto& k : kKindItems) {
        SCOPED_TRACE(k.title);
        Templates_Win* w = open(k.kind);
        ASSERT_NE(w, nullptr);
        w->CheckAuto->setChecked(false);
        chooseFromMenu(*w->ButLoad, Templates_Win::kFromBank1);
        clickRow(*w, 1);
        rig.settle();
        const QString name = QStringLiteral("templates-%1").arg(QString::fromLatin1(k.menuItem).mid(9));
        EXPECT_TRUE(sim::saveWindowPictures(*w, name));
        EXPECT_TRUE(w->TGrid->scrollVisible);
        EXPECT_EQ(w->TGrid->height() % w->TGrid->RowHeight, 0) << "whole rows";
        EXPECT_EQ(w->ButSend->y() + w->ButSend->height(), w->TGrid->y() + w->TGrid->height());
    }
}

TEST_F(TemplatesPictures, TheSelectedRowIsDrawnInEveryStyle)
{
    for (const auto& k : kKindItems) {
        SCOPED_TRACE(k.title);
        Templates_Win* w = open(k.kind);
        ASSERT_NE(w, nullptr);
        chooseFromMenu(*w->ButLoad, Templates_Win::kFromBank1);
        w->CheckAuto->setChecked(false);
        clickRow(*w, 0);
        TemplateGridCont& grid = *w->TGrid;
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage selected = grid.drawRow(0, ratio);
            const QImage plain = grid.drawRow(1, ratio);
            ASSERT_EQ(selected.size(), QSize(301, int(k.rowHeight)) * ratio);
            // A pixel clear of texts and pictures: the selection's fill.
            const QPoint blank(int(300 * ratio), int(3 * ratio));
            EXPECT_EQ(selected.pixelColor(blank), QColor::fromRgb(0x4E4E4E));
            EXPECT_NE(plain.pixelColor(blank), QColor::fromRgb(0x4E4E4E));
            // The line under every row.
            EXPECT_EQ(plain.pixelColor(blank.x(), plain.height() - 1), QColor::fromRgb(0x7C7C7C));
        }
    }
}

// A name as wide as twelve letters can make it stays clear of what follows
// it in its row (in a timbre row the TIMBRE A picture): it ends in "..."
// and the row's tooltip shows it whole, in plain and selected rows, at
// both densities; a short name shows whole without a tooltip.
TEST_F(TemplatesPictures, ALongNameEndsBeforeWhatFollowsItAndShowsWholeInTheTooltip)
{
    const struct {
        std::int64_t kind;
        const char* name;
        bool cut;
    } cases[] = {
        {kTimbreTemplates, "WWWWWWWWWWWW", true},
        {kTimbreTemplates, "MMMMMMMMMMMM", true},
        {kTimbreTemplates, "Pad 1", false},
        {kArpTemplates, "WWWWWWWWWWWW", false},
        {kFxTemplates, "MMMMMMMMMMMM", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(itemOf(c.kind).title) + " " + c.name);
        rig.state().editor.EVL_EDIT.SetName(c.name);
        Templates_Win* w = open(c.kind);
        ASSERT_NE(w, nullptr);
        w->CheckAuto->setChecked(false);
        const std::int64_t row = templates().count(c.kind);
        hands::click(*w->ButAdd, {5, 5});
        rig.settle();
        ASSERT_EQ(templates().count(c.kind), row + 1);
        TemplateGridCont& grid = *w->TGrid;
        grid.setTopIndex(row);
        rig.settle();
        const QString name = QString::fromLatin1(c.name);
        for (const bool selected : {false, true}) {
            if (selected)
                clickRow(*w, row);
            const QString shown = grid.shownCaption(row, 1);
            EXPECT_EQ(shown != name, c.cut) << shown.toStdString();
            EXPECT_TRUE(sim::inkFitsWidth(grid.captionFont(1, selected), shown, grid.captionRoom(row, 1)))
                << shown.toStdString();
            // The room ends before the TIMBRE A picture.
            if (c.kind == kTimbreTemplates) {
                EXPECT_LE(grid.TextLefts[1] + grid.captionRoom(row, 1), grid.TextLefts[2]);
            }
            const QPoint at(int(grid.TextLefts[1]) + 10, int((row - grid.TopIndex) * grid.RowHeight + 5));
            QHelpEvent hover(QEvent::ToolTip, at, grid.mapToGlobal(at));
            QApplication::sendEvent(&grid, &hover);
            const QString tip = hover.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
            EXPECT_EQ(tip, c.cut ? name : QString());
            QToolTip::hideText();
        }
        EXPECT_TRUE(sim::saveWindowPictures(*w, QStringLiteral("templates-long-name-%1").arg(c.kind)));
        w->close();
    }
}

TEST_F(TemplatesPictures, ResizingFitsTheGridToWholeRows)
{
    const struct {
        std::int64_t kind;
        int height;
        int gridHeight;
        int sendTop;
    } cases[] = {
        {kArpTemplates, 314, 280, 294},
        {kArpTemplates, 100, 60, 74},
        {kTimbreTemplates, 314, 280, 294},
        {kTimbreTemplates, 100, 40, 54},
    };
    for (const auto& c : cases) {
        Templates_Win* w = open(c.kind);
        ASSERT_NE(w, nullptr);
        w->resize(500, c.height);
        rig.settle();
        EXPECT_EQ(w->TGrid->height(), c.gridHeight) << c.kind << " " << c.height;
        EXPECT_EQ(w->ButSend->y(), c.sendTop) << c.kind << " " << c.height;
        EXPECT_EQ(w->TGrid->x(), 6);
        EXPECT_FALSE(w->TGrid->isVisible()) << "an empty list stays hidden";
    }
}

} // namespace
} // namespace vx
