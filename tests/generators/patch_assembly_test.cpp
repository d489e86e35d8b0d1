// The patch maker's arithmetic: what each row takes from its chosen program,
// and the locked values put back after the send.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generators/Breeding.h"
#include "generators/GeneratorRanges.h"
#include "generators/PatchAssembly.h"
#include "params/ParamTable.h"
#include "program/ParamCodec.h"

namespace vx {
namespace {

using PatchValues = std::vector<std::int64_t>;

VX_Program patchProgramOf(const PatchValues& v)
{
    VX_Program p;
    p.Data = ParamCodec::encodeValues(v);
    return p;
}

PatchValues patchEnds(bool top)
{
    PatchValues v(kProgramParamCount);
    for (int i = 0; i < kProgramParamCount; ++i) {
        const auto& d = kProgramParams[static_cast<std::size_t>(i)];
        v[static_cast<std::size_t>(i)] = top ? d.Max : d.Min;
    }
    return v;
}

PatchValues patchRandomValues(std::uint64_t seed)
{
    GenRandom random(seed);
    const GeneratorRanges ranges(false);
    PatchValues v = patchEnds(false);
    for (int i = 0; i < kProgramParamCount; ++i) {
        const ValueRange r = ranges.rangeIn(i, v);
        v[static_cast<std::size_t>(i)] = random.draw(r.Min, r.Max);
    }
    return v;
}

// A record whose spare bytes (those of no parameter) differ from every other
// program's, so a copy that reaches too far shows.
VX_Program patchProgramWithSpares(const PatchValues& v, std::uint8_t spare)
{
    VX_Program p = patchProgramOf(v);
    std::vector<bool> used(kRecordSize, false);
    for (int i = 0; i < kProgramParamCount; ++i) {
        const auto& d = kProgramParams[static_cast<std::size_t>(i)];
        used[static_cast<std::size_t>(d.Offset)] = true;
        if (isTwoByteParam(i))
            used[static_cast<std::size_t>(d.Offset + 1)] = true;
    }
    for (std::size_t b = 0; b < kRecordSize; ++b)
        if (!used[b])
            (*p.Data)[b] = spare;
    return p;
}

TEST(PatchAssembly, EachRowTakesExactlyItsGroupsFromTheChosenProgram)
{
    const VX_Program editBefore = patchProgramOf(patchRandomValues(7));
    const std::vector<VX_Program> sources{patchProgramOf(patchEnds(false)), patchProgramOf(patchEnds(true)),
                                          patchProgramOf(patchRandomValues(11))};
    const PatchValues before = editBefore.VX_Decode();
    for (int row = 0; row < PatchRows::kCount; ++row) {
        const std::vector<int> groups = patchRowGroups(row);
        for (std::size_t s = 0; s < sources.size(); ++s) {
            VX_Program edit = editBefore;
            ASSERT_TRUE(assemblePatchRow(edit, row, sources[s])) << row;
            const PatchValues after = edit.VX_Decode();
            const PatchValues from = sources[s].VX_Decode();
            for (int i = 0; i < kProgramParamCount; ++i) {
                const auto k = static_cast<std::size_t>(i);
                const bool taken = std::find(groups.begin(), groups.end(), kProgramParams[k].Group) != groups.end();
                EXPECT_EQ(after[k], taken ? from[k] : before[k]) << "row " << row << " source " << s << " param " << i;
            }
            EXPECT_EQ(sources[s].VX_Decode(), from); // the chosen program is only read
        }
    }
}

TEST(PatchAssembly, RowsGroupsAndTheGroupsNoRowReaches)
{
    EXPECT_EQ(patchRowGroups(0).size(), static_cast<std::size_t>(kGroupCount));
    EXPECT_EQ(patchRowGroups(1), std::vector<int>{1});
    EXPECT_EQ(patchRowGroups(16), std::vector<int>{16});
    EXPECT_EQ(patchRowGroups(26), std::vector<int>{26});
    EXPECT_EQ(patchRowGroups(27), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(patchRowGroups(28), (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    for (const std::int64_t row : {-1, 29, 1000})
        EXPECT_TRUE(patchRowGroups(row).empty()) << row;
    // COMMON and VOCODER change only with the whole program.
    for (int row = 1; row < PatchRows::kCount; ++row)
        for (const int g : patchRowGroups(row))
            EXPECT_TRUE(g != 0 && g != 27) << row;
}

TEST(PatchAssembly, TheWholeProgramRowCopiesEveryByteTheTimbreRowsStayInTheirTimbre)
{
    const VX_Program editBefore = patchProgramWithSpares(patchRandomValues(3), 0x11);
    const VX_Program source = patchProgramWithSpares(patchRandomValues(5), 0x22);
    VX_Program whole = editBefore;
    ASSERT_TRUE(assemblePatchRow(whole, PatchRows::kWholeProgram, source));
    EXPECT_EQ(whole.Data, source.Data);
    struct Case {
        int row;
        std::size_t first, last; // the timbre's bytes
    };
    for (const Case c : {Case{27, 16, 123}, Case{28, 124, 231}}) {
        VX_Program edit = editBefore;
        ASSERT_TRUE(assemblePatchRow(edit, c.row, source));
        for (std::size_t b = 0; b < kRecordSize; ++b) {
            if (b < c.first || b > c.last) {
                EXPECT_EQ((*edit.Data)[b], (*editBefore.Data)[b]) << "row " << c.row << " byte " << b;
            }
        }
    }
}

TEST(PatchAssembly, BadInputIsRefusedAndChangesNothing)
{
    const VX_Program good = patchProgramOf(patchRandomValues(1));
    VX_Program shortOne;
    shortOne.SetData(Block(100, 5));
    const VX_Program none;
    struct Case {
        std::int64_t row;
        const VX_Program* source;
    };
    for (const Case c : {Case{-1, &good}, Case{29, &good}, Case{0, &shortOne}, Case{4, &shortOne},
                         Case{27, &none}, Case{0, &none}}) {
        VX_Program edit = patchProgramOf(patchRandomValues(2));
        const VX_Program before = edit;
        EXPECT_FALSE(assemblePatchRow(edit, c.row, *c.source)) << c.row;
        EXPECT_EQ(edit, before) << c.row;
    }
    VX_Program shortEdit = shortOne;
    EXPECT_FALSE(assemblePatchRow(shortEdit, 1, good));
    EXPECT_EQ(shortEdit, shortOne);
}

TEST(PatchAssembly, LockedValuesArePutBackInLockOrder)
{
    const PatchLockValues noted{100, 20, 1, 250};
    struct Case {
        PatchLockStates locks;
        std::vector<PatchPutBack> expected;
    };
    const std::vector<Case> cases{
        {{false, false, false, false}, {}},
        {{true, false, false, false}, {{54, 100}}},
        {{false, true, false, false}, {{134, 20}}},
        {{false, false, true, false}, {{222, 1}}},
        {{false, false, false, true}, {{221, 250}}},
        {{true, true, true, true}, {{54, 100}, {134, 20}, {222, 1}, {221, 250}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(patchPutBacks(noted, c.locks), c.expected);
}

TEST(PatchAssembly, PutBacksKeepTheLockedValuesInTheAssembledRecord)
{
    VX_Program edit = patchProgramOf(patchRandomValues(9));
    PatchValues v = patchRandomValues(9);
    v[54] = 3;
    v[134] = 4;
    v[222] = 0;
    v[221] = 40;
    VX_Program source = patchProgramOf(v);
    ASSERT_TRUE(assemblePatchRow(edit, PatchRows::kWholeProgram, source));
    const std::vector<PatchPutBack> back = patchPutBacks({111, 99, 1, 287}, {true, false, true, true});
    ASSERT_TRUE(applyPutBacks(edit, back));
    const PatchValues after = edit.VX_Decode();
    EXPECT_EQ(after[54], 111);
    EXPECT_EQ(after[134], 4);   // not locked: the assembled value
    EXPECT_EQ(after[222], 1);
    EXPECT_EQ(after[221], 287); // two bytes
    for (int i = 0; i < kProgramParamCount; ++i) {
        if (i != 54 && i != 222 && i != 221) {
            EXPECT_EQ(after[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i)]) << i;
        }
    }
    VX_Program none;
    EXPECT_FALSE(applyPutBacks(none, back));
}

TEST(PatchAssembly, StatusTexts)
{
    const std::string name = "Big Pad     ";
    EXPECT_EQ(patchProgramLabel(0), "P 1");
    EXPECT_EQ(patchProgramLabel(6), "P 7");
    EXPECT_EQ(patchProgramLabel(299), "P 300");
    EXPECT_EQ(patchChoiceText(0, "P 7", name), "Replace with Voice  form: P 7  Big Pad     ");
    EXPECT_EQ(patchChoiceText(27, "P 7", name), "Replace with Voice  form: P 7  Big Pad     ");
    EXPECT_EQ(patchChoiceText(16, "P 7", name), "Replace filter group  with parameters from  P 7  Big Pad     ");
    EXPECT_EQ(patchChoiceText(12, "P 1", name), "Replace virtual param group  with parameters from  P 1  Big Pad     ");
    EXPECT_EQ(patchHoverText(0, "A", "P 7", name), "Replace current voice with the voice form: P 7  Big Pad     ");
    EXPECT_EQ(patchHoverText(26, "B", "P 7", name), "Replace arpeggio group with paramers from voice B P 7 Big Pad     ");
    EXPECT_EQ(patchHoverText(28, "A", "P 2", name),
              "Replace all timbre B groups with parameters from voice P 2 Big Pad     ");
}

} // namespace
} // namespace vx
