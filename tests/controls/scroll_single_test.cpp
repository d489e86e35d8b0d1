// Scroll bars and the one-parameter control: positions, presses, drags and
// wheel steps against the values the bars and the parameter table give.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include "ControlsFixture.h"
#include "controls/ScrollBars.h"
#include "controls/Single_Class.h"
#include "params/ParamTable.h"

namespace {

class FakeScrollList : public vx::ScrollableList {
public:
    std::int64_t ListCount() const override { return rows; }
    std::int64_t listHeight() const override { return height; }
    std::int64_t DefaultRowHeight() const override { return rowHeight; }
    void setScrollPosition(std::int64_t first) override { position = first; }
    std::int64_t rows = 30, height = 200, rowHeight = 20, position = -1;
};

void wheel(QWidget& w, int qtDeltaY)
{
    QWheelEvent e(QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, qtDeltaY), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w, &e);
}

void mouse(QWidget& w, QEvent::Type type, QPointF at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

using ScrollBars = vxtest::ControlsTest;

TEST_F(ScrollBars, PageBarPressesFromThree)
{
    vx::HorScrollClass bar(art);
    bar.resize(127, 15);
    bar.Orient = 1;
    bar.Max = 7;
    bar.LargeChange = 2;
    EXPECT_FLOAT_EQ(bar.ratio(), 5.0f);
    struct Case {
        std::int64_t x;
        std::int64_t value;
        bool drags;
    };
    for (const Case& k : {Case{10, 2, false}, Case{15, 1, false}, Case{20, 1, false}, Case{113, 4, false},
                          Case{50, 3, true}, Case{31, 3, true}, Case{91, 3, true}, Case{92, 5, false}}) {
        bar.Value = 3;
        EXPECT_EQ(bar.CalculateTop(), 31);
        EXPECT_EQ(bar.Mouse_Down(k.x, 5), k.drags) << "x " << k.x;
        EXPECT_EQ(bar.Value, k.value) << "x " << k.x;
    }
    bar.Value = 3;
    mouse(bar, QEvent::MouseButtonPress, QPointF(50, 5));
    mouse(bar, QEvent::MouseMove, QPointF(96, 5)); // asks for 10
    EXPECT_EQ(bar.Value, 7);
}

TEST_F(ScrollBars, MorphSliderSinglePrecisionSteps)
{
    vx::LscrollClass bar(art);
    bar.resize(280, 16);
    bar.Orient = 1;
    EXPECT_FLOAT_EQ(bar.ratio(), 2.06f);
    bar.Value = 50;
    EXPECT_EQ(bar.thumbOffset(), 102);
    EXPECT_EQ(bar.CalculateTop(), 118);
    bar.Mouse_Drag(139, 5);
    EXPECT_EQ(bar.Value, 49);
    bar.Mouse_Drag(140, 5);
    EXPECT_EQ(bar.Value, 50);
    // The thumb picture is drawn at 16 + 102, at both ratios.
    for (const qreal ratio : {1.0, 2.0}) {
        QImage image = vxtest::logicalImage(280, 16, ratio);
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage& thumb = art.picture(vx::PictureId::Thumb_Hor, ratio);
        for (const int x : {1, 20, 40})
            EXPECT_EQ(vxtest::at(image, 118 + x, 8), vxtest::at(thumb, x, 8)) << ratio << " " << x;
    }
}

TEST_F(ScrollBars, BoundListSetsMaxVisibilityHeightAndFollowsTheBar)
{
    FakeScrollList list;
    vx::LscrollClass bar(art);
    bar.resize(16, 100);
    bar.LSB = &list;
    struct Case {
        std::int64_t rows, max;
        bool visible;
    };
    for (const Case& k : {Case{30, 21, true}, Case{11, 2, true}, Case{10, 1, false}}) {
        list.rows = k.rows;
        bar.SetMax(true);
        EXPECT_EQ(bar.Max, k.max) << k.rows;
        EXPECT_EQ(!bar.isHidden(), k.visible) << k.rows;
        EXPECT_EQ(bar.height(), 200);
    }
    list.rows = 30;
    bar.SetMax(false);
    QSignalSpy changed(&bar, &vx::ScrollBarBase::Changed);
    bar.SetPosition(5, false);
    EXPECT_EQ(list.position, 5);
    bar.SetPosition(5, true);
    bar.SetPosition(-5, true);
    bar.SetPosition(bar.Max + 3, true);
    EXPECT_EQ(bar.Value, bar.Max);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(list.position, bar.Max);
    // A vertical bar's end zones page by LargeChange.
    bar.Value = 15;
    bar.Mouse_Down(8, 3);
    EXPECT_EQ(bar.Value, 5);
}

TEST_F(ScrollBars, WheelStepsByOneAndIgnoresTheHorizontalAmount)
{
    vx::LscrollClass bar(art);
    bar.resize(280, 16);
    bar.Orient = 1;
    bar.Value = 100;
    EXPECT_FALSE(bar.Mouse_Wheel(0, -1));
    EXPECT_EQ(bar.Value, 100);
    bar.Mouse_Wheel(0, 1);
    EXPECT_EQ(bar.Value, 99);
    bar.Mouse_Wheel(5, 0);
    EXPECT_EQ(bar.Value, 99);
    wheel(bar, 120); // Qt: scrolling up is the controls' negative delta
    EXPECT_EQ(bar.Value, 100);
    wheel(bar, -60);
    wheel(bar, -60);
    EXPECT_EQ(bar.Value, 99);
}

TEST_F(ScrollBars, TrackShorterThanTheThumbKeepsItAtTheStart)
{
    vx::LscrollClass bar(art);
    bar.resize(60, 16);
    bar.Orient = 1;
    bar.Value = 40;
    EXPECT_EQ(bar.ratio(), 0.0f);
    EXPECT_EQ(bar.CalculateTop(), 16);
    bar.Mouse_Drag(50, 5);
    EXPECT_EQ(bar.Value, 40);
    bar.Max = 0;
    bar.resize(280, 16);
    EXPECT_EQ(bar.ratio(), 0.0f);
    QImage image = vxtest::logicalImage(60, 16, 1.0);
    bar.render(&image); // draws without dividing by zero
}

class OneParameter : public vxtest::ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        single = std::make_unique<vx::Single_Class>(vx, painter);
        single->resize(65, 90);
        const vx::QvzVirCont& table = control(29);
        single->Set_Parameters(table.Group, 29, table.Caption, table.Min, table.Max, table.Offset, table.mID,
                               table.sID);
        single->Set_Controls(0, 20, 65, 65, vx::QvzVirCont::kSmallKnob, table.Param, true);
    }
    std::unique_ptr<vx::Single_Class> single;
};

TEST_F(OneParameter, PositionsAreTranslatedAndEveryGestureRaisesChanged)
{
    prefs[1] = 1;
    QSignalSpy changed(single.get(), &vx::Single_Class::Changed);
    mouse(*single, QEvent::MouseButtonPress, QPointF(10, 30));
    EXPECT_EQ(single->XarV()->X_onMouseDown, 10);
    EXPECT_EQ(single->XarV()->Y_onMouseDown, 10);
    mouse(*single, QEvent::MouseButtonRelease, QPointF(10, 30));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(senders.changes.empty());

    mouse(*single, QEvent::MouseButtonPress, QPointF(30, 50));
    mouse(*single, QEvent::MouseMove, QPointF(30, 10)); // 40 up: +40, clamped to 24
    EXPECT_EQ(control(29).xValue, 24);
    EXPECT_EQ(single->XarV()->xValue, 24);
    mouse(*single, QEvent::MouseButtonRelease, QPointF(30, 10));
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(OneParameter, WheelChangesSendsAndShowsWithoutChanged)
{
    QSignalSpy changed(single.get(), &vx::Single_Class::Changed);
    single->Par_SetValue(0, 3, false);
    EXPECT_TRUE(senders.changes.empty());
    wheel(*single, -120);
    EXPECT_EQ(single->XarV()->xValue, 4);
    EXPECT_EQ(control(29).xValue, 4);
    EXPECT_EQ(changed.count(), 0);
    single->Par_SetValue(0, 100, true);
    EXPECT_EQ(single->XarV()->xValue, 24);
    EXPECT_EQ(senders.changes.back().value, 24);
}

TEST_F(OneParameter, NothingBeforeItIsBound)
{
    vx::Single_Class empty(vx, painter);
    QSignalSpy changed(&empty, &vx::Single_Class::Changed);
    EXPECT_FALSE(empty.MouseDown(5, 5));
    empty.MouseWheel(1);
    empty.Par_SetValue(0, 5, true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(senders.changes.empty());
}

} // namespace
