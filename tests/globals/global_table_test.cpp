#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "globals/GlobalParams.h"

namespace vx {
namespace {

struct GlobalTableFixture : ::testing::Test {
    GlobalTable GlbV;
    GlobalGroupNames GrpGlbName;

    void SetUp() override { Construct_GlbParam(GlbV, GrpGlbName); }
    const QvzGlbCont& at(int i) const { return GlbV[static_cast<std::size_t>(i)]; }
};

TEST_F(GlobalTableFixture, GroupNamesExactly)
{
    const std::vector<std::string> expected = {"COMMON", "MIDI", "CONTROL CHANGE NO. MAP",
                                               "DAMPER & FOOT CONTROL", "USER KEY TUNE", "EQ", "TUBE",
                                               "CV / GATE", "FAVORITES"};
    for (std::size_t g = 0; g < expected.size(); ++g)
        EXPECT_EQ(GrpGlbName[g], expected[g]);
    for (std::size_t g = 9; g < GrpGlbName.size(); ++g)
        EXPECT_EQ(GrpGlbName[g], "");
}

TEST_F(GlobalTableFixture, EntriesAndGroups)
{
    std::map<std::int64_t, std::vector<int>> byGroup;
    for (int i = 0; i < kGlobalEntryCount; ++i) {
        EXPECT_EQ(at(i).xIndex, i);
        byGroup[at(i).Group].push_back(i);
    }
    auto range = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i)
            v.push_back(i);
        return v;
    };
    EXPECT_EQ(byGroup[0], range(0, 15));
    EXPECT_EQ(byGroup[1], range(16, 27));
    EXPECT_EQ(byGroup[2], range(28, 88));
    EXPECT_EQ(byGroup[3], range(92, 97));
    EXPECT_EQ(byGroup[4], range(100, 111));
    EXPECT_EQ(byGroup[5], (std::vector<int>{112, 114}));
    EXPECT_EQ(byGroup[6], (std::vector<int>{116, 117}));
    EXPECT_EQ(byGroup[7], range(120, 123));
    EXPECT_EQ(byGroup[8], range(128, 175));
    EXPECT_EQ(byGroup[-1], (std::vector<int>{89, 90, 91, 98, 99, 113, 115, 118, 119, 124, 125, 126, 127}));
    EXPECT_EQ(byGroup.size(), 10u);
    for (int i : byGroup[-1]) {
        EXPECT_EQ(at(i).Caption, "D");
        EXPECT_EQ(at(i).Min, 0);
        EXPECT_EQ(at(i).Max, 100);
        EXPECT_FALSE(at(i).Visible);
    }
}

TEST_F(GlobalTableFixture, UndescribedEntriesStayBlank)
{
    for (int i = 176; i <= 300; ++i) {
        EXPECT_EQ(at(i).Group, 0);
        EXPECT_EQ(at(i).Caption, "");
        EXPECT_EQ(at(i).Min, 0);
        EXPECT_EQ(at(i).Max, 0);
        EXPECT_EQ(at(i).xIndex, 0);
        EXPECT_FALSE(at(i).Visible);
    }
}

struct Pinned {
    int index;
    std::int64_t group;
    const char* caption;
    std::int64_t min;
    std::int64_t max;
};

TEST_F(GlobalTableFixture, CaptionsUpperCasedAndRanges)
{
    const std::vector<Pinned> pinned = {
        {0, 0, "MASTER TUNE", -100, 100},          {1, 0, "TRANSPOSE", -12, 12},
        {3, 0, "VELOCITY CURVE", 0, 7},            {8, 0, "MAIN DISPLAY BRIGHTNESS", 0, 10},
        {15, 0, "ILLUMINATE MODE", 0, 8},          {16, 1, "GLOBAL MIDI CH.", 0, 15},
        {18, 1, "MIDI ROUTING ", 0, 2},            {20, 1, "MIDI1 CTRL SOURCE", 0, 120},
        {22, 1, "MIDI3 CTRL SOURCE", 0, 120},      {27, 1, "SYSEX FILTER", 0, 1},
        {28, 2, "PORTAMENTO", -1, 119},            {72, 2, "REV/DELAY TIME", -1, 119},
        {81, 2, "VOC. IN TIMB A LEVEL", -1, 119},  {88, 2, "VOC. E.F. SENS", -1, 119},
        {94, 3, "ASSIG. PEDAL FUNC.", 0, 6},       {95, 3, "ASSIG. SW FUNC.", 0, 10},
        {100, 4, "C", -99, 99},                    {101, 4, "C#", -99, 99},
        {102, 4, "D", -99, 99},                    {111, 4, "B", -99, 99},
        {112, 5, "LOW FREQ", 0, 33},               {114, 5, "HI FREQ", 0, 25},
        {116, 6, "TUBE SW", 0, 1},                 {117, 6, "BOOST SW", 0, 1},
        {120, 7, "MODE", 0, 99},                   {123, 7, "GATE POLARITY", 0, 99},
        {128, 8, "CATEGORY", 0, 99},               {135, 8, "CATEGORY", 0, 99},
        {136, 8, "A", 0, 99},                      {160, 8, "D", 0, 99},
        {175, 8, "E", 0, 99},
    };
    for (const Pinned& p : pinned) {
        EXPECT_EQ(at(p.index).Group, p.group) << p.index;
        EXPECT_EQ(at(p.index).Caption, p.caption) << p.index;
        EXPECT_EQ(at(p.index).Min, p.min) << p.index;
        EXPECT_EQ(at(p.index).Max, p.max) << p.index;
    }
    for (int i = 0; i < kGlobalEntryCount; ++i)
        for (char c : at(i).Caption)
            EXPECT_FALSE(c >= 'a' && c <= 'z') << i;
    // The table keeps its own spelling; only the stored caption is upper case.
    EXPECT_EQ(kGlobalParams[18].Caption, "MIDI Routing ");
}

struct Place {
    int index;
    std::int64_t left, top, width, height, kind, param;
    bool noCap;
};

TEST_F(GlobalTableFixture, PlacesThatBreakTheGrid)
{
    const std::vector<Place> pinned = {
        {0, 30, 30, 90, 65, 3, -17, false},     {1, 110, 30, 90, 65, 3, 0, false},
        {4, 151, 140, 100, 22, 0, -25, true},   {6, 21, 180, 100, 22, 0, -22, true},
        {7, 150, 179, 100, 22, 0, -23, true},   {11, 280, 142, 100, 20, 1, 1, false},
        {14, 204, 62, 140, 20, 1, 1, false},    {17, 177, 21, 127, 20, 1, 1, false},
        {19, 20, 99, 100, 22, 0, -3, true},     {16, 87, 20, 50, 22, 0, -11, true},
        {3, 20, 140, 50, 22, 0, -34, true},     {92, 45, 30, 50, 22, 0, -29, true},
        {96, 305, 30, 50, 22, 0, -29, true},    {97, 280, 70, 100, 22, 0, -27, true},
        {100, 20, 100, 65, 70, 3, -33, false},  {111, 735, 100, 65, 70, 3, -33, false},
        {112, 30, 30, 65, 65, 3, -15, false},   {114, 110, 30, 65, 65, 3, -12, false},
        {121, 20, 70, 80, 22, 0, -8, true},     {122, 130, 30, 80, 22, 0, -7, true},
        {28, 16, 20, 100, 32, 0, -4, true},     {33, 696, 20, 100, 32, 0, -4, true},
        {34, 16, 58, 100, 32, 0, -4, true},     {88, 16, 400, 100, 32, 0, -4, true},
        {128, 10, 20, 96, 52, 91, -24, true},   {175, 710, 320, 96, 52, 91, -24, true},
    };
    for (const Place& p : pinned) {
        const QvzGlbCont& c = at(p.index);
        EXPECT_EQ(c.Left, p.left) << p.index;
        EXPECT_EQ(c.Top, p.top) << p.index;
        EXPECT_EQ(c.Width, p.width) << p.index;
        EXPECT_EQ(c.Height, p.height) << p.index;
        EXPECT_EQ(c.CntType, p.kind) << p.index;
        EXPECT_EQ(c.Param, p.param) << p.index;
        EXPECT_EQ(c.NoCap, p.noCap) << p.index;
        EXPECT_TRUE(c.Visible) << p.index;
    }
}

// Controls of one panel never share pixels, except the two knobs of COMMON:
// "Master Tune" reaches 10 pixels into "Transpose" (x 110 to 119), where the
// panel's first-in-index-order hit test gives the point to entry 0.
TEST_F(GlobalTableFixture, OnlyTheTwoCommonKnobsOverlap)
{
    struct Overlap {
        int a, b;
        std::int64_t left, right; // shared columns, right exclusive
        bool operator==(const Overlap&) const = default;
    };
    std::vector<Overlap> found;
    for (int a = 0; a < kGlobalEntryCount; ++a) {
        for (int b = a + 1; b < kGlobalEntryCount; ++b) {
            const QvzGlbCont& p = at(a);
            const QvzGlbCont& q = at(b);
            if (!p.Visible || !q.Visible || p.Group != q.Group)
                continue;
            const std::int64_t left = std::max(p.Left, q.Left);
            const std::int64_t right = std::min(p.Left + p.Width, q.Left + q.Width);
            const std::int64_t top = std::max(p.Top, q.Top);
            const std::int64_t bottom = std::min(p.Top + p.Height, q.Top + q.Height);
            if (left < right && top < bottom)
                found.push_back({a, b, left, right});
        }
    }
    EXPECT_EQ(found, (std::vector<Overlap>{{0, 1, 110, 120}}));
}

TEST_F(GlobalTableFixture, KindsCaptionOwnersAndCaptionLines)
{
    int visible = 0;
    std::multiset<std::int64_t> ledWidths;
    for (int i = 0; i < kGlobalSlots; ++i) {
        const QvzGlbCont& c = at(i);
        if (!c.Visible)
            continue;
        ++visible;
        ASSERT_TRUE(c.CntType == 0 || c.CntType == 1 || c.CntType == 3 || c.CntType == 91) << i;
        const bool panelDraws = c.CntType == 0 || c.CntType == 91;
        EXPECT_EQ(c.NoCap, panelDraws) << i;
        const std::map<std::int64_t, std::int64_t> capTop{{0, 30}, {1, 12}, {3, 61}, {91, 50}};
        EXPECT_EQ(c.CapTop, capTop.at(c.CntType)) << i;
        EXPECT_EQ(c.mWidth, static_cast<float>(c.Width)) << i;
        EXPECT_EQ(c.xValue, 0) << i;
        EXPECT_EQ(c.LayoutGeneration, 1u) << i; // each control laid out once
        if (c.CntType == 1)
            ledWidths.insert(c.Width);
        if (c.CntType == 3) {
            EXPECT_EQ(c.Range, c.Max - c.Min) << i;
        }
    }
    EXPECT_EQ(visible, 163);
    EXPECT_EQ(ledWidths, (std::multiset<std::int64_t>{100, 100, 100, 114, 117, 127, 140, 141, 143, 170}));
}

// Smallest left and top, largest right and bottom of the controls of each group.
TEST_F(GlobalTableFixture, ControlsLieWithinTheirGroupBounds)
{
    struct Bounds {
        std::int64_t left, top, right, bottom;
    };
    const std::map<std::int64_t, Bounds> expected = {
        {0, {20, 30, 380, 282}}, {1, {20, 20, 377, 162}}, {2, {16, 20, 796, 432}},
        {3, {20, 30, 380, 92}},  {4, {20, 100, 800, 170}}, {5, {30, 30, 175, 95}},
        {6, {20, 30, 120, 70}},  {7, {20, 30, 210, 92}},   {8, {10, 20, 806, 372}},
    };
    std::map<std::int64_t, Bounds> found;
    for (int i = 0; i < kGlobalEntryCount; ++i) {
        const QvzGlbCont& c = at(i);
        if (c.Group < 0)
            continue;
        auto [it, fresh] = found.try_emplace(c.Group, Bounds{c.Left, c.Top, c.Left + c.Width, c.Top + c.Height});
        Bounds& b = it->second;
        b.left = std::min(b.left, c.Left);
        b.top = std::min(b.top, c.Top);
        b.right = std::max(b.right, c.Left + c.Width);
        b.bottom = std::max(b.bottom, c.Top + c.Height);
    }
    ASSERT_EQ(found.size(), expected.size());
    for (const auto& [g, b] : expected) {
        EXPECT_EQ(found[g].left, b.left) << g;
        EXPECT_EQ(found[g].top, b.top) << g;
        EXPECT_EQ(found[g].right, b.right) << g;
        EXPECT_EQ(found[g].bottom, b.bottom) << g;
    }
}

TEST_F(GlobalTableFixture, RebuildReplacesEveryEntry)
{
    GlbV[200].Caption = "stale";
    GlbV[0].xValue = 77;
    Construct_GlbParam(GlbV, GrpGlbName);
    EXPECT_EQ(at(200).Caption, "");
    EXPECT_EQ(at(0).xValue, 0);
    EXPECT_EQ(at(0).LayoutGeneration, 1u);
}

TEST_F(GlobalTableFixture, ReceivedBytesOfSignedEntries)
{
    EXPECT_EQ(GlobalByteValue(at(0), 100), 100);  // Master Tune keeps 0..Max
    EXPECT_EQ(GlobalByteValue(at(0), 251), -5);
    EXPECT_EQ(GlobalByteValue(at(0), 156), -100);
    EXPECT_EQ(GlobalByteValue(at(28), 255), -1);  // control-change map: "Off"
    EXPECT_EQ(GlobalByteValue(at(28), 119), 119);
    EXPECT_EQ(GlobalByteValue(at(100), 157), -99);
    EXPECT_EQ(GlobalByteValue(at(4), 200), 200);  // unsigned entries keep the raw byte
    EXPECT_EQ(GlobalByteValue(at(89), 255), 255);
    EXPECT_EQ(GlobalByteValue(at(128), 130), 130);
}

} // namespace
} // namespace vx
