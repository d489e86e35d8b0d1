#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ProgramTestData.h"
#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "program/OscControls.h"
#include "program/ParamCodec.h"
#include "program/VX_Program.h"

using namespace vx;
namespace td = vx::testdata;
using td::withRecord;

namespace {

bool isCtrl(int i)
{
    return oscSlotOfCtrlParam(i) >= 0;
}

// The record bytes of no parameter: never read, written as 0.
const std::set<std::size_t>& spareBytes()
{
    static const std::set<std::size_t> spare = [] {
        std::set<std::size_t> s;
        auto range = [&s](std::size_t a, std::size_t b) {
            for (std::size_t i = a; i <= b; ++i)
                s.insert(i);
        };
        range(33, 35); range(41, 43); range(49, 51); s.insert(67); range(73, 75); range(81, 83);
        range(89, 91); range(97, 99);
        for (std::size_t i : {103u, 107u, 111u, 115u, 119u, 123u}) s.insert(i);
        range(141, 143); range(149, 151); range(157, 159); s.insert(175); range(181, 183);
        range(189, 191); range(197, 199); range(205, 207);
        for (std::size_t i : {211u, 215u, 219u, 223u, 227u, 231u, 243u}) s.insert(i);
        range(258, 259); range(309, 311); range(313, 315);
        return s;
    }();
    return spare;
}

} // namespace

TEST(Codec, SpareByteListHas65Bytes)
{
    EXPECT_EQ(spareBytes().size(), 65u);
}

struct DecodeCase {
    const char* what;
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
    int param;
    std::int64_t value;
};

class DecodePinned : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePinned, GivesTheValue)
{
    const DecodeCase& c = GetParam();
    Block r(kRecordSize, 0);
    for (auto [at, b] : c.bytes)
        r[at] = b;
    const auto values = withRecord(r).VX_Decode();
    ASSERT_EQ(values.size(), 234u);
    EXPECT_EQ(values[static_cast<std::size_t>(c.param)], c.value) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodePinned,
    ::testing::Values(
        DecodeCase{"transpose 244", {{20, 244}}, 20, -12},
        DecodeCase{"transpose 63", {{20, 63}}, 20, 63},
        DecodeCase{"transpose 64", {{20, 64}}, 20, -192},
        DecodeCase{"transpose 100", {{20, 100}}, 20, -156},
        DecodeCase{"cutoff 200", {{56, 200}}, 47, 200},
        DecodeCase{"swing 156", {{305, 156}}, 229, -100},
        DecodeCase{"swing 100", {{305, 100}}, 229, 100},
        DecodeCase{"osc type 10, ctrl 1 signed", {{28, 10}, {31, 250}}, 31, -6},
        DecodeCase{"osc type 10, ctrl 2 unsigned", {{28, 10}, {32, 250}}, 32, 250},
        DecodeCase{"osc type 26, ctrl 2 signed", {{28, 26}, {32, 200}}, 32, -56},
        DecodeCase{"osc type 26, ctrl 1 unsigned", {{28, 26}, {31, 200}}, 31, 200},
        DecodeCase{"osc type 1, ctrl 1", {{28, 1}, {31, 250}}, 31, 250},
        DecodeCase{"osc type 1, ctrl 2", {{28, 1}, {32, 250}}, 32, 250},
        DecodeCase{"timbre B osc 3 type 22", {{152, 22}, {155, 192}}, 121, -64},
        DecodeCase{"timbre B osc 2 ctrl 2 type 28", {{144, 28}, {148, 255}}, 117, -1},
        DecodeCase{"timbre B ctrl follows its own type", {{28, 10}, {139, 250}}, 111, 250},
        DecodeCase{"band 1", {{260, 0x34}, {261, 0x12}}, 201, 4660},
        DecodeCase{"band 16", {{290, 0xFF}, {291, 0x7F}}, 216, 32767},
        DecodeCase{"tempo 300", {{296, 44}, {297, 1}}, 221, 300},
        DecodeCase{"tempo 20", {{296, 20}}, 221, 20},
        DecodeCase{"fc offset -1", {{253, 255}}, 196, -1},
        DecodeCase{"fc offset -63", {{253, 193}}, 196, -63},
        DecodeCase{"name byte is unsigned", {{0, 200}}, 0, 200},
        DecodeCase{"effect bytes are unsigned", {{234, 255}}, 178, 255},
        DecodeCase{"virtual intensity B", {{230, 200}}, 175, -56},
        DecodeCase{"key response", {{312, 2}}, 233, 2},
        DecodeCase{"steps", {{308, 255}}, 232, 255},
        DecodeCase{"vocoder level is the byte after band 16", {{291, 0x01}, {292, 99}}, 217, 99},
        DecodeCase{"band 16 high byte", {{291, 0x01}, {292, 99}}, 216, 256}));

struct EncodeCase {
    const char* what;
    int param;
    std::int64_t value;
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
};

class EncodePinned : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodePinned, WritesTheBytes)
{
    const EncodeCase& c = GetParam();
    std::vector<std::int64_t> values(234, 0);
    values[static_cast<std::size_t>(c.param)] = c.value;
    const Block r = VX_Program().VX_Encode(values);
    ASSERT_EQ(r.size(), kRecordSize);
    for (auto [at, b] : c.bytes)
        EXPECT_EQ(r[at], b) << c.what << " byte " << at;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodePinned,
    ::testing::Values(EncodeCase{"transpose -12", 20, -12, {{20, 244}}},
                      EncodeCase{"swing -100", 229, -100, {{305, 156}}},
                      EncodeCase{"ctrl 1 -6 whatever the type", 31, -6, {{31, 250}, {28, 0}}},
                      EncodeCase{"ctrl 2 of timbre B", 122, -3, {{156, 253}}},
                      EncodeCase{"band 1", 201, 4660, {{260, 0x34}, {261, 0x12}}},
                      EncodeCase{"tempo 300", 221, 300, {{296, 44}, {297, 1}}},
                      EncodeCase{"tempo 256", 221, 256, {{296, 0}, {297, 1}}},
                      EncodeCase{"tempo 255", 221, 255, {{296, 255}, {297, 0}}},
                      EncodeCase{"tempo 20", 221, 20, {{296, 20}, {297, 0}}},
                      EncodeCase{"fc offset -1", 196, -1, {{253, 255}}},
                      EncodeCase{"fc offset -63", 196, -63, {{253, 193}}},
                      EncodeCase{"transpose -48", 20, -48, {{20, 208}}},
                      EncodeCase{"band 16 ends before the vocoder level", 216, 32767,
                                 {{290, 0xFF}, {291, 0x7F}, {292, 0}}},
                      EncodeCase{"key track of timbre B", 137, -1, {{174, 255}, {66, 0}}},
                      EncodeCase{"last intensity of timbre B", 175, -56, {{230, 200}, {122, 0}}},
                      EncodeCase{"key response after the arpeggiator", 233, 2, {{312, 2}, {308, 0}}},
                      // Outside the range: the low eight bits of the row's result.
                      EncodeCase{"category 300", 12, 300, {{12, 44}}},
                      EncodeCase{"tempo 600", 221, 600, {{296, 88}, {297, 1}}}));

TEST(Codec, EveryValueInRangeSurvivesEncodeDecode)
{
    // Every parameter but the oscillator controls walks its whole range at
    // once; a parameter that has reached its maximum stays there.
    std::vector<std::int64_t> values(234, 0);
    std::int64_t widest = 0;
    for (int i = 0; i < 234; ++i)
        if (!isCtrl(i))
            widest = std::max(widest, kProgramParams[static_cast<std::size_t>(i)].Max
                                          - kProgramParams[static_cast<std::size_t>(i)].Min);
    ASSERT_EQ(widest, 32767);
    for (std::int64_t k = 0; k <= widest; ++k) {
        for (int i = 0; i < 234; ++i) {
            const auto& d = kProgramParams[static_cast<std::size_t>(i)];
            values[static_cast<std::size_t>(i)] = isCtrl(i) ? 0 : std::min(d.Min + k, d.Max);
        }
        const Block r = ParamCodec::encodeValues(values);
        const auto back = ParamCodec::decodeRecord(r);
        ASSERT_EQ(back, values) << "step " << k;
    }
}

TEST(Codec, OscillatorControlsSurviveForEveryTypeOfBothModels)
{
    for (bool arc : {false, true}) {
        for (std::int64_t type = 0; type <= oscTypeMax(arc); ++type) {
            const OscCtrlRange r1 = oscCtrlRange(1, type, arc);
            const OscCtrlRange r2 = oscCtrlRange(2, type, arc);
            std::vector<std::int64_t> values(234, 0);
            for (int t : kOscTypeParams)
                values[static_cast<std::size_t>(t)] = type;
            const std::int64_t steps = std::max(r1.Max - r1.Min, r2.Max - r2.Min);
            for (std::int64_t k = 0; k <= steps; ++k) {
                // Give the six oscillators different values so a mix-up shows.
                for (std::size_t s = 0; s < 6; ++s) {
                    values[static_cast<std::size_t>(kOscCtrl1Params[s])] =
                        std::min(r1.Min + (k + static_cast<std::int64_t>(s)) % (r1.Max - r1.Min + 1), r1.Max);
                    values[static_cast<std::size_t>(kOscCtrl2Params[s])] =
                        std::min(r2.Min + (k + 2 * static_cast<std::int64_t>(s)) % (r2.Max - r2.Min + 1), r2.Max);
                }
                const auto back = ParamCodec::decodeRecord(ParamCodec::encodeValues(values));
                ASSERT_EQ(back, values) << "arc " << arc << " type " << type << " step " << k;
            }
        }
    }
}

TEST(Codec, EncodingTheDecodedValuesKeepsEveryParameterByte)
{
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const Block r = td::randomRecord(seed);
        const VX_Program p = withRecord(r);
        const Block again = p.VX_Encode(p.VX_Decode());
        ASSERT_EQ(again.size(), kRecordSize);
        for (std::size_t i = 0; i < kRecordSize; ++i) {
            std::uint8_t expected = r[i];
            if (spareBytes().count(i))
                expected = 0;
            else if (i == 297)
                expected = std::min<std::uint8_t>(r[i], 1); // a tempo high byte above 1 is not kept
            ASSERT_EQ(again[i], expected) << "seed " << seed << " byte " << i;
        }
    }
}

TEST(Codec, SpareBytesAreDroppedByARebuild)
{
    Block r(kRecordSize, 0);
    r[33] = 99;
    r[243] = 7;
    const VX_Program p = withRecord(r);
    const Block again = p.VX_Encode(p.VX_Decode());
    EXPECT_EQ(again[33], 0);
    EXPECT_EQ(again[243], 0);
}

TEST(Codec, DecodeRefusesAMissingOrShortRecord)
{
    EXPECT_TRUE(VX_Program().VX_Decode().empty());
    EXPECT_TRUE(withRecord(Block()).VX_Decode().empty());
    EXPECT_TRUE(withRecord(Block(315, 0)).VX_Decode().empty());
    EXPECT_EQ(withRecord(Block(400, 0)).VX_Decode().size(), 234u);
}

TEST(Codec, EncodeNeedsAll234Values)
{
    EXPECT_TRUE(VX_Program().VX_Encode(std::vector<std::int64_t>(233, 0)).empty());
    EXPECT_TRUE(VX_Program().VX_Encode({}).empty());

    std::vector<std::int64_t> values(401, 0);
    for (std::size_t i = 0; i < 234; ++i)
        values[i] = kProgramParams[i].Max;
    for (std::size_t i = 234; i < 401; ++i)
        values[i] = 77;
    const std::vector<std::int64_t> first234(values.begin(), values.begin() + 234);
    EXPECT_EQ(VX_Program().VX_Encode(values), VX_Program().VX_Encode(first234));
}

TEST(Codec, EncodeDoesNotTouchTheProgram)
{
    const VX_Program p = withRecord(td::patternRecord());
    (void)p.VX_Encode(std::vector<std::int64_t>(234, 1));
    EXPECT_EQ(*p.Data, td::patternRecord());
}

TEST(Codec, SetParamsKeepsTheDecodedValuesAndAFailureKeepsThem)
{
    VX_Program p = withRecord(td::patternRecord());
    ASSERT_TRUE(p.VX_Set_Params());
    EXPECT_EQ(p.Par, p.VX_Decode());
    const auto kept = p.Par;
    (*p.Data)[20] = 1; // Par does not follow the record
    EXPECT_EQ(p.Par, kept);
    p.SetData(Block(10, 0));
    EXPECT_FALSE(p.VX_Set_Params());
    EXPECT_EQ(p.Par, kept);
}

TEST(Codec, GetParamsRebuildsTheRecordFromControlValues)
{
    VX_Program p = withRecord(td::filledRecord(0x33));
    p.Dirty = true;
    p.Tag = 9;
    std::vector<std::int64_t> controls(234, 0);
    controls[20] = -12;
    controls[221] = 300;
    ASSERT_TRUE(p.VX_Get_Params(controls));
    EXPECT_EQ((*p.Data)[20], 244);
    EXPECT_EQ((*p.Data)[296], 44);
    EXPECT_EQ((*p.Data)[297], 1);
    for (std::size_t i : spareBytes())
        EXPECT_EQ((*p.Data)[i], 0);
    EXPECT_TRUE(p.Dirty);
    EXPECT_EQ(p.Tag, 9);

    EXPECT_FALSE(p.VX_Get_Params(std::vector<std::int64_t>(10, 0)));
    EXPECT_EQ((*p.Data)[20], 244);
}

TEST(Codec, StoringOneValueChangesOnlyItsBytes)
{
    for (int i = 0; i < 234; ++i) {
        const auto& d = kProgramParams[static_cast<std::size_t>(i)];
        const std::int64_t value = isCtrl(i) ? -6 : d.Min;
        VX_Program p = withRecord(td::patternRecord());
        if (isCtrl(i)) // a signed type so that -6 reads back
            (*p.Data)[static_cast<std::size_t>(kProgramParams[static_cast<std::size_t>(oscTypeParamOfCtrl(i))].Offset)] =
                oscCtrlNumber(i) == 1 ? 9 : 25;
        const Block before = *p.Data;
        ASSERT_TRUE(p.storeParamValue(i, value));
        EXPECT_EQ(p.VX_Decode()[static_cast<std::size_t>(i)], value) << "param " << i;
        const std::size_t lo = i == kTempoParam ? 296 : static_cast<std::size_t>(d.Offset);
        const std::size_t hi = isTwoByteParam(i) ? lo + 1 : lo;
        for (std::size_t b = 0; b < kRecordSize; ++b) {
            if (b < lo || b > hi) {
                ASSERT_EQ((*p.Data)[b], before[b]) << "param " << i << " touched byte " << b;
            }
        }
    }
}

TEST(Codec, StoringIsRefusedOutsideTheTableOrOnAShortRecord)
{
    VX_Program p = withRecord(td::patternRecord());
    EXPECT_FALSE(p.storeParamValue(-1, 0));
    EXPECT_FALSE(p.storeParamValue(234, 0));
    EXPECT_EQ(*p.Data, td::patternRecord());
    VX_Program shortOne = withRecord(Block(300, 0));
    EXPECT_FALSE(shortOne.storeParamValue(233, 1));
    EXPECT_EQ(*shortOne.Data, Block(300, 0));
    VX_Program none;
    EXPECT_FALSE(none.storeParamValue(0, 1));
}
