#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "globals/GlobalParams.h"
#include "globals/QvzGlbCont.h"
#include "params/ControlServices.h"

namespace vx {
namespace {

using Change = std::tuple<std::int64_t, std::int64_t, std::int64_t>; // kind, entry, value

class RecordingSink : public GlobalChangeSink {
public:
    void SendGlobalChange(std::int64_t kind, std::int64_t index, std::int64_t value) override
    {
        changes.emplace_back(kind, index, value);
    }
    std::vector<Change> changes;
};

struct GlobalEditFixture : ::testing::Test {
    GlobalTable GlbV;
    GlobalGroupNames names;
    RecordingSink sink;
    std::array<std::int64_t, 2> prefs{1, 1}; // wheel step 1, vertical drag
    ControlServices services;

    void SetUp() override
    {
        services.globalSink = &sink;
        services.prefControl = prefs;
        Construct_GlbParam(GlbV, names, &services);
    }
    QvzGlbCont& at(std::int64_t i) { return GlbV[static_cast<std::size_t>(i)]; }
};

TEST_F(GlobalEditFixture, LedPressTogglesAndTakesNoDrag)
{
    QvzGlbCont& led = at(17); // Local Control
    EXPECT_FALSE(led.MouseDown(5, 5));
    led.setValue(1, false);
    EXPECT_FALSE(led.MouseDown(60, 10)); // on the caption as well
    EXPECT_EQ(sink.changes, (std::vector<Change>{{1, 17, 1}, {1, 17, 0}}));
}

TEST_F(GlobalEditFixture, ValueBoxAsksThePopupOnlyForAPressAndReleaseInItsStrip)
{
    QvzGlbCont& box = at(5); // Scale Key, 100 x 22
    box.setValue(4, false);
    EXPECT_TRUE(box.MouseDown(50, 10));
    box.MouseUp(50, 12);
    EXPECT_FALSE(box.MouseDown(50, 20)); // below the strip
    EXPECT_TRUE(box.MouseDown(50, 10));
    box.MouseUp(150, 12); // released outside
    EXPECT_FALSE(box.DownOn);
    EXPECT_EQ(sink.changes, (std::vector<Change>{{99, 5, 4}}));

    sink.changes.clear();
    QvzGlbCont& favourite = at(131);
    EXPECT_TRUE(favourite.MouseDown(40, 45));
    favourite.MouseUp(40, 45);
    EXPECT_EQ(sink.changes, (std::vector<Change>{{99, 131, 0}}));
}

TEST_F(GlobalEditFixture, KnobDragsFromTheValueShown)
{
    QvzGlbCont& tune = at(0); // Master Tune -100..100, 90 x 65
    tune.setValue(-5, false);
    ASSERT_TRUE(tune.MouseDown(45, 30));
    tune.MouseDrag(45, 20); // 10 pixels up
    tune.MouseDrag(45, 30); // back where it started: the value shown
    tune.MouseUp(45, 30);
    tune.MouseDrag(45, 0);  // no drag after the release
    EXPECT_EQ(sink.changes, (std::vector<Change>{{1, 0, 5}}));
    EXPECT_FALSE(tune.DragOn);

    sink.changes.clear();
    prefs[1] = 0; // circular: straight left of the centre is a quarter turn from the bottom
    QvzGlbCont& transpose = at(1); // -12..12
    ASSERT_TRUE(transpose.MouseDown(45, 45));
    transpose.MouseDrag(0, 45);
    ASSERT_EQ(sink.changes.size(), 1u);
    EXPECT_EQ(std::get<2>(sink.changes[0]), -12 + 4);
}

TEST_F(GlobalEditFixture, WheelStepsWithinTheRange)
{
    QvzGlbCont& hi = at(114); // Hi Freq 0..25
    hi.setValue(25, false);
    hi.MouseWheel(120);  // already at the top: nothing
    hi.MouseWheel(-120);
    prefs[0] = -1;       // reversed wheel
    hi.MouseWheel(-120);
    hi.MouseWheel(0);
    EXPECT_EQ(sink.changes, (std::vector<Change>{{1, 114, 24}}));
}

TEST_F(GlobalEditFixture, HiddenEntriesAndLostSinkDoNothing)
{
    EXPECT_FALSE(at(89).MouseDown(1, 1)); // reserved, never laid out
    at(89).MouseWheel(1);
    services.globalSink = nullptr;
    at(17).MouseDown(5, 5);
    EXPECT_TRUE(sink.changes.empty());
}

TEST_F(GlobalEditFixture, AReleaseOnAHiddenEntryLeavesItsFlagsAlone)
{
    QvzGlbCont& box = at(5);
    ASSERT_TRUE(box.MouseDown(50, 10));
    box.Visible = false;
    box.MouseUp(50, 12);
    EXPECT_TRUE(box.DownOn);
    EXPECT_TRUE(sink.changes.empty());
}

TEST_F(GlobalEditFixture, ReceivedBytesOfSignedEntriesAreTwosComplement)
{
    std::vector<std::uint8_t> block(224, 0);
    block[0] = 0xF6;   // Master Tune -10
    block[1] = 0xFE;   // Transpose -2
    block[5] = 20;     // Scale Key: clamped to 11 when applied
    block[28] = 0xFF;  // control-change map: -1, "Off"
    block[29] = 119;   // stays 119
    block[100] = 0x9D; // user key tune -99
    block[101] = 99;
    block[130] = 200;  // favourite 0..99 keeps 200 until clamped
    block[223] = 7;    // past the table's entries that mean anything
    storeGlobalBlock(GlbV, block);
    for (QvzGlbCont& e : GlbV)
        e.ApplyValue();
    EXPECT_EQ(at(0).xValue, -10);
    EXPECT_EQ(at(0).xCaption, "439 Hz");
    EXPECT_EQ(at(1).xValue, -2);
    EXPECT_EQ(at(5).xValue, 11);
    EXPECT_EQ(at(28).xCaption, "Off");
    EXPECT_EQ(at(29).xValue, 119);
    EXPECT_EQ(at(100).xValue, -99);
    EXPECT_EQ(at(101).xValue, 99);
    EXPECT_EQ(at(130).xValue, 99);
    EXPECT_EQ(at(223).xValue, 0); // blank entry 0..0
    EXPECT_TRUE(sink.changes.empty());

    storeGlobalBlock(GlbV, std::span<const std::uint8_t>()); // nothing to store
    EXPECT_EQ(at(0).xValue, -10);
}

} // namespace
} // namespace vx
