// The template grid by itself: its scroll range, selection by press and by
// arrow keys, the view's scrolling, the wheel, the bar and the column lookup.

#include "support/SimEventLoop.h"

#include "base/Pictures.h"
#include "base/Resources.h"
#include "controls/ControlArt.h"
#include "templates/TemplateGridCont.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace vx {
namespace {

class TemplateGrid : public ::testing::Test {
protected:
    TemplateGrid()
    {
        grid.Set_Style(1);
        grid.resize(321, 240);
        QObject::connect(&grid, &TemplateGridCont::ValueChanged, [this](std::int64_t row) { raised.push_back(row); });
    }
    void withRows(std::int64_t rows)
    {
        grid.Rows = rows;
        grid.SetMax();
    }
    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), grid.mapToGlobal(QPointF(x, y)), button, button,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&grid, &e);
    }
    void key(int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&grid, &e);
    }
    void wheel(int x, int qtDelta)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 50), grid.mapToGlobal(QPointF(x, 50)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&grid, &move);
        QWheelEvent e(QPointF(x, 50), grid.mapToGlobal(QPointF(x, 50)), QPoint(), QPoint(0, qtDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&grid, &e);
    }

    // The application object comes before any widget.
    bool appMade = (sim::ensureApp(), true);
    Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    Pictures pictures{resources};
    ControlArt art{pictures};
    TemplateGridCont grid{art};
    std::vector<std::int64_t> raised;
};

TEST_F(TemplateGrid, TheScrollRangeFollowsTheRowsThatFit)
{
    const struct {
        std::int64_t rows;
        bool bar;
        std::int64_t max;
    } cases[] = {{12, false, 11}, {13, true, 2}, {30, true, 19}, {0, false, -1}};
    for (const auto& c : cases) {
        withRows(c.rows);
        EXPECT_EQ(grid.scrollVisible, c.bar) << c.rows;
        EXPECT_EQ(grid.Max, c.max) << c.rows;
    }
}

TEST_F(TemplateGrid, APressSelectsTheRowUnderItAndSaysSoEveryTime)
{
    withRows(5);
    press(60, 45);
    press(60, 45);
    EXPECT_EQ(raised, (std::vector<std::int64_t>{2, 2}));
    press(60, 200); // below the last row
    EXPECT_EQ(grid.Row, 4);
    // The half of the row: right of column 3's text is the B side.
    grid.Set_Style(4);
    withRows(5);
    press(231, 10);
    EXPECT_EQ(grid.TIMBR, 1);
    press(230, 10);
    EXPECT_EQ(grid.TIMBR, 0);
    // A contextual click neither selects nor says anything.
    const auto before = raised.size();
    press(60, 100, Qt::RightButton);
    EXPECT_EQ(raised.size(), before);
}

TEST_F(TemplateGrid, ArrowKeysMoveTheSelectionAndScrollOneRowAtATime)
{
    withRows(30);
    key(Qt::Key_Up);
    EXPECT_EQ(grid.Row, 0);
    key(Qt::Key_Up);
    EXPECT_EQ(raised, std::vector<std::int64_t>{0}) << "nothing above row 0";
    for (int i = 0; i < 11; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(grid.Row, 11);
    EXPECT_EQ(grid.TopIndex, 0) << "row 11 is the last whole row in view";
    key(Qt::Key_Down);
    EXPECT_EQ(grid.TopIndex, 1);
    for (int i = 0; i < 40; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(grid.Row, 29);
    EXPECT_LE(grid.TopIndex, grid.Max);
}

TEST_F(TemplateGrid, TheBarTheWheelAndTheColumns)
{
    withRows(30);
    press(310, 230); // bottom arrow
    EXPECT_EQ(grid.Value, 10);
    press(310, 5); // top arrow
    EXPECT_EQ(grid.Value, 0);
    EXPECT_EQ(grid.Row, -1) << "the bar leaves the selection";
    wheel(60, -120); // one notch towards the later rows
    EXPECT_EQ(grid.TopIndex, 1);
    wheel(310, -120);
    EXPECT_EQ(grid.TopIndex, 2);
    wheel(60, 120);
    EXPECT_EQ(grid.TopIndex, 1);
    for (const auto& [x, column] : {std::pair{39, 0}, std::pair{40, 1}, std::pair{300, 2}, std::pair{360, 4}})
        EXPECT_EQ(grid.find_column(x), column) << x;
    // Without rows a press does nothing.
    withRows(0);
    press(60, 10);
    EXPECT_TRUE(raised.empty());
}

} // namespace
} // namespace vx
