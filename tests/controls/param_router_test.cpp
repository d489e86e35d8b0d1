// The panel side of the parameter controls: synthesized Qt mouse and wheel
// events on a panel canvas reach the right control in its own coordinates.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "ControlsFixture.h"
#include "controls/ParamMouseRouter.h"

namespace {

using vx::QvzVirCont;

// A group panel reduced to what routing needs.
class Panel : public QWidget {
public:
    Panel(vx::VX_Module& model, std::int64_t group)
        : router(this)
    {
        resize(440, 240);
        std::vector<QvzVirCont*> controls;
        for (int i = 13; i < vx::kProgramParamCount; ++i) {
            if (model.ParV[static_cast<std::size_t>(i)].Group == group)
                controls.push_back(&model.ParV[static_cast<std::size_t>(i)]);
        }
        router.setControls(std::move(controls));
    }
    vx::ParamMouseRouter router;

protected:
    void mousePressEvent(QMouseEvent* e) override { router.mousePress(*e); }
    void mouseMoveEvent(QMouseEvent* e) override { router.mouseMove(*e); }
    void mouseReleaseEvent(QMouseEvent* e) override { router.mouseRelease(*e); }
    void wheelEvent(QWheelEvent* e) override { router.wheel(*e); }
};

class ParamRouting : public vxtest::ControlsTest {
protected:
    void mouse(Panel& panel, QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, panel.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &e);
    }
    void press(Panel& p, QPointF at) { mouse(p, QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void drag(Panel& p, QPointF at) { mouse(p, QEvent::MouseMove, at, Qt::LeftButton); }
    void hover(Panel& p, QPointF at) { mouse(p, QEvent::MouseMove, at, Qt::NoButton); }
    void release(Panel& p, QPointF at) { mouse(p, QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void wheel(Panel& p, QPointF at, int qtDeltaY)
    {
        QWheelEvent e(at, p.mapToGlobal(at), QPoint(), QPoint(0, qtDeltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&p, &e);
    }
    // The centre of a control in panel pixels.
    static QPointF centre(const QvzVirCont& c)
    {
        return {c.Left + c.Width / 2.0, c.Top + c.Height / 2.0};
    }
    // A small knob of the group with the range 0..127.
    QvzVirCont& fullRangeKnob(std::int64_t group)
    {
        for (QvzVirCont& c : vx.ParV)
            if (c.Group == group && c.CntType == QvzVirCont::kSmallKnob && c.Min == 0 && c.Max == 127)
                return c;
        throw std::runtime_error("no such knob");
    }
};

TEST_F(ParamRouting, LinearDragFollowsThePointerUpAndDown)
{
    prefs[1] = 1; // vertical
    Panel panel(vx, 7);
    QvzVirCont& knob = control(29); // SEMITONE -24..24 at (115, 22)
    knob.setValue(0, false);
    const QPointF start = centre(knob);
    press(panel, start);
    drag(panel, start + QPointF(0, -10));
    EXPECT_EQ(knob.xValue, 10);
    drag(panel, start + QPointF(0, 6));
    EXPECT_EQ(knob.xValue, -6);
    // Leaving the panel keeps turning the same knob, clamped at its end.
    drag(panel, start + QPointF(300, -400));
    EXPECT_EQ(knob.xValue, 24);
    release(panel, start);
    EXPECT_FALSE(panel.router.pressActive());
    const auto sent = senders.changes.size();
    drag(panel, start + QPointF(0, 20)); // no press held any more
    EXPECT_EQ(senders.changes.size(), sent);
}

TEST_F(ParamRouting, HorizontalAndVerticalModeAddsBothAxes)
{
    prefs[1] = 2;
    Panel panel(vx, 7);
    QvzVirCont& knob = control(29);
    knob.setValue(0, false);
    const QPointF start = centre(knob);
    press(panel, start);
    drag(panel, start + QPointF(5, -3));
    EXPECT_EQ(knob.xValue, 8);
}

TEST_F(ParamRouting, CircularDragOfAnUntouchedKnobAnswersEitherHalf)
{
    prefs[1] = 0;
    for (const std::int64_t shown : {100, 20}) {
        QvzVirCont& knob = fullRangeKnob(7);
        Panel panel(vx, 7);
        knob.setValue(shown, false);
        knob.chValue = 0; // as after start-up: no drag has proposed anything yet
        const std::int64_t c = knob.Width / 2;
        const QPointF origin(knob.Left, knob.Top);
        press(panel, origin + QPointF(c, c + 5));
        drag(panel, origin + QPointF(c + 20, c)); // right: 270 degrees
        EXPECT_EQ(knob.xValue, 102) << "from " << shown;
        drag(panel, origin + QPointF(c - 20, c)); // left: 90 degrees
        EXPECT_EQ(knob.xValue, 24) << "from " << shown;
        release(panel, origin);
    }
}

TEST_F(ParamRouting, WheelStepsTurnQtSignAndAddUpHighResolutionAmounts)
{
    Panel panel(vx, 7);
    QvzVirCont& knob = control(29);
    knob.setValue(0, false);
    hover(panel, centre(knob));
    wheel(panel, centre(knob), 120); // Qt: away from the user, scrolling up
    EXPECT_EQ(knob.xValue, -1);
    wheel(panel, centre(knob), -240);
    EXPECT_EQ(knob.xValue, 1);
    for (int k = 0; k < 3; ++k)
        wheel(panel, centre(knob), -40);
    EXPECT_EQ(knob.xValue, 2);
    wheel(panel, centre(knob), -30);
    wheel(panel, centre(knob), 60); // reversal drops the part step
    EXPECT_EQ(knob.xValue, 2);
    wheel(panel, centre(knob), 60);
    EXPECT_EQ(knob.xValue, 1);

    prefs[0] = -1; // scrolling up raises the value
    wheel(panel, centre(knob), 120);
    EXPECT_EQ(knob.xValue, 2);
}

TEST_F(ParamRouting, WheelGoesToTheControlUnderTheLastMove)
{
    Panel panel(vx, 7);
    QvzVirCont& knob = control(29);
    knob.setValue(0, false);
    wheel(panel, centre(knob), -120); // before any move: (0, 0), no control
    EXPECT_EQ(knob.xValue, 0);
    hover(panel, centre(knob));
    wheel(panel, QPointF(2, 2), -120);
    EXPECT_EQ(knob.xValue, 1);
}

TEST_F(ParamRouting, LedClickTogglesOnThePressAndStartsNoDrag)
{
    Panel panel(vx, control(25).Group);
    QvzVirCont& led = control(25);
    led.setValue(0, false);
    press(panel, centre(led));
    EXPECT_EQ(led.xValue, 1);
    EXPECT_FALSE(panel.router.pressActive());
    EXPECT_EQ(panel.router.CurControl(), &led);
    release(panel, centre(led));
    press(panel, centre(led));
    EXPECT_EQ(led.xValue, 0);
}

TEST_F(ParamRouting, RefusedPressDeliversNoDragOrRelease)
{
    prefs[1] = 1;
    Panel panel(vx, 7);
    QvzVirCont& knob = control(29);
    knob.setValue(0, false);
    knob.Visible = false; // a hidden control refuses every press
    press(panel, centre(knob));
    EXPECT_FALSE(panel.router.pressActive());
    drag(panel, centre(knob) + QPointF(0, -10));
    release(panel, centre(knob));
    EXPECT_EQ(knob.xValue, 0);
    EXPECT_TRUE(senders.changes.empty());
}

TEST_F(ParamRouting, CornerOpensThePanelMenuBeforeAnyControl)
{
    Panel panel(vx, 7);
    std::vector<QPoint> menus;
    panel.router.setCornerMenu([&](std::int64_t x, std::int64_t y) { menus.emplace_back(int(x), int(y)); });
    press(panel, QPointF(79, 24));
    release(panel, QPointF(79, 24));
    press(panel, QPointF(80, 24));
    press(panel, QPointF(79, 25));
    EXPECT_EQ(menus, std::vector<QPoint>{QPoint(79, 24)});
}

TEST_F(ParamRouting, PanelHitComesFirstAndBordersHitNothing)
{
    Panel panel(vx, 7);
    QvzVirCont& knob = control(29);
    int stripHits = 0;
    panel.router.setPanelHit([&](std::int64_t x, std::int64_t) {
        if (x < 150)
            return false;
        ++stripHits;
        return true;
    });
    EXPECT_EQ(panel.router.FindControl(knob.Left, knob.Top + 5), nullptr);
    EXPECT_EQ(panel.router.FindControl(knob.Left + 1, knob.Top + 1), &knob);
    EXPECT_EQ(panel.router.FindControl(knob.Left + knob.Width - 1, knob.Top + 5), nullptr); // the strip took it
    EXPECT_EQ(stripHits, 1);
    EXPECT_EQ(panel.router.controlAt(knob.Left + knob.Width, knob.Top + 5), nullptr);
}

} // namespace
