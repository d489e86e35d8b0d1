#include <gtest/gtest.h>

#include "ProgramTestData.h"
#include "program/QXR_Zip.h"

using namespace vx;
namespace td = vx::testdata;

namespace {

// Packs by bit positions, independently of the group arithmetic under test:
// record bit 7 of byte 7g + k goes to bit k of packed byte 8g.
Block referencePack(const Block& record)
{
    Block out(366, 0);
    for (std::size_t i = 0; i < 316; ++i) {
        const std::size_t group = i / 7, k = i % 7;
        out[8 * group + 1 + k] = record[i] & 0x7F;
        if (record[i] & 0x80)
            out[8 * group] |= static_cast<std::uint8_t>(1u << k);
    }
    return out;
}

} // namespace

TEST(Packing, AllSevenBitBytesGiveZeroFlags)
{
    const Block packed = QXR_Zip::Pack_Data_Prg(td::filledRecord(0x7F));
    ASSERT_EQ(packed.size(), 366u);
    for (std::size_t g = 0; g < 45; ++g) {
        EXPECT_EQ(packed[8 * g], 0x00) << "flag of group " << g;
        for (std::size_t k = 1; k < 8; ++k)
            EXPECT_EQ(packed[8 * g + k], 0x7F);
    }
    EXPECT_EQ(packed[360], 0x00);
    EXPECT_EQ(packed[361], 0x7F);
    for (std::size_t i = 362; i < 366; ++i)
        EXPECT_EQ(packed[i], 0x00);
}

TEST(Packing, AllEightBitBytesSetEveryFlag)
{
    const Block packed = QXR_Zip::Pack_Data_Prg(td::filledRecord(0xFF));
    ASSERT_EQ(packed.size(), 366u);
    for (std::size_t g = 0; g < 45; ++g) {
        EXPECT_EQ(packed[8 * g], 0x7F);
        for (std::size_t k = 1; k < 8; ++k)
            EXPECT_EQ(packed[8 * g + k], 0x7F);
    }
    EXPECT_EQ(packed[360], 0x01);
    EXPECT_EQ(packed[361], 0x7F);
    EXPECT_EQ(Block(packed.begin() + 362, packed.end()), Block(4, 0));
}

TEST(Packing, HighBitOfByteSevenIsTheFirstFlagOfGroupOne)
{
    Block record(316, 0);
    record[7] = 0x80;
    const Block packed = QXR_Zip::Pack_Data_Prg(record);
    Block expected(366, 0);
    expected[8] = 0x01;
    EXPECT_EQ(packed, expected);
}

TEST(Packing, MatchesTheBitLayoutForRandomRecords)
{
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const Block record = td::randomRecord(seed);
        EXPECT_EQ(QXR_Zip::Pack_Data_Prg(record), referencePack(record)) << "seed " << seed;
    }
}

TEST(Packing, EveryPackedByteIsSevenBit)
{
    const Block packed = QXR_Zip::Pack_Data_Prg(td::randomRecord(7));
    for (const auto b : packed)
        EXPECT_LT(b, 0x80);
}

TEST(Packing, RefusesAShortRecordAndReadsOnlyTheFirst316Bytes)
{
    EXPECT_TRUE(QXR_Zip::Pack_Data_Prg(Block()).empty());
    EXPECT_TRUE(QXR_Zip::Pack_Data_Prg(Block(315, 0x55)).empty());

    Block longer = td::randomRecord(3, 400);
    const Block first316(longer.begin(), longer.begin() + 316);
    EXPECT_EQ(QXR_Zip::Pack_Data_Prg(longer), QXR_Zip::Pack_Data_Prg(first316));
}

TEST(Packing, UnpackGivesEveryRecordBack)
{
    std::vector<Block> records = {td::filledRecord(0x00), td::filledRecord(0x7F), td::filledRecord(0x80),
                                  td::filledRecord(0xFF), td::patternRecord()};
    Block byte7(316, 0);
    byte7[7] = 0x80;
    records.push_back(byte7);
    for (std::uint32_t seed = 100; seed < 400; ++seed)
        records.push_back(td::randomRecord(seed));
    for (const Block& r : records) {
        const Block back = QXR_Zip::UnPackData_Prg(QXR_Zip::Pack_Data_Prg(r));
        ASSERT_EQ(back, r);
    }
}

TEST(Packing, UnpackMasksDataBytesToSevenBits)
{
    // A data byte with bit 7 set (not a valid sysex data byte) must not carry
    // into the record: only its low seven bits and the flag bit count.
    Block packed(366, 0);
    packed[1] = 0xFF;   // record byte 0, flag clear
    packed[0] = 0x02;   // flag of record byte 1
    packed[2] = 0x85;   // record byte 1: 0x05 | 0x80 from the flag
    packed[361] = 0x90; // record byte 315
    const Block record = QXR_Zip::UnPackData_Prg(packed);
    ASSERT_EQ(record.size(), 316u);
    EXPECT_EQ(record[0], 0x7F);
    EXPECT_EQ(record[1], 0x85);
    EXPECT_EQ(record[315], 0x10);
}

TEST(Packing, UnpackOnlyFlagBitsZeroToSixCount)
{
    Block packed(366, 0);
    packed[0] = 0x80; // bit 7 of a flag byte belongs to no data byte
    const Block record = QXR_Zip::UnPackData_Prg(packed);
    ASSERT_EQ(record.size(), 316u);
    EXPECT_EQ(record, Block(316, 0));
}

struct LengthCase {
    std::size_t length;
    bool accepted;
};

class ProgramUnpackLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ProgramUnpackLength, AcceptsOnlyWholeGroupsPlusTheSixByteTail)
{
    const LengthCase c = GetParam();
    const Block packed(c.length, 0x11);
    const Block record = QXR_Zip::UnPackData_Prg(packed);
    if (c.accepted)
        EXPECT_EQ(record.size(), 316u);
    else
        EXPECT_TRUE(record.empty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, ProgramUnpackLength,
                         ::testing::Values(LengthCase{0, false}, LengthCase{6, false}, LengthCase{7, false},
                                           LengthCase{8, false}, LengthCase{13, false},
                                           LengthCase{14, true}, LengthCase{15, true},
                                           LengthCase{16, false}, LengthCase{21, false},
                                           LengthCase{22, true}, LengthCase{365, false},
                                           LengthCase{366, true}, LengthCase{367, true},
                                           LengthCase{368, false}, LengthCase{374, true},
                                           LengthCase{454, true}, LengthCase{455, true},
                                           LengthCase{462, false}, LengthCase{463, false},
                                           LengthCase{1000, false}));

TEST(Packing, ShortPackedDataFillsTheRestOfTheRecordWithZeros)
{
    // 14 bytes: one whole group (record bytes 0-6) and the tail (bytes 7-11).
    Block packed(14, 0x01);
    packed[0] = 0;
    packed[8] = 0;
    const Block record = QXR_Zip::UnPackData_Prg(packed);
    ASSERT_EQ(record.size(), 316u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(record[i], 0x01) << i;
    for (std::size_t i = 12; i < 316; ++i)
        EXPECT_EQ(record[i], 0x00) << i;
}

TEST(GlobalUnpacking, DumpSizeGives224Bytes)
{
    Block packed(256, 0);
    for (std::size_t g = 0; g < 32; ++g) {
        packed[8 * g] = static_cast<std::uint8_t>(g & 0x7F);
        for (std::size_t k = 0; k < 7; ++k)
            packed[8 * g + 1 + k] = static_cast<std::uint8_t>((g * 7 + k) & 0x7F);
    }
    const Block global = QXR_Zip::UnPackData_Glb(packed);
    ASSERT_EQ(global.size(), 224u);
    for (std::size_t g = 0; g < 32; ++g)
        for (std::size_t k = 0; k < 7; ++k) {
            const int expected = static_cast<int>((g * 7 + k) & 0x7F) | (((g >> k) & 1) ? 0x80 : 0);
            EXPECT_EQ(global[7 * g + k], expected) << g << "," << k;
        }
}

TEST(GlobalUnpacking, TrailingPartialGroupIsIgnored)
{
    Block packed(260, 0x22);
    const Block global = QXR_Zip::UnPackData_Glb(packed);
    ASSERT_EQ(global.size(), 224u);
    EXPECT_EQ(global, QXR_Zip::UnPackData_Glb(Block(256, 0x22)));
}

TEST(GlobalUnpacking, MasksDataBytes)
{
    Block packed(8, 0);
    packed[1] = 0xC1;
    const Block global = QXR_Zip::UnPackData_Glb(packed);
    ASSERT_EQ(global.size(), 7u);
    EXPECT_EQ(global[0], 0x41);
}

TEST(GlobalUnpacking, LengthLimits)
{
    EXPECT_TRUE(QXR_Zip::UnPackData_Glb(Block()).empty());
    EXPECT_TRUE(QXR_Zip::UnPackData_Glb(Block(7, 0)).empty());
    EXPECT_EQ(QXR_Zip::UnPackData_Glb(Block(8, 0)).size(), 7u);
    EXPECT_EQ(QXR_Zip::UnPackData_Glb(Block(463, 0)).size(), 399u);
    EXPECT_TRUE(QXR_Zip::UnPackData_Glb(Block(464, 0)).empty());
}
