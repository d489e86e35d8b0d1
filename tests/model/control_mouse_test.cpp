// The mouse and wheel on a parameter control: what each press, drag, release
// and wheel step hands to the senders.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "params/QvzVirCont.h"

#include "ModelFixture.h"

namespace {

using vx::QvzVirCont;
using vxtest::ModelTest;
using vxtest::SentChange;
using vxtest::kCutoff;
using vxtest::kLfo2ModInt;
using vxtest::kOscType;
using vxtest::kUnisonSw;
using vxtest::SentStep;

constexpr int kPrefxType = 176;  // effect knob 0-5, width 164
constexpr int kVoiceMode = 13;   // tiny display 0-2
constexpr int kFilterType = 46;  // small display 0-17
constexpr int kPortaSw = 25;     // LED button 0-1, width 60
constexpr int kPrefxSw = 177;    // switch pair 0-3
constexpr int kLastStep = 230;

// ---- list controls: press in the hot zone arms, release in it asks the list

struct ListCase {
    int index;
    std::int64_t zone;
};

class ListControlTest : public ModelTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListControlTest, PressAndReleaseInTheHotZoneAskTheValueList)
{
    const ListCase lc = GetParam();
    QvzVirCont& c = control(lc.index);
    ASSERT_TRUE(c.MouseDown(5, lc.zone - 1));
    EXPECT_TRUE(c.DownOn);
    c.MouseUp(5, lc.zone - 1);
    ASSERT_EQ(senders.changes.size(), 1u);
    EXPECT_EQ(senders.changes[0], (SentChange{99, lc.index, c.Max}));
    EXPECT_EQ(c.CallType, 99);
    EXPECT_FALSE(c.DownOn);
}

TEST_P(ListControlTest, ReleaseBelowTheHotZoneOpensNothingAndDisarms)
{
    const ListCase lc = GetParam();
    QvzVirCont& c = control(lc.index);
    ASSERT_TRUE(c.MouseDown(5, 0));
    c.MouseUp(5, lc.zone);
    EXPECT_TRUE(senders.changes.empty());
    EXPECT_FALSE(c.DownOn);
}

TEST_P(ListControlTest, PressBelowTheHotZoneIsNotTaken)
{
    const ListCase lc = GetParam();
    QvzVirCont& c = control(lc.index);
    EXPECT_FALSE(c.MouseDown(5, lc.zone));
    EXPECT_FALSE(c.DownOn);
    c.MouseUp(5, 0); // a stray release: only clears the flags
    EXPECT_TRUE(senders.changes.empty());
}

TEST_P(ListControlTest, AReleaseOnAHiddenControlLeavesItsFlagsAlone)
{
    const ListCase lc = GetParam();
    QvzVirCont& c = control(lc.index);
    ASSERT_TRUE(c.MouseDown(5, lc.zone - 1));
    c.Visible = false;
    c.MouseUp(5, lc.zone - 1);
    EXPECT_TRUE(c.DownOn);
    EXPECT_TRUE(senders.changes.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ListControlTest,
                         ::testing::Values(ListCase{kUnisonSw, 18}, ListCase{kVoiceMode, 30},
                                           ListCase{kFilterType, 35}, ListCase{kOscType, 40}));

TEST_F(ModelTest, LabelBoxPressAtTenReleaseAtTwentyOpensNothing)
{
    QvzVirCont& c = control(kUnisonSw);
    ASSERT_TRUE(c.MouseDown(10, 10));
    c.MouseUp(10, 20);
    EXPECT_TRUE(senders.changes.empty());
    EXPECT_FALSE(c.DownOn);
    ASSERT_TRUE(c.MouseDown(10, 10));
    c.MouseUp(10, 10);
    EXPECT_EQ(senders.changes, (std::vector<SentChange>{{99, kUnisonSw, 3}}));
}

// ---- LED button and switch pair act on the press

TEST_F(ModelTest, LedButtonTogglesOnlyInTheCentredTwentyPixelZone)
{
    QvzVirCont& led = control(kPortaSw);
    ASSERT_EQ(led.Width, 60);
    struct Case {
        std::int64_t x;
        bool toggles;
    };
    const Case cases[] = {{0, false}, {20, false}, {21, true}, {30, true}, {39, true}, {40, false}, {59, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        senders.changes.clear();
        const std::int64_t before = led.xValue;
        EXPECT_FALSE(led.MouseDown(c.x, 5));
        if (c.toggles) {
            EXPECT_EQ(senders.changes, (std::vector<SentChange>{{1, kPortaSw, before == 0 ? 1 : 0}}));
            EXPECT_EQ(led.xValue, before == 0 ? 1 : 0); // put back by the editor
        } else {
            EXPECT_TRUE(senders.changes.empty());
        }
    }
}

TEST_F(ModelTest, SwitchPairTogglesTheLedUnderThePointer)
{
    struct Case {
        std::int64_t value;
        std::int64_t x;
        std::int64_t sent; // -1: nothing sent
    };
    const Case cases[] = {
        {2, 5, 3}, {2, 30, 0}, {2, 20, -1}, {2, 16, -1}, {2, 26, -1}, {2, 27, 0},
        {0, 0, 1}, {1, 15, 0}, {3, 15, 2},  {0, 39, 2},  {1, 27, 3},  {3, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SCOPED_TRACE(c.x);
        senders.changes.clear();
        QvzVirCont& sw = control(kPrefxSw);
        sw.setValue(c.value, false);
        EXPECT_FALSE(sw.MouseDown(c.x, 5));
        if (c.sent < 0)
            EXPECT_TRUE(senders.changes.empty());
        else
            EXPECT_EQ(senders.changes, (std::vector<SentChange>{{1, kPrefxSw, c.sent}}));
    }
}

// ---- step grid

TEST_F(ModelTest, StepGridTogglesTheStepUnderThePointer)
{
    struct Case {
        std::int64_t x;
        SentStep sent;
    };
    const Case cases[] = {
        {0, {0, 128, 1}}, {39, {0, 128, 1}}, {40, {1, 64, 1}}, {280, {7, 1, 1}}, {319, {7, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        senders.steps.clear();
        control(vx::kStepsParam).setValue(0, false);
        EXPECT_FALSE(control(vx::kStepsParam).MouseDown(c.x, 10));
        EXPECT_EQ(senders.steps, (std::vector<SentStep>{c.sent}));
    }
    EXPECT_TRUE(senders.changes.empty()); // steps never go out as whole-value changes
}

TEST_F(ModelTest, StepGridTogglesStepsBeyondTheLastShownStep)
{
    control(kLastStep).setValue(4, false);
    QvzVirCont& steps = control(vx::kStepsParam);
    steps.setValue(0, false);
    steps.MouseDown(300, 10);
    EXPECT_EQ(senders.steps, (std::vector<SentStep>{{7, 1, 1}}));
    // A second click switches it off again (the editor put the mask back).
    steps.MouseDown(300, 10);
    EXPECT_EQ(senders.steps.back(), (SentStep{7, 0, 0}));
}

TEST_F(ModelTest, StepGridRefusesPressesOutsideItsColumns)
{
    QvzVirCont& steps = control(vx::kStepsParam);
    for (std::int64_t x : {std::int64_t{-1}, std::int64_t{-39}, std::int64_t{320}, std::int64_t{1000},
                           std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_FALSE(steps.MouseDown(x, 10)) << x;
    }
    EXPECT_TRUE(senders.steps.empty());
}

// ---- knob drags

TEST_F(ModelTest, LinearVerticalDragStepsPerPixelOrPerFifteenOnSmallRanges)
{
    prefs[1] = 1;
    struct Case {
        int index;
        std::int64_t start;
        std::int64_t dy; // pointer movement, negative is up
        std::int64_t expected;
    };
    const Case cases[] = {
        {kPrefxType, 2, -15, 3}, {kPrefxType, 2, -14, 2}, {kPrefxType, 2, -30, 4}, {kPrefxType, 2, 15, 1},
        {kPrefxType, 2, -200, 5}, {kCutoff, 64, -1, 65}, {kCutoff, 64, -10, 74}, {kCutoff, 64, 3, 61},
        {kCutoff, 64, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SCOPED_TRACE(c.dy);
        QvzVirCont& knob = control(c.index);
        knob.setValue(c.start, false);
        ASSERT_TRUE(knob.MouseDown(30, 30));
        knob.MouseDrag(30, 30 + c.dy);
        EXPECT_EQ(knob.xValue, c.expected);
        knob.MouseUp(30, 30 + c.dy);
        EXPECT_FALSE(knob.DragOn);
    }
}

TEST_F(ModelTest, LinearDragSendsOnlyChangesAndMeasuresFromThePress)
{
    prefs[1] = 1;
    QvzVirCont& knob = control(kCutoff);
    knob.setValue(10, false);
    ASSERT_TRUE(knob.MouseDown(30, 30));
    knob.MouseDrag(30, 28); // 12
    knob.MouseDrag(30, 28); // still 12: nothing sent
    knob.MouseDrag(30, 25); // 15
    knob.MouseUp(30, 25);   // nothing on release
    EXPECT_EQ(senders.changes, (std::vector<SentChange>{{1, kCutoff, 12}, {1, kCutoff, 15}}));
}

TEST_F(ModelTest, HorizontalAndVerticalDragAddsMovementToTheRight)
{
    prefs[1] = 2;
    QvzVirCont& knob = control(kCutoff);
    knob.setValue(50, false);
    ASSERT_TRUE(knob.MouseDown(30, 30));
    knob.MouseDrag(40, 25);
    EXPECT_EQ(knob.xValue, 65);
    knob.MouseDrag(20, 30);
    EXPECT_EQ(knob.xValue, 40);
}

TEST_F(ModelTest, AnUnknownDragModeMovesNothing)
{
    for (std::int64_t mode : {3, -1, 99}) {
        prefs[1] = mode;
        QvzVirCont& knob = control(kCutoff);
        ASSERT_TRUE(knob.MouseDown(30, 30));
        knob.MouseDrag(0, 0);
        knob.MouseDrag(60, 60);
        knob.MouseUp(60, 60);
    }
    EXPECT_TRUE(senders.changes.empty());
}

TEST_F(ModelTest, DragWithoutAPressMovesNothing)
{
    prefs[1] = 1;
    control(kCutoff).MouseDrag(30, 0);
    control(kUnisonSw).MouseDrag(30, 0);
    EXPECT_TRUE(senders.changes.empty());
}

TEST_F(ModelTest, HugeCoordinatesSaturateInsteadOfOverflowing)
{
    const auto big = std::numeric_limits<std::int64_t>::max();
    const auto small = std::numeric_limits<std::int64_t>::min();
    for (std::int64_t mode : {0, 1, 2}) {
        prefs[1] = mode;
        QvzVirCont& knob = control(kLfo2ModInt);
        ASSERT_TRUE(knob.MouseDown(small, big));
        knob.MouseDrag(big, small);
        knob.MouseDrag(small, big);
        knob.MouseUp(0, 0);
        EXPECT_GE(knob.xValue, knob.Min);
        EXPECT_LE(knob.xValue, knob.Max);
    }
}

// Circular drag: the pointer's angle around (c, c), c = Width / 2, measured
// from straight down; the arc runs from 35 to 325 degrees.
struct TurnCase {
    const char* where;
    double dx, dy; // pointer relative to the centre, y downwards
    double arcDegrees; // position on the 290-degree arc, clamped
};

std::int64_t expectedTurn(const QvzVirCont& c, double arcDegrees)
{
    const float q = static_cast<float>(static_cast<double>(c.Max - c.Min) / 290.0);
    return c.Min + static_cast<std::int64_t>(q * static_cast<float>(arcDegrees));
}

TEST_F(ModelTest, CircularDragFollowsThePointerAroundTheKnob)
{
    prefs[1] = 0;
    const TurnCase cases[] = {
        {"straight below", 0, 20, 0},   {"left", -20, 0, 55},       {"straight above", 0, -20, 145},
        {"right", 20, 0, 235},          {"gap right of centre", 2, 20, 290},
        {"upper left diagonal", -20, -20, 100}, {"upper right diagonal", 20, -20, 190},
    };
    for (int index : {kCutoff, kLfo2ModInt, kPrefxType}) {
        for (const TurnCase& t : cases) {
            SCOPED_TRACE(index);
            SCOPED_TRACE(t.where);
            QvzVirCont& knob = control(index);
            const std::int64_t c = knob.Width / 2;
            // Start from the middle so that neither end guard applies.
            knob.setValue((knob.Min + knob.Max) / 2, false);
            ASSERT_TRUE(knob.MouseDown(c, c));
            knob.MouseDrag(c + static_cast<std::int64_t>(t.dx), c + static_cast<std::int64_t>(t.dy));
            knob.MouseUp(0, 0);
            EXPECT_EQ(knob.xValue, expectedTurn(knob, t.arcDegrees));
        }
    }
    // The pinned figures of the 0-127 knob.
    control(kCutoff).setValue(64, false);
    ASSERT_TRUE(control(kCutoff).MouseDown(32, 32));
    control(kCutoff).MouseDrag(32, 0);
    EXPECT_EQ(control(kCutoff).xValue, 63);
    control(kCutoff).MouseDrag(64, 32);
    EXPECT_EQ(control(kCutoff).xValue, 102);
}

TEST_F(ModelTest, CircularDragNeverJumpsBetweenTheEndsAcrossTheGap)
{
    prefs[1] = 0;
    QvzVirCont& knob = control(kCutoff); // 0-127, centre (32, 32), middle 63.5
    knob.setValue(127, false);
    ASSERT_TRUE(knob.MouseDown(32, 32));
    knob.MouseDrag(30, 60); // gap, left half: minimum - ignored
    knob.MouseDrag(4, 32);  // left: 24 - ignored
    knob.MouseDrag(32, 4);  // straight above: 63 - still below the middle
    EXPECT_TRUE(senders.changes.empty());
    knob.MouseDrag(40, 4);  // just right of the top: 63.5 or more - taken
    ASSERT_EQ(senders.changes.size(), 1u);
    EXPECT_GE(senders.changes[0].value, 64);

    // And from the minimum, the right half is ignored until the middle.
    senders.changes.clear();
    knob.MouseUp(0, 0);
    knob.setValue(0, false);
    ASSERT_TRUE(knob.MouseDown(32, 32));
    knob.MouseDrag(34, 60); // gap, right half: maximum - ignored
    knob.MouseDrag(60, 32); // right - ignored
    EXPECT_TRUE(senders.changes.empty());
    knob.MouseDrag(4, 32);  // left: taken
    EXPECT_EQ(senders.changes.size(), 1u);
}

TEST_F(ModelTest, CircularDragStartsFromTheShownValueNotAnOldProposal)
{
    prefs[1] = 0;
    QvzVirCont& knob = control(kCutoff);
    // A program shows 100 on a knob the mouse never touched (its last
    // proposal is still the minimum); a drag on the right half must work.
    knob.setValue(100, false);
    ASSERT_TRUE(knob.MouseDown(60, 32));
    knob.MouseDrag(64, 32);
    EXPECT_EQ(senders.changes, (std::vector<SentChange>{{1, kCutoff, 102}}));
}

TEST_F(ModelTest, CircularDragOnTheCentrePointKeepsTheValue)
{
    prefs[1] = 0;
    QvzVirCont& knob = control(kCutoff);
    knob.setValue(90, false);
    ASSERT_TRUE(knob.MouseDown(32, 32));
    knob.MouseDrag(32, 32);
    EXPECT_TRUE(senders.changes.empty());
    EXPECT_EQ(knob.xValue, 90);
}

TEST_F(ModelTest, CircularDragSpansTheNarrowedRangeOverTheWholeArc)
{
    prefs[1] = 0;
    QvzVirCont& ctrl = control(31);
    ctrl.Max = 63; // an oscillator type narrowed CTRL 1; Range stays 127
    ctrl.setValue(30, false);
    const std::int64_t c = ctrl.Width / 2;
    ASSERT_TRUE(ctrl.MouseDown(c, c));
    ctrl.MouseDrag(c + 2, c + 30); // gap, right half
    EXPECT_EQ(ctrl.xValue, 63);
}

// ---- wheel

TEST_F(ModelTest, WheelStepsOneValueInThePreferredDirection)
{
    struct Case {
        std::int64_t step;
        std::int64_t delta;
        std::int64_t expected;
    };
    const Case cases[] = {{1, 1, 65}, {1, -1, 63}, {-1, 1, 63}, {-1, -3, 65}, {1, 0, 64}, {-1, 120, 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SCOPED_TRACE(c.delta);
        prefs[0] = c.step;
        QvzVirCont& knob = control(kCutoff);
        knob.setValue(64, false);
        EXPECT_FALSE(knob.MouseWheel(c.delta));
        EXPECT_EQ(knob.xValue, c.expected);
    }
}

TEST_F(ModelTest, WheelWorksOnEveryKindAndStopsAtTheEnds)
{
    prefs[0] = 1;
    control(kPortaSw).setValue(1, false);
    control(kPortaSw).MouseWheel(1);   // already at 1: nothing sent
    control(kPrefxSw).MouseWheel(1);   // 0 -> 1
    control(vx::kStepsParam).MouseWheel(1); // 0 -> 1
    control(kUnisonSw).MouseWheel(-1); // at 0: nothing
    EXPECT_EQ(senders.changes,
              (std::vector<SentChange>{{1, kPrefxSw, 1}, {1, vx::kStepsParam, 1}}));
}

TEST_F(ModelTest, HiddenControlsTakeNoMouseAndNoWheel)
{
    prefs[1] = 1;
    QvzVirCont& band = control(205);
    ASSERT_FALSE(band.Visible);
    EXPECT_FALSE(band.MouseDown(30, 30));
    band.MouseDrag(30, 0);
    EXPECT_FALSE(band.MouseWheel(1));
    band.MouseUp(30, 30);
    band.MouseEnter();
    EXPECT_TRUE(senders.changes.empty());
    EXPECT_EQ(band.CallType, 0);
}

TEST_F(ModelTest, EnterAndExitOnlyNoteTheInteraction)
{
    QvzVirCont& knob = control(kCutoff);
    knob.MouseEnter();
    EXPECT_EQ(knob.CallType, 2);
    knob.MouseExit();
    EXPECT_EQ(knob.CallType, 3);
    EXPECT_TRUE(senders.changes.empty());
}

TEST_F(ModelTest, TimbreBControlsSendTheirOwnIndex)
{
    prefs[0] = 1;
    control(kCutoff + 80).MouseWheel(1);
    EXPECT_EQ(senders.changes, (std::vector<SentChange>{{1, kCutoff + 80, 1}}));
}

} // namespace
