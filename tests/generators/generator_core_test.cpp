// The arithmetic of the sound generators: value ranges, the exclusion grid,
// the morph steps and the breeding of children.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "generators/Breeding.h"
#include "generators/GenFilters.h"
#include "generators/GeneratorRanges.h"
#include "generators/MorphFun.h"
#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "program/OscControls.h"
#include "program/ModelHold.h"
#include "program/ParamCodec.h"

namespace vx {
namespace {

using Values = std::vector<std::int64_t>;

// Every parameter at the lowest value the generators give it (oscillator
// types 0, a name of blanks).
Values lowest()
{
    const GeneratorRanges ranges(false);
    return Values(ranges.p_Min.begin(), ranges.p_Min.end());
}

VX_Program programOf(const Values& v)
{
    VX_Program p;
    p.Data = ParamCodec::encodeValues(v);
    return p;
}

// A program with every parameter drawn inside the range it has in that program.
Values randomValues(GenRandom& random, const GeneratorRanges& ranges)
{
    Values v = lowest();
    for (int i = 0; i < kProgramParamCount; ++i) {
        const ValueRange r = ranges.rangeIn(i, v);
        v[static_cast<std::size_t>(i)] = random.draw(r.Min, r.Max);
    }
    return v;
}

// ---- ranges ---------------------------------------------------------------

TEST(GeneratorRanges, StartFromTheParameterTableWithTheModelsLastOscillatorTypeAndPrintableNames)
{
    for (const bool arc : {false, true}) {
        const GeneratorRanges r(arc);
        for (int i = 0; i < kProgramParamCount; ++i) {
            const auto& d = kProgramParams[static_cast<std::size_t>(i)];
            const bool type = std::find(kOscTypeParams.begin(), kOscTypeParams.end(), i) != kOscTypeParams.end();
            const bool name = i < kCategoryParam;
            EXPECT_EQ(r.p_Min[static_cast<std::size_t>(i)], name ? 0x20 : d.Min) << i;
            EXPECT_EQ(r.p_Max[static_cast<std::size_t>(i)], type ? oscTypeMax(arc) : name ? 0x7E : d.Max) << i;
        }
    }
}

TEST(GeneratorRanges, ControlRangesFollowTheOscillatorTypeOfTheSameProgram)
{
    struct Case {
        bool arc;
        int param;
        std::int64_t type;
        ValueRange expected;
    };
    const Case cases[] = {
        {false, 31, 0, {0, 0}},      // OFF: the control means nothing
        {false, 31, 2, {0, 127}},    // pulse width
        {false, 31, 9, {-64, 63}},   // signed detune
        {false, 32, 29, {0, 32}},    // harmonic modulation
        {false, 112, 25, {-64, 63}}, // timbre B, oscillator 1, CTRL 2
        {false, 121, 127, {0, 127}}, // microphone gain on the first model
        {true, 121, 127, {0, 0}},    // the same type means nothing on the ARC
        {true, 121, 138, {0, 127}},  // the ARC's microphone gain
    };
    for (const Case& c : cases) {
        const GeneratorRanges r(c.arc);
        Values v = lowest();
        v[static_cast<std::size_t>(oscTypeParamOfCtrl(c.param))] = c.type;
        const ValueRange got = r.rangeIn(c.param, v);
        EXPECT_EQ(got.Min, c.expected.Min) << c.param << " type " << c.type;
        EXPECT_EQ(got.Max, c.expected.Max) << c.param << " type " << c.type;
    }
    // Another oscillator's type does not matter.
    const GeneratorRanges r(false);
    Values v = lowest();
    v[33] = 9;
    EXPECT_EQ(r.rangeIn(31, v).Max, 0);
    EXPECT_EQ(r.rangeIn(999, v).Max, 0);
}

// ---- exclusion grid -------------------------------------------------------

TEST(GenFilters, OneRowPerParameterButTheCategoryInParameterOrder)
{
    const GenFilters g;
    ASSERT_EQ(g.rowCount(), 233);
    std::set<std::int64_t> seen;
    std::set<std::pair<std::int64_t, std::string>> names;
    for (int r = 0; r < g.rowCount(); ++r) {
        const auto p = g.smIndex[static_cast<std::size_t>(r)];
        EXPECT_NE(p, kCategoryParam);
        if (r > 0) {
            EXPECT_GT(p, g.smIndex[static_cast<std::size_t>(r - 1)]);
        }
        seen.insert(p);
        EXPECT_EQ(g.PRP[static_cast<std::size_t>(r)], kProgramParams[static_cast<std::size_t>(p)].Group);
        EXPECT_EQ(g.groupName(r), GrpName[static_cast<std::size_t>(g.PRP[static_cast<std::size_t>(r)])]);
        EXPECT_FALSE(g.excluded(r));
        EXPECT_EQ(g.rowOf(p), r);
        // Every row can be told apart from the others of its group.
        EXPECT_TRUE(names.insert({g.PRP[static_cast<std::size_t>(r)], g.SPC[static_cast<std::size_t>(r)]}).second)
            << g.SPC[static_cast<std::size_t>(r)];
    }
    EXPECT_EQ(seen.size(), 233u);
    EXPECT_EQ(g.SPC[0], "NAME 1");
    EXPECT_EQ(g.SPC[11], "NAME 12");
    EXPECT_EQ(g.rowOf(kCategoryParam), -1);
    EXPECT_EQ(g.rowOf(234), -1);
    EXPECT_EQ(g.groupName(233), "");
    // Only the category is kept at first.
    for (int p = 0; p < kProgramParamCount; ++p)
        EXPECT_EQ(g.keptParams()[static_cast<std::size_t>(p)], p == kCategoryParam) << p;
}

TEST(GenFilters, UserChangesRaiseChangedOnceAndOnlyWhenSomethingChanged)
{
    GenFilters g;
    int raised = 0;
    g.Changed = [&](const GenFilters& grid) {
        EXPECT_EQ(&grid, &g);
        ++raised;
    };
    g.setExcluded(40, true);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(g.excluded(40));
    EXPECT_TRUE(g.keptParams()[static_cast<std::size_t>(g.smIndex[40])]);
    g.setExcluded(40, true); // already so
    g.setExcluded(-1, true);
    g.setExcluded(233, true);
    g.toggle(500);
    EXPECT_EQ(raised, 1);
    g.toggle(40);
    EXPECT_FALSE(g.excluded(40));
    EXPECT_EQ(raised, 2);

    g.setGroupExcluded(4, true); // FILTER of timbre A
    EXPECT_EQ(raised, 3);
    int filterRows = 0;
    for (int r = 0; r < g.rowCount(); ++r) {
        if (g.PRP[static_cast<std::size_t>(r)] == 4) {
            ++filterRows;
            EXPECT_TRUE(g.excluded(r));
        }
    }
    EXPECT_GT(filterRows, 1);
    g.setGroupExcluded(99, true);
    EXPECT_EQ(raised, 3);

    g.ResetAll();
    EXPECT_EQ(raised, 4);
    for (int r = 0; r < g.rowCount(); ++r)
        EXPECT_FALSE(g.excluded(r));
    g.ResetAll(); // nothing to reset
    EXPECT_EQ(raised, 4);
}

// ---- morph ----------------------------------------------------------------

TEST(MorphFun, EndsAreTheTwoProgramsAndStepsTruncateTowardZero)
{
    Values a = lowest();
    Values b = lowest();
    a[47] = 0;   b[47] = 127;   // CUTOFF 0-127
    a[30] = -63; b[30] = 63;    // TUNE -63..63
    a[29] = 24;  b[29] = -24;   // SEMITONE
    a[0] = 'A';  b[0] = 'z';
    a[12] = 3;   b[12] = 7;     // category: never morphed
    for (const bool arc : {false, true}) {
        const GeneratorRanges ranges(arc);
        const GenFilters grid;
        const auto steps = MorphFun(programOf(a), programOf(b), grid.keptParams(), ranges);
        ASSERT_EQ(steps.size(), 101u);
        Values bKeptCategory = b;
        bKeptCategory[12] = 3;
        EXPECT_EQ(steps[0].VX_Decode(), a);
        EXPECT_EQ(steps[100].VX_Decode(), bKeptCategory);
        struct Case {
            int step;
            int param;
            std::int64_t value;
        };
        const Case cases[] = {
            {41, 47, 52},  // 127 * 0.41 = 52.07
            {50, 30, 0},
            {33, 30, -21}, // -63 + 41.58 = -21.42: toward zero, not -22
            {1, 29, 23},   // 24 - 0.48
            {99, 29, -23}, // 24 - 47.52 = -23.52
            {50, 0, 'A' + (('z' - 'A') / 2)},
            {70, 12, 3},
        };
        for (const Case& c : cases)
            EXPECT_EQ(steps[static_cast<std::size_t>(c.step)].VX_Decode()[static_cast<std::size_t>(c.param)], c.value)
                << "step " << c.step << " param " << c.param;
    }
}

TEST(MorphFun, ExcludedParametersKeepAsValueInEveryStep)
{
    Values a = lowest();
    Values b = lowest();
    a[47] = 10; b[47] = 120;
    a[48] = 10; b[48] = 120;
    a[127] = 5; b[127] = 100; // timbre B cutoff
    GenFilters grid;
    grid.setExcluded(grid.rowOf(47), true);
    grid.setGroupExcluded(16, true); // FILTER of timbre B
    const auto steps = MorphFun(programOf(a), programOf(b), grid.keptParams(), GeneratorRanges(false));
    ASSERT_EQ(steps.size(), 101u);
    for (const auto& s : steps) {
        const Values v = s.VX_Decode();
        EXPECT_EQ(v[47], 10);
        EXPECT_EQ(v[127], 5);
    }
    EXPECT_EQ(steps[100].VX_Decode()[48], 120);
}

TEST(MorphFun, ControlValuesStayValidForEachStepsOwnOscillatorType)
{
    // OSC 1 goes from a signed detune type to a type with an unsigned control,
    // OSC 2 from a pulse width to OFF.
    Values a = lowest();
    Values b = lowest();
    a[28] = 9;  a[31] = -40; // DETUNE -64..63
    b[28] = 2;  b[31] = 120; // PULSE WIDTH 0..127
    a[33] = 1;  a[36] = 100; // WAVEFORM
    b[33] = 0;  b[36] = 100; // OFF: only 0
    const GeneratorRanges ranges(false);
    const auto steps = MorphFun(programOf(a), programOf(b), GenFilters().keptParams(), ranges);
    ASSERT_EQ(steps.size(), 101u);
    for (int s = 0; s < 101; ++s) {
        const Values v = steps[static_cast<std::size_t>(s)].VX_Decode();
        for (const int ctrl : {31, 32, 36, 37}) {
            const ValueRange r = ranges.rangeIn(ctrl, v);
            EXPECT_GE(v[static_cast<std::size_t>(ctrl)], r.Min) << "step " << s << " ctrl " << ctrl;
            EXPECT_LE(v[static_cast<std::size_t>(ctrl)], r.Max) << "step " << s << " ctrl " << ctrl;
        }
    }
    EXPECT_EQ(steps[0].VX_Decode()[31], -40);
    EXPECT_EQ(steps[100].VX_Decode()[31], 120);
    EXPECT_EQ(steps[0].VX_Decode()[36], 100);
    EXPECT_EQ(steps[1].VX_Decode()[33], 0); // trunc(1 - 0.01): OFF from step 1 on
    EXPECT_EQ(steps[1].VX_Decode()[36], 0);
    // Step 50 holds type 5 (decimator, 0..127): the control value 40 stays.
    EXPECT_EQ(steps[50].VX_Decode()[28], 5);
    EXPECT_EQ(steps[50].VX_Decode()[31], 40);
}

TEST(MorphFun, OscillatorTypesReachEachModelsLastType)
{
    Values a = lowest();
    Values b = lowest();
    a[28] = 100;
    b[28] = 138;
    EXPECT_EQ(MorphFun(programOf(a), programOf(b), GenFilters().keptParams(), GeneratorRanges(true))[100].VX_Decode()[28], 138);
    EXPECT_EQ(MorphFun(programOf(a), programOf(b), GenFilters().keptParams(), GeneratorRanges(false))[100].VX_Decode()[28], 127);
}

TEST(MorphFun, ProgramsWithoutWholeRecordsAreRefused)
{
    VX_Program none;
    VX_Program shortOne;
    shortOne.Data = Block(100, 0);
    const VX_Program whole = programOf(lowest());
    const GeneratorRanges ranges;
    EXPECT_TRUE(MorphFun(none, whole, GenFilters().keptParams(), ranges).empty());
    EXPECT_TRUE(MorphFun(whole, shortOne, GenFilters().keptParams(), ranges).empty());
    EXPECT_TRUE(morphStepValues(lowest(), lowest(), GenFilters().keptParams(), ranges, 101).empty());
    EXPECT_TRUE(morphStepValues(lowest(), lowest(), GenFilters().keptParams(), ranges, -1).empty());
}

// ---- children -------------------------------------------------------------

TEST(Breeding, MorphChildrenFollowTheNinetyEighthsTable)
{
    struct Case {
        std::int64_t from, to;
        std::vector<std::pair<int, std::int64_t>> children;
    };
    const Case cases[] = {
        {0, 98, {{0, 0}, {1, 0}, {2, 1}, {3, 3}, {49, 49}, {97, 97}, {98, 98}, {99, 98}}},
        {0, 127, {{98, 127}, {99, 127}}},
        {64, 0, {{1, 63}, {97, 0}, {99, 0}}},
        {50, 50, {{0, 50}, {50, 50}, {99, 50}}},
    };
    for (const Case& c : cases) {
        Values p1 = lowest();
        Values p2 = lowest();
        p1[47] = c.from;
        p2[47] = c.to;
        GenRandom random(1);
        const auto kids = breedChildren(1, programOf(p1), programOf(p2), GenFilters().keptParams(),
                                        GeneratorRanges(false), random);
        ASSERT_EQ(kids.size(), 100u);
        for (const auto& [i, value] : c.children)
            EXPECT_EQ(kids[static_cast<std::size_t>(i)].VX_Decode()[47], value) << c.from << "->" << c.to << " child " << i;
    }
}

TEST(Breeding, EveryModeStaysInRangeAndKeepsExcludedParametersOfParentOne)
{
    for (const bool arc : {false, true}) {
        const GeneratorRanges ranges(arc);
        GenRandom parents(77);
        const Values p1 = randomValues(parents, ranges);
        const Values p2 = randomValues(parents, ranges);
        GenFilters grid;
        for (const int row : {0, 30, 31, 100, 150, 232})
            grid.setExcluded(row, true);
        for (int mode = 0; mode < kBreedModeCount; ++mode) {
            GenRandom random(1234);
            const auto kids = breedChildren(mode, programOf(p1), programOf(p2), grid.keptParams(), ranges, random);
            ASSERT_EQ(kids.size(), 100u);
            for (const auto& kid : kids) {
                const Values v = kid.VX_Decode();
                for (int i = 0; i < kProgramParamCount; ++i) {
                    const auto k = static_cast<std::size_t>(i);
                    const ValueRange r = ranges.rangeIn(i, v);
                    const int type = oscTypeParamOfCtrl(i);
                    if (grid.keptParams()[k]) {
                        // Unchanged, unless its oscillator took another type.
                        if (type < 0 || v[static_cast<std::size_t>(type)] == p1[static_cast<std::size_t>(type)])
                            EXPECT_EQ(v[k], p1[k]) << "mode " << mode << " param " << i;
                        else
                            EXPECT_EQ(v[k], r.clamp(p1[k])) << "mode " << mode << " param " << i;
                        continue;
                    }
                    EXPECT_GE(v[k], r.Min) << "mode " << mode << " param " << i;
                    EXPECT_LE(v[k], r.Max) << "mode " << mode << " param " << i;
                    if (mode == 0 || mode == 2) { // one parent's value, or that value clamped
                        EXPECT_TRUE(v[k] == r.clamp(p1[k]) || v[k] == r.clamp(p2[k])) << "mode " << mode << " param " << i;
                    }
                }
            }
            // The same seed breeds the same children.
            GenRandom again(1234);
            EXPECT_EQ(breedChildren(mode, programOf(p1), programOf(p2), grid.keptParams(), ranges, again), kids);
        }
    }
}

TEST(Breeding, RandomDrawsDifferFromChildToChildButNotFromSeedToSameSeed)
{
    const GeneratorRanges ranges(false);
    const VX_Program p = programOf(lowest());
    GenRandom r1(5);
    GenRandom r2(6);
    const auto a = breedChildren(3, p, p, GenFilters().keptParams(), ranges, r1);
    const auto b = breedChildren(3, p, p, GenFilters().keptParams(), ranges, r2);
    ASSERT_EQ(a.size(), 100u);
    EXPECT_NE(a, b);
    EXPECT_NE(a[0], a[1]);
}

TEST(Breeding, ControlOfAnOffOscillatorIsZeroAndAParentTwoValueIsHeldToTheChildsType)
{
    Values p1 = lowest();
    Values p2 = lowest();
    p1[28] = 0;  // OFF in both: CTRL 1 can only be 0
    p2[28] = 0;
    p1[31] = 0;
    p2[31] = 0;
    p1[33] = 9;  p1[36] = -30; // signed detune in both parents' type
    p2[33] = 9;  p2[36] = 20;
    GenFilters grid;
    GenRandom random(9);
    const auto kids = breedChildren(3, programOf(p1), programOf(p2), grid.keptParams(), GeneratorRanges(false), random);
    ASSERT_EQ(kids.size(), 100u);
    std::set<std::int64_t> detunes;
    for (const auto& k : kids) {
        const Values v = k.VX_Decode();
        const ValueRange r1 = GeneratorRanges(false).rangeIn(31, v);
        EXPECT_GE(v[31], r1.Min);
        EXPECT_LE(v[31], r1.Max);
        if (v[28] == 0) {
            EXPECT_EQ(v[31], 0);
        }
        if (v[33] == 9)
            detunes.insert(v[36]);
    }
    // MIX with a child taking a type whose control range is narrower.
    p2[28] = 2;   // pulse width, 0..127
    p2[31] = 120;
    GenRandom mix(3);
    for (const auto& k : breedChildren(0, programOf(p1), programOf(p2), grid.keptParams(), GeneratorRanges(false), mix)) {
        const Values v = k.VX_Decode();
        if (v[28] == 0) {
            EXPECT_EQ(v[31], 0);
        } else {
            EXPECT_TRUE(v[31] == 0 || v[31] == 120);
        }
    }
}

TEST(Breeding, AllRowsExcludedGivesParentOneHundredTimes)
{
    GenFilters grid;
    for (int r = 0; r < grid.rowCount(); ++r)
        grid.setExcluded(r, true);
    GenRandom seed(1);
    const Values p1 = randomValues(seed, GeneratorRanges(false));
    const Values p2 = randomValues(seed, GeneratorRanges(false));
    for (int mode = 0; mode < kBreedModeCount; ++mode) {
        GenRandom random(2);
        for (const auto& k : breedChildren(mode, programOf(p1), programOf(p2), grid.keptParams(), GeneratorRanges(false), random))
            EXPECT_EQ(k.VX_Decode(), p1);
    }
}

TEST(Breeding, RefusedWithoutWholeParentsOrAKnownMode)
{
    const VX_Program p = programOf(lowest());
    VX_Program none;
    GenRandom random(1);
    const GeneratorRanges ranges;
    EXPECT_TRUE(breedChildren(-1, p, p, GenFilters().keptParams(), ranges, random).empty());
    EXPECT_TRUE(breedChildren(4, p, p, GenFilters().keptParams(), ranges, random).empty());
    EXPECT_TRUE(breedChildren(0, none, p, GenFilters().keptParams(), ranges, random).empty());
    EXPECT_TRUE(breedChildren(0, p, none, GenFilters().keptParams(), ranges, random).empty());
}

TEST(Breeding, TenThousandRandomChildrenPerModelEncodeAndDecodeUnchanged)
{
    for (const bool arc : {false, true}) {
        const GeneratorRanges ranges(arc);
        GenRandom random(arc ? 2026 : 1966);
        const auto kept = GenFilters().keptParams();
        for (int n = 0; n < 100; ++n) {
            const Values p1 = randomValues(random, ranges);
            const Values p2 = randomValues(random, ranges);
            for (int i = 0; i < kChildCount; ++i) {
                const Values k = childValues(BreedMode::Random, i, p1, p2, kept, ranges, random);
                ASSERT_EQ(ParamCodec::decodeRecord(ParamCodec::encodeValues(k)), k) << "arc " << arc << " child " << i;
            }
        }
    }
}

TEST(GenRandom, DrawsEveryValueOfAClosedRange)
{
    GenRandom random(11);
    std::set<std::int64_t> seen;
    for (int n = 0; n < 2000; ++n) {
        const auto v = random.draw(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.draw(5, 5), 5);
    EXPECT_EQ(random.draw(7, 2), 7);
}

} // namespace
} // namespace vx

namespace vx {
namespace {

TEST(MorphFun, AnExcludedControlIsHeldToTheTypeItsOscillatorWasMorphedInto)
{
    Values a = lowest();
    Values b = lowest();
    a[28] = 2;  a[31] = 110; // pulse width 110
    b[28] = 0;               // OFF
    GenFilters grid;
    grid.setExcluded(grid.rowOf(31), true);
    const auto steps = MorphFun(programOf(a), programOf(b), grid.keptParams(), GeneratorRanges(false));
    ASSERT_EQ(steps.size(), 101u);
    EXPECT_EQ(steps[0].VX_Decode()[31], 110);
    EXPECT_EQ(steps[49].VX_Decode()[31], 110); // type 1 (waveform, 0..127)
    EXPECT_EQ(steps[100].VX_Decode()[31], 0);  // OFF holds only 0
}

} // namespace
} // namespace vx

namespace vx {
namespace {

// A program of the other model as a user may hold it: every parameter inside
// the table range of the ARC, the oscillator types beyond the first model's
// last, and a name of control bytes and DEL.
Values otherModelProgram(GenRandom& random)
{
    Values v = randomValues(random, GeneratorRanges(true));
    for (const int t : kOscTypeParams)
        v[static_cast<std::size_t>(t)] = random.draw(oscTypeMax(false) + 1, oscTypeMax(true));
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCategoryParam); ++i)
        v[i] = random.draw(0, 1) == 0 ? random.draw(0, 0x1F) : 0x7F;
    return v;
}

// True when the values are a program the ranges' model accepts, name included.
::testing::AssertionResult accepted(const Values& v, const GeneratorRanges& ranges)
{
    if (v.size() != static_cast<std::size_t>(kProgramParamCount))
        return ::testing::AssertionFailure() << "no whole program";
    for (int i = 0; i < kProgramParamCount; ++i) {
        const ValueRange r = ranges.rangeIn(i, v);
        const std::int64_t x = v[static_cast<std::size_t>(i)];
        if (x < r.Min || x > r.Max)
            return ::testing::AssertionFailure() << "parameter " << i << " is " << x << ", range " << r.Min << ".." << r.Max;
    }
    return ::testing::AssertionSuccess();
}

// Every generated program, whatever model its parents came from and whatever
// the grid keeps of parent 1, holds what the selected model accepts: its
// oscillator types, its CTRL values for those types, its name in printable
// ASCII. A table over the four breeding modes and the morph, many seeds and
// both models.
TEST(Generators, EveryProgramMadeIsAcceptedByTheSelectedModelWithAPrintableName)
{
    enum Operation { kMix, kMorph, kMutate, kRandom, kMorphSteps };
    const Operation operations[] = {kMix, kMorph, kMutate, kRandom, kMorphSteps};
    for (const bool arc : {false, true}) {
        const GeneratorRanges ranges(arc);
        for (const Operation op : operations) {
            for (std::uint64_t seed = 0; seed < 10; ++seed) {
                GenRandom random(seed * 7 + 1);
                const Values p1 = otherModelProgram(random);
                const Values p2 = otherModelProgram(random);
                GenFilters grid;
                // Now and then the name's first character and the first
                // oscillator's type kept from parent 1.
                if (seed % 3 == 0) {
                    grid.setExcluded(grid.rowOf(0), true);
                    grid.setExcluded(grid.rowOf(28), true);
                }
                std::vector<VX_Program> made =
                    op == kMorphSteps
                        ? MorphFun(programOf(p1), programOf(p2), grid.keptParams(), ranges)
                        : breedChildren(op, programOf(p1), programOf(p2), grid.keptParams(), ranges, random);
                ASSERT_EQ(made.size(), op == kMorphSteps ? 101u : 100u);
                for (std::size_t n = 0; n < made.size(); ++n) {
                    const Values v = made[n].VX_Decode();
                    ASSERT_TRUE(accepted(v, ranges)) << "arc " << arc << " operation " << op << " seed " << seed << " program " << n;
                    for (std::size_t c = 0; c < static_cast<std::size_t>(kCategoryParam); ++c) {
                        ASSERT_GE(v[c], 0x20) << "operation " << op << " seed " << seed << " program " << n;
                        ASSERT_LE(v[c], 0x7E) << "operation " << op << " seed " << seed << " program " << n;
                    }
                }
            }
        }
    }
}

TEST(ModelHold, AProgramOfTheOtherModelIsHeldToThisOneAndAProgramOfThisOneIsKept)
{
    GenRandom random(41);
    Values arcValues = randomValues(random, GeneratorRanges(true));
    arcValues[28] = 130; // beyond the first model's last type
    arcValues[31] = 50;  // what that type's control holds on the ARC
    arcValues[33] = 9;   // a type both models have, its signed detune
    arcValues[36] = -30;
    VX_Program arcProgram = programOf(arcValues);
    (*arcProgram.Data)[33] = 0x5A;  // a byte of no parameter

    const VX_Program held = heldToModel(arcProgram, false);
    const Values v = held.VX_Decode();
    EXPECT_EQ(v[28], 127);
    EXPECT_EQ(v[31], GeneratorRanges(false).rangeIn(31, v).clamp(50));
    EXPECT_EQ(v[32], GeneratorRanges(false).rangeIn(32, v).clamp(arcValues[32]));
    EXPECT_EQ(v[33], 9);
    EXPECT_EQ(v[36], -30);
    EXPECT_EQ((*held.Data)[33], 0x5A);
    for (int i = 0; i < kProgramParamCount; ++i) {
        if (i < 28 || i > 32) {
            EXPECT_EQ(v[static_cast<std::size_t>(i)], arcValues[static_cast<std::size_t>(i)]) << i;
        }
    }
    // A program the model accepts comes back byte for byte; so does one that
    // holds no whole record.
    EXPECT_EQ(heldToModel(arcProgram, true), arcProgram);
    EXPECT_EQ(heldToModel(held, false), held);
    EXPECT_EQ(heldToModel(VX_Program(), false), VX_Program());
}

} // namespace
} // namespace vx
