// Setting a control's value: clamping, value text, knob frame and the one
// change handed to the sender.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "params/ModelSelect.h"
#include "params/QvzVirCont.h"
#include "params/ValueTexts.h"

#include "ModelFixture.h"

namespace {

using vx::QvzVirCont;
using vxtest::ModelTest;
using vxtest::SentChange;
using vxtest::kCutoff;
using vxtest::kLfo2ModInt;
using vxtest::kOscType;
using vxtest::kUnisonSw;

constexpr int kCtrl1 = 31;        // oscillator CTRL 1 knob, 0-127 until a type narrows it

TEST_F(ModelTest, SetValueClampsIntoTheRangeAndShowsTheClampedValueText)
{
    struct Case {
        int index;
        std::int64_t value;
        std::int64_t stored;
    };
    const Case cases[] = {
        {kCutoff, 200, 127},     {kCutoff, -5, 0},          {kCutoff, 64, 64},
        {kLfo2ModInt, -64, -63}, {kLfo2ModInt, 63, 63},     {kUnisonSw, 4, 3},
        {221, 10, 20},           {221, 301, 300},           {216, 40000, 32767},
        {kCutoff, std::numeric_limits<std::int64_t>::max(), 127},
        {kCutoff, std::numeric_limits<std::int64_t>::min(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SCOPED_TRACE(c.value);
        QvzVirCont& ctl = control(c.index);
        ctl.setValue(c.value, false);
        EXPECT_EQ(ctl.xValue, c.stored);
        EXPECT_EQ(ctl.xCaption, vx.SndValDes(ctl.Param, c.stored));
    }
    EXPECT_TRUE(senders.changes.empty());
}

TEST_F(ModelTest, SetValueWithSendHandsTheClampedValueOnExactlyOnce)
{
    senders.applyTo = nullptr;
    control(kCutoff).setValue(200, true);
    ASSERT_EQ(senders.changes.size(), 1u);
    EXPECT_EQ(senders.changes[0], (SentChange{1, kCutoff, 127}));
    EXPECT_EQ(control(kCutoff).xCaption, "127");

    // Sent even when the value does not change: a caller asked for it.
    control(kCutoff).setValue(127, true);
    EXPECT_EQ(senders.changes.size(), 2u);

    control(kCutoff).setValue(5, false);
    EXPECT_EQ(senders.changes.size(), 2u);
}

TEST_F(ModelTest, AControlWithoutASenderSendsNothingAndStillTakesTheValue)
{
    vx.setParamSink(nullptr);
    control(kCutoff).setValue(30, true);
    EXPECT_EQ(control(kCutoff).xValue, 30);
    EXPECT_TRUE(senders.changes.empty());
}

TEST_F(ModelTest, OscillatorTypeTextsFollowTheSelectedModel)
{
    QvzVirCont& type = control(kOscType);
    vx::ModelSelect::Adjust_for_ARC(vx.ParV, true);
    arc = true;
    type.setValue(138, false);
    EXPECT_EQ(type.xValue, 138);
    EXPECT_EQ(type.xCaption, vx::ValueTexts::SndValDes(60, 138, true));
    arc = false;
    type.ApplyValue();
    EXPECT_EQ(type.xCaption, vx::ValueTexts::SndValDes(60, 138, false));
}

TEST_F(ModelTest, KnobFrameCoversFiftyFiveFramesOverTheRange)
{
    struct Case {
        int index;
        std::int64_t value;
        std::int64_t frame;
    };
    const Case cases[] = {
        {kCutoff, 0, 0},        {kCutoff, 127, 54},     {kCutoff, 64, 27},
        {kLfo2ModInt, -63, 0},  {kLfo2ModInt, 63, 54},  {kLfo2ModInt, 0, 27},
        {176, 0, 0},            {176, 5, 54},           {221, 20, 0},  {221, 300, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SCOPED_TRACE(c.value);
        control(c.index).setValue(c.value, false);
        EXPECT_EQ(control(c.index).KnobIndex, c.frame);
    }
}

// Frames computed independently in double precision: trunc((v - Min) * 290 /
// Range / 5.3), which the single-precision steps match for an unchanged range.
TEST_F(ModelTest, KnobFrameMatchesThePlainFormulaForEveryValueOfEveryKnob)
{
    for (int i = 13; i < vx::kProgramParamCount; ++i) {
        QvzVirCont& c = control(i);
        if (c.CntType != QvzVirCont::kSmallKnob)
            continue;
        for (std::int64_t v = c.Min; v <= c.Max; v += (c.Max - c.Min > 1000 ? 97 : 1)) {
            const double plain = static_cast<double>(v - c.Min) * 290.0 / static_cast<double>(c.Range) / 5.3;
            const auto expected = std::min<std::int64_t>(54, static_cast<std::int64_t>(plain + 1e-4));
            ASSERT_EQ(c.GetValueK_sm(v), expected) << "parameter " << i << " value " << v;
        }
    }
}

TEST_F(ModelTest, KnobRangeStaysWhenTheOscillatorNarrowsItsControl)
{
    QvzVirCont& ctrl = control(kCtrl1);
    ctrl.Max = 63; // what an oscillator type with a 0-63 control sets
    ctrl.setValue(100, false);
    EXPECT_EQ(ctrl.xValue, 63);
    EXPECT_EQ(ctrl.Range, 127);
    EXPECT_EQ(ctrl.KnobIndex, 27);
}

TEST(QvzVirContAlone, AKnobWithoutRangeShowsFrameZero)
{
    for (std::int64_t max : {0, -5}) {
        QvzVirCont knob;
        knob.Set_Parameters(1, "EMPTY", 0, max, 0, 0, 0);
        knob.Set_Controls(0, 0, 65, 52, QvzVirCont::kSmallKnob, 0, true);
        EXPECT_EQ(knob.Range, max);
        knob.setValue(0, false);
        EXPECT_EQ(knob.KnobIndex, 0);
        for (std::int64_t v : {std::int64_t{-100}, std::int64_t{0}, std::int64_t{100},
                               std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
            EXPECT_EQ(knob.GetValueK_sm(v), 0);
        knob.MoveSlider(3); // no thumb position without a range
        EXPECT_EQ(knob.ThumbPosition, 0);
    }
}

TEST(QvzVirContAlone, FarValuesGiveEndFramesNotGarbage)
{
    QvzVirCont knob;
    knob.Set_Parameters(1, "K", 0, 127, 0, 0, 0);
    knob.Set_Controls(0, 0, 65, 52, QvzVirCont::kSmallKnob, 0, true);
    EXPECT_EQ(knob.GetValueK_sm(std::numeric_limits<std::int64_t>::max()), 54);
    EXPECT_EQ(knob.GetValueK_sm(std::numeric_limits<std::int64_t>::min()), 0);
}

TEST(QvzVirContAlone, ZeroSizeLayoutLeavesMinusOneAndNoPicture)
{
    QvzVirCont c;
    c.Set_Parameters(0, "NAME", 0, 127, 0, 0, 0);
    c.Set_Controls(0, 22, 0, 0, QvzVirCont::kLabelBox, 0, true);
    EXPECT_EQ(c.xValue, -1);
    EXPECT_FALSE(c.ImageX);
    EXPECT_TRUE(c.Visible);
    EXPECT_EQ(c.CapTop, 30);
    EXPECT_EQ(c.LedType, 1);
}

TEST(QvzVirContAlone, ValueChangedStoresOnlyARealChange)
{
    QvzVirCont c;
    c.Set_Parameters(1, "K", 0, 127, 0, 0, 0);
    c.Set_Controls(0, 0, 65, 52, QvzVirCont::kSmallKnob, 0, true);
    c.ValueChanged(0, "same");
    EXPECT_EQ(c.xCaption, "");
    c.ValueChanged(500, "top");
    EXPECT_EQ(c.xValue, 127);
    EXPECT_EQ(c.KnobIndex, 54);
    EXPECT_EQ(c.xCaption, "top");
    c.ValueChanging(127, "again");
    EXPECT_EQ(c.xCaption, "again");
}

TEST(QvzVirContAlone, ScaleMeTakesTheTruncatedSinglePrecisionRectangle)
{
    QvzVirCont c;
    c.Set_Controls(5, 6, 7, 8, QvzVirCont::kLabelBox, 0, true);
    c.mLeft = 10.9f;
    c.mWidth = 0.5f;
    c.ScaleMe();
    EXPECT_EQ(c.Left, 10);
    EXPECT_EQ(c.Width, 0);
    EXPECT_FALSE(c.ImageX);
    EXPECT_TRUE(c.is_Me(10, 6, 0, 8));
    EXPECT_FALSE(c.is_Me(10, 6, 1, 8));
}

TEST_F(ModelTest, ArpeggiatorStepBitsLeftmostFirst)
{
    QvzVirCont& steps = control(vx::kStepsParam);
    steps.setValue(160, false); // steps 1 and 3
    const std::int64_t expected[8] = {1, 0, 1, 0, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(steps.GetArpStep(k), expected[k]) << k;
    EXPECT_EQ(steps.GetArpStep(-1), 0);
    EXPECT_EQ(steps.GetArpStep(8), 0);

    // Setting each step to each state changes exactly its bit.
    for (std::int64_t v : {0, 1, 85, 160, 170, 255}) {
        steps.setValue(v, false);
        for (int k = 0; k < 8; ++k) {
            const std::int64_t bit = std::int64_t{1} << (7 - k);
            EXPECT_EQ(steps.SetArpStep(k, 1), v | bit) << v << " step " << k;
            EXPECT_EQ(steps.SetArpStep(k, 0), v & ~bit) << v << " step " << k;
        }
        EXPECT_EQ(steps.xValue, v);
    }
    EXPECT_EQ(steps.SetArpStep(8, 1), 0);
}

} // namespace
