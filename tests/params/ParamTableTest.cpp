// The program parameter table: pinned rows, the rules the whole table
// follows, and the reverse lookup from message ids to parameter index.

#include "params/ParamTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vx {
namespace {

const ParamDescriptor& param(int i)
{
    return kProgramParams[static_cast<std::size_t>(i)];
}

struct PinnedRow {
    int index;
    std::int64_t group;
    std::string_view caption;
    std::int64_t min, max, offset, mID, sID;
};

// Rows copied by hand from the instrument's documentation: one or more per
// section, every two-byte value's neighbours, and the odd captions.
const PinnedRow kPinned[] = {
    {0, 0, "NAME", 0, 127, 0, 0, 0},
    {11, 0, "NAME", 0, 127, 11, 0, 11},
    {12, 0, "CATEGORY", 0, 8, 12, 0, 12},
    {14, 0, "TIMBRE B CHANNEL", 0, 16, 14, 0, 14},
    {16, 11, "VOICE ASSIGN ", 0, 2, 16, 2, 0},
    {18, 11, "UNISON DETUNE", 0, 99, 18, 2, 2},
    {20, 10, "TRANSPOSE", -48, 48, 20, 2, 4},
    {21, 10, "DETUNE", -50, 50, 21, 2, 5},
    {23, 10, "LFO2 & JS+Y", -63, 63, 23, 2, 7},
    {24, 10, "BEND RANGE", -12, 12, 24, 2, 8},
    {28, 7, "OSC TYPE", 0, 127, 28, 2, 12},
    {29, 7, "SEMITONE ", -24, 24, 29, 2, 13},
    {33, 8, "OSC TYPE", 0, 127, 36, 2, 17},
    {42, 9, "CTRL 2", 0, 127, 48, 2, 26},
    {43, 7, "LEVEL", 0, 127, 52, 2, 27},
    {45, 9, "LEVEL", 0, 127, 54, 2, 29},
    {46, 4, "TYPE", 0, 17, 55, 2, 30},
    {51, 4, "LFO1 & JS-Y", -63, 63, 60, 2, 35},
    {57, 1, "KEY TRACK", -63, 63, 66, 2, 41},
    {62, 2, "LEVEL VELO INT.", -63, 63, 72, 2, 46},
    {72, 5, "SYNC NOTE", 0, 16, 88, 2, 56},
    {77, 6, "SYNC NOTE", 0, 16, 96, 2, 61},
    {78, 12, "SOURCE", 0, 11, 100, 3, 0},
    {79, 12, "DESTINATION", 0, 41, 101, 3, 1},
    {95, 12, "INTENSITY", -63, 63, 122, 3, 17},
    {96, 23, "VOICE ASSIGN ", 0, 2, 124, 4, 0},
    {108, 19, "OSC TYPE", 0, 127, 136, 4, 12},
    {137, 13, "KEY TRACK", -63, 63, 174, 4, 41},
    {175, 24, "INTENSITY", -63, 63, 230, 5, 17},
    {176, 25, "PREFX TYPE", 0, 5, 232, 6, 0},
    {179, 25, "MODFX TYPE", 0, 5, 235, 6, 3},
    {183, 25, "REV/DLY TYPE", 0, 5, 239, 6, 7},
    {186, 25, "REV/DLY TIME", 0, 127, 242, 6, 10},
    {187, 27, "VOCODER OFF/ON", 0, 1, 244, 7, 0},
    {195, 27, "FORMANTO SHIFT", 0, 4, 252, 7, 8},
    {196, 27, "FC OFFSET", -63, 63, 253, 7, 9},
    {200, 27, "E.F.SENS", 0, 127, 257, 7, 13},
    {201, 27, "BAND 1 PAR", 0, 32767, 260, 7, 14},
    {216, 27, "BAND 16 PAR", 0, 32767, 290, 7, 29},
    {217, 27, "VOCODER LEVEL", 0, 127, 292, 7, 30},
    {220, 27, "WET LEVEL", 0, 127, 295, 7, 33},
    {221, 26, "TEMPO", 20, 300, 296, 8, 1},
    {222, 26, "ARP OFF/ON", 0, 1, 298, 8, 0},
    {229, 26, "SWING", -100, 100, 305, 8, 8},
    {230, 26, "LAST STEP", 1, 8, 306, 8, 9},
    {231, 26, "OCTAVE RANGE", 1, 4, 307, 8, 10},
    {232, 26, "STEPS", 0, 255, 308, 8, 11},
    {233, 0, "KEY RESPONSE", 0, 2, 312, 1, 0},
};

TEST(ParamTable, PinnedRows)
{
    for (const auto& row : kPinned) {
        SCOPED_TRACE(row.index);
        const auto& p = param(row.index);
        EXPECT_EQ(p.Group, row.group);
        EXPECT_EQ(p.Caption, row.caption);
        EXPECT_EQ(p.Min, row.min);
        EXPECT_EQ(p.Max, row.max);
        EXPECT_EQ(p.Offset, row.offset);
        EXPECT_EQ(p.mID, row.mID);
        EXPECT_EQ(p.sID, row.sID);
    }
}

TEST(ParamTable, NameCharactersAreTheFirstTwelveBytes)
{
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(param(i).Caption, "NAME");
        EXPECT_EQ(param(i).Offset, i);
        EXPECT_EQ(param(i).Max, 127);
    }
}

TEST(ParamTable, TimbreBIsTimbreAShifted)
{
    for (int i = 16; i < 96; ++i) {
        SCOPED_TRACE(i);
        const auto& a = param(i);
        const auto& b = param(i + kTimbreTwinDistance);
        EXPECT_EQ(b.Caption, a.Caption);
        EXPECT_EQ(b.Min, a.Min);
        EXPECT_EQ(b.Max, a.Max);
        EXPECT_EQ(b.sID, a.sID);
        EXPECT_EQ(b.Group, a.Group + 12);
        EXPECT_EQ(b.mID, a.mID + 2);
        EXPECT_EQ(b.Offset, a.Offset + 108);
        EXPECT_GE(a.Offset, 16);
        EXPECT_LE(a.Offset, 123);
    }
}

// Section ids and the order of sub ids within each section.
TEST(ParamTable, SectionIdsFollowIndexOrder)
{
    struct Section {
        int first, last;
        std::int64_t mID, firstSub;
    };
    const Section sections[] = {
        {0, 15, 0, 0}, {16, 77, 2, 0}, {78, 95, 3, 0}, {96, 157, 4, 0},
        {158, 175, 5, 0}, {176, 186, 6, 0}, {187, 220, 7, 0}, {223, 232, 8, 2},
    };
    for (const auto& s : sections) {
        for (int i = s.first; i <= s.last; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(param(i).mID, s.mID);
            EXPECT_EQ(param(i).sID, s.firstSub + (i - s.first));
        }
    }
    // TEMPO comes before ARP OFF/ON in the table but has the higher sub id.
    EXPECT_EQ(param(221).sID, 1);
    EXPECT_EQ(param(222).sID, 0);
    EXPECT_EQ(param(233).mID, 1);
    EXPECT_EQ(param(233).sID, 0);
}

TEST(ParamTable, EveryIdPairIsUnique)
{
    std::set<std::pair<std::int64_t, std::int64_t>> pairs;
    for (const auto& p : kProgramParams)
        EXPECT_TRUE(pairs.insert({p.mID, p.sID}).second) << p.mID << "/" << p.sID;
}

TEST(ParamTable, TwoByteEntriesAreTheBandsAndTempo)
{
    std::vector<int> twoByte;
    for (int i = 0; i < kProgramParamCount; ++i) {
        if (isTwoByteParam(i))
            twoByte.push_back(i);
    }
    std::vector<int> expected;
    for (int i = 201; i <= 216; ++i)
        expected.push_back(i);
    expected.push_back(221);
    EXPECT_EQ(twoByte, expected);
    // Only these need more than a byte; every other range fits its byte.
    for (int i = 0; i < kProgramParamCount; ++i) {
        SCOPED_TRACE(i);
        const auto& p = param(i);
        EXPECT_LE(p.Min, p.Max);
        if (isTwoByteParam(i)) {
            EXPECT_GT(p.Max, 255);
        } else if (p.Min < 0) {
            EXPECT_GE(p.Min, -128);
            EXPECT_LE(p.Max, 127);
        } else {
            EXPECT_LE(p.Max, 255);
        }
    }
    for (int i = 201; i < 216; ++i)
        EXPECT_EQ(param(i + 1).Offset, param(i).Offset + 2);
}

TEST(ParamTable, SignedEntriesAreExactlyTheListedOnes)
{
    std::set<int> expected{20, 21, 22, 23, 24, 29, 30, 34, 35, 39, 40, 49, 50, 51, 52, 53,
                           57, 62, 67, 80, 83, 86, 89, 92, 95, 196, 199, 229};
    for (int i = 20; i < 96; ++i) {
        if (expected.count(i))
            expected.insert(i + 80);
    }
    std::set<int> actual;
    for (int i = 0; i < kProgramParamCount; ++i) {
        if (param(i).Min < 0)
            actual.insert(i);
    }
    EXPECT_EQ(actual, expected);
}

// Every record byte belongs to exactly one entry, or to none of the listed
// unused ones; nothing lies outside the 316-byte record.
TEST(ParamTable, BytesAreCoveredOnceOrListedUnused)
{
    std::vector<int> owner(316, -1);
    for (int i = 0; i < kProgramParamCount; ++i) {
        const auto& p = param(i);
        const int width = isTwoByteParam(i) ? 2 : 1;
        for (int b = 0; b < width; ++b) {
            const auto byte = p.Offset + b;
            ASSERT_GE(byte, 0) << i;
            ASSERT_LT(byte, 316) << i;
            EXPECT_EQ(owner[static_cast<std::size_t>(byte)], -1)
                << "byte " << byte << " of entries " << owner[static_cast<std::size_t>(byte)] << " and " << i;
            owner[static_cast<std::size_t>(byte)] = i;
        }
    }
    std::set<int> unusedA{33, 34, 35, 41, 42, 43, 49, 50, 51, 67, 73, 74, 75, 81, 82, 83,
                          89, 90, 91, 97, 98, 99, 103, 107, 111, 115, 119, 123};
    std::set<int> unused = unusedA;
    for (int b : unusedA)
        unused.insert(b + 108);
    for (int b : {243, 258, 259, 309, 310, 311, 313, 314, 315})
        unused.insert(b);
    for (int byte = 0; byte < 316; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(owner[static_cast<std::size_t>(byte)] == -1, unused.count(byte) == 1);
    }
}

TEST(ParamTable, GroupsFollowTheSections)
{
    for (int i = 0; i < kProgramParamCount; ++i) {
        SCOPED_TRACE(i);
        const auto g = param(i).Group;
        if (i <= 15 || i == 233)
            EXPECT_EQ(g, 0);
        else if (i < 96)
            EXPECT_TRUE(g >= 1 && g <= 12);
        else if (i < 176)
            EXPECT_TRUE(g >= 13 && g <= 24);
        else if (i <= 186)
            EXPECT_EQ(g, 25);
        else if (i <= 220)
            EXPECT_EQ(g, 27);
        else
            EXPECT_EQ(g, 26);
    }
    // The three oscillator levels are shown in the oscillator groups.
    EXPECT_EQ(param(43).Group, 7);
    EXPECT_EQ(param(44).Group, 8);
    EXPECT_EQ(param(45).Group, 9);
}

TEST(ParamTable, OnlyTwoCaptionsEndWithABlank)
{
    std::set<std::string_view> withBlank;
    std::vector<int> indices;
    for (int i = 0; i < kProgramParamCount; ++i) {
        const auto c = param(i).Caption;
        ASSERT_FALSE(c.empty()) << i;
        if (c.back() == ' ') {
            withBlank.insert(c);
            indices.push_back(i);
        }
    }
    EXPECT_EQ(withBlank, (std::set<std::string_view>{"VOICE ASSIGN ", "SEMITONE "}));
    EXPECT_EQ(indices, (std::vector<int>{16, 29, 34, 39, 96, 109, 114, 119}));
}

TEST(ParamTable, OscillatorIndexTables)
{
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const int type = kOscTypeParams[k];
        EXPECT_EQ(param(type).Caption, "OSC TYPE");
        EXPECT_EQ(kOscCtrl1Params[k], type + 3);
        EXPECT_EQ(kOscCtrl2Params[k], type + 4);
        EXPECT_EQ(param(type + 3).Caption, "CTRL 1");
        EXPECT_EQ(param(type + 4).Caption, "CTRL 2");
        EXPECT_EQ(oscSlotOfCtrlParam(type + 3), static_cast<int>(k));
        EXPECT_EQ(oscSlotOfCtrlParam(type + 4), static_cast<int>(k));
        EXPECT_EQ(oscSlotOfCtrlParam(type), -1);
    }
    int ctrlCount = 0;
    for (int i = -1; i <= kProgramParamCount; ++i)
        ctrlCount += oscSlotOfCtrlParam(i) >= 0 ? 1 : 0;
    EXPECT_EQ(ctrlCount, 12);
}

TEST(ParamTable, GroupNames)
{
    const std::string_view longNames[] = {
        "COMMON", "AMP", "EG 1", "EG 2", "FILTER", "LFO 1", "LFO 2", "OSC 1", "OSC 2", "OSC 3",
        "PITCH", "VOICE", "VIRTUAL PARAM", "AMP", "EG 1", "EG 2", "FILTER", "LFO 1", "LFO 2",
        "OSC 1", "OSC 2", "OSC 3", "PITCH", "VOICE", "VIRTUAL PARAM", "EFFECT", "ARPEGGIO", "VOCODER"};
    ASSERT_EQ(std::size(longNames), static_cast<std::size_t>(kGroupCount));
    for (int g = 0; g < kGroupCount; ++g) {
        SCOPED_TRACE(g);
        const auto gi = static_cast<std::size_t>(g);
        EXPECT_EQ(GrpName[gi], longNames[gi]);
        std::string_view shortName = longNames[gi];
        if (g == 9 || g == 21)
            shortName = "OSC 3 ";
        else if (g == 12 || g == 24)
            shortName = "VIR P";
        else if (g == 25)
            shortName = "FX";
        else if (g == 26)
            shortName = "ARP";
        else if (g == 27)
            shortName = "VOC";
        EXPECT_EQ(GrpNameS[gi], shortName);
    }
    for (std::size_t g = kGroupCount; g < kGroupNameSlots; ++g) {
        EXPECT_TRUE(GrpName[g].empty());
        EXPECT_TRUE(GrpNameS[g].empty());
    }
}

TEST(ParamLookup, RoundTripForEveryParameter)
{
    for (int i = 0; i < kProgramParamCount; ++i)
        EXPECT_EQ(Get_Param_Index(param(i).mID, param(i).sID), i);
}

TEST(ParamLookup, PinnedPairs)
{
    struct Case {
        std::int64_t mID, sID, expected;
    };
    const Case cases[] = {
        {8, 1, 221}, {8, 0, 222}, {1, 0, 233}, {0, 12, 12}, {5, 17, 175}, {8, 11, 232},
        {2, 0, 16}, {4, 61, 157}, {7, 33, 220},
        // pairs no entry has: single arpeggiator steps, unused sub ids, bad sections
        {8, 12, -1}, {8, 18, -1}, {1, 1, -1}, {9, 0, -1}, {3, 18, -1}, {2, 62, -1},
        {0, 16, -1}, {-1, 0, -1}, {0, -1, -1}, {2, 63, -1}, {2, 64, -1}, {2, 1000000, -1},
        {INT64_MIN, 0, -1}, {0, INT64_MAX, -1}, {INT64_MAX, INT64_MAX, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_Param_Index(c.mID, c.sID), c.expected) << c.mID << "/" << c.sID;
}

// The lookup agrees with a plain first-match scan over every pair in a box
// that covers all real sections and sub ids and their neighbours.
TEST(ParamLookup, MatchesALinearScan)
{
    for (std::int64_t m = -2; m <= 10; ++m) {
        for (std::int64_t s = -2; s <= 70; ++s) {
            std::int64_t expected = -1;
            for (int i = 0; i < kProgramParamCount; ++i) {
                if (param(i).mID == m && param(i).sID == s) {
                    expected = i;
                    break;
                }
            }
            EXPECT_EQ(Get_Param_Index(m, s), expected) << m << "/" << s;
        }
    }
}

} // namespace
} // namespace vx
