#include <gtest/gtest.h>

#include <set>

#include "ProgramTestData.h"
#include "params/ParamTable.h"
#include "params/VX_Module.h"
#include "program/VX_Program.h"

using namespace vx;
namespace td = vx::testdata;
using td::withRecord;

namespace {

// Every byte differs from the pattern record's.
Block otherRecord()
{
    Block b = td::patternRecord();
    for (auto& x : b)
        x = static_cast<std::uint8_t>(~x);
    return b;
}

struct Call {
    std::int64_t kind, index, value;
    bool operator==(const Call&) const = default;
};

class RecordingSink : public ParamChangeSink {
public:
    void SendParamChange(std::int64_t kind, std::int64_t index, std::int64_t value) override
    {
        calls.push_back({kind, index, value});
    }
    std::vector<Call> calls;
};

TEST(Timbres, PullGivesA200ByteBlockOfTheTimbre)
{
    const VX_Program p = withRecord(td::patternRecord());
    const Block a = p.Pull_Timbre(0);
    ASSERT_EQ(a.size(), 200u);
    EXPECT_EQ(Block(a.begin(), a.begin() + 108), Block(p.Data->begin() + 16, p.Data->begin() + 124));
    EXPECT_EQ(Block(a.begin() + 108, a.end()), Block(92, 0));
    for (std::int64_t sel : {1, 2, -1}) {
        const Block b = p.Pull_Timbre(sel);
        ASSERT_EQ(b.size(), 200u);
        EXPECT_EQ(Block(b.begin(), b.begin() + 108), Block(p.Data->begin() + 124, p.Data->begin() + 232)) << sel;
        EXPECT_EQ(Block(b.begin() + 108, b.end()), Block(92, 0));
    }
    EXPECT_EQ(*p.Data, td::patternRecord());
}

TEST(Timbres, ChangeWritesOnlyTheFirst108BytesOfTheBlock)
{
    VX_Program p = withRecord(td::patternRecord());
    Block block(300, 0xEE);
    for (std::size_t k = 0; k < 108; ++k)
        block[k] = static_cast<std::uint8_t>(k);
    ASSERT_TRUE(p.Change_Timbre(0, block));
    const Block back = p.Pull_Timbre(0);
    for (std::size_t k = 0; k < 108; ++k)
        EXPECT_EQ(back[k], k);
    EXPECT_EQ(Block(back.begin() + 108, back.end()), Block(92, 0));
    // Timbre B and everything outside timbre A kept.
    for (std::size_t i = 0; i < 316; ++i) {
        if (i < 16 || i > 123) {
            ASSERT_EQ((*p.Data)[i], td::patternRecord()[i]) << i;
        }
    }
}

TEST(Timbres, ShortBlocksAndRecordsAreRefused)
{
    VX_Program p = withRecord(td::patternRecord());
    EXPECT_FALSE(p.Change_Timbre(1, Block(107, 0)));
    EXPECT_FALSE(p.Paste_Timbre(0, Block()));
    EXPECT_EQ(*p.Data, td::patternRecord());

    VX_Program shortOne = withRecord(Block(231, 5));
    EXPECT_TRUE(shortOne.Pull_Timbre(1).empty());
    EXPECT_FALSE(shortOne.Change_Timbre(1, Block(200, 0)));
    EXPECT_EQ(*shortOne.Data, Block(231, 5));
    EXPECT_EQ(shortOne.Pull_Timbre(0).size(), 200u); // timbre A is all there
    EXPECT_TRUE(VX_Program().Pull_Timbre(0).empty());

    Block clip = {1, 2, 3};
    EXPECT_FALSE(shortOne.Copy_TimbreX(1, clip));
    EXPECT_EQ(clip, (Block{1, 2, 3}));
}

TEST(Timbres, ClipboardCarriesATimbreAcross)
{
    VX_Program p = withRecord(td::patternRecord());
    Block clip;
    ASSERT_TRUE(p.Copy_TimbreX(0, clip));
    EXPECT_EQ(clip.size(), 200u);
    ASSERT_TRUE(p.Paste_Timbre(1, clip));
    for (std::size_t k = 0; k < 108; ++k)
        EXPECT_EQ((*p.Data)[124 + k], (*p.Data)[16 + k]);
}

// The record bytes each group copies (the group table, written out).
std::set<std::size_t> groupBytes(int group)
{
    std::set<std::size_t> s;
    auto run = [&s](std::size_t a, std::size_t b) {
        for (std::size_t i = a; i <= b; ++i)
            s.insert(i);
    };
    switch (group) {
    case 0: run(0, 15); s.insert(312); break;
    case 1: run(63, 66); break;
    case 2: run(68, 72); break;
    case 3: run(76, 80); break;
    case 4: run(55, 62); break;
    case 5: run(84, 88); break;
    case 6: run(92, 96); break;
    case 7: run(28, 32); s.insert(52); break;
    case 8: run(36, 40); s.insert(53); break;
    case 9: run(44, 48); s.insert(54); break;
    case 10: run(20, 27); break;
    case 11: run(16, 19); break;
    case 12: run(100, 122); break;
    case 13: run(171, 174); break;
    case 14: run(176, 180); break;
    case 15: run(184, 188); break;
    case 16: run(163, 170); break;
    case 17: run(192, 196); break;
    case 18: run(200, 204); break;
    case 19: run(136, 140); s.insert(160); break;
    case 20: run(144, 148); s.insert(161); break;
    case 21: run(152, 156); s.insert(162); break;
    case 22: run(128, 135); break;
    case 23: run(124, 127); break;
    case 24: run(208, 230); break;
    case 25: run(232, 242); break;
    case 26: run(296, 308); break;
    case 27: run(244, 295); break;
    default: break;
    }
    return s;
}

TEST(Groups, EachGroupCopiesExactlyItsBytes)
{
    const VX_Program source = withRecord(otherRecord());
    for (int g = 0; g < 28; ++g) {
        VX_Program p = withRecord(td::patternRecord());
        ASSERT_TRUE(p.Fun_SetGroup(g, source)) << g;
        const std::set<std::size_t> expected = groupBytes(g);
        for (std::size_t i = 0; i < 316; ++i) {
            const std::uint8_t want = expected.count(i) ? otherRecord()[i] : td::patternRecord()[i];
            ASSERT_EQ((*p.Data)[i], want) << "group " << g << " byte " << i;
        }
    }
}

TEST(Groups, SpareBytesBetweenGroupsAreNeverCopied)
{
    const VX_Program source = withRecord(otherRecord());
    VX_Program p = withRecord(td::patternRecord());
    for (int g = 0; g < 28; ++g)
        ASSERT_TRUE(p.Fun_SetGroup(g, source));
    for (std::size_t i : {33u, 34u, 35u, 41u, 49u, 67u, 73u, 97u, 99u, 123u, 175u, 231u, 243u, 309u, 313u, 315u})
        EXPECT_EQ((*p.Data)[i], td::patternRecord()[i]) << i;
    // The vocoder run carries its spare bytes and both bytes of every band.
    for (std::size_t i = 258; i <= 291; ++i)
        EXPECT_EQ((*p.Data)[i], otherRecord()[i]) << i;
}

TEST(Groups, RefusedForBadGroupsOrShortRecords)
{
    const VX_Program source = withRecord(otherRecord());
    VX_Program p = withRecord(td::patternRecord());
    EXPECT_FALSE(p.Fun_SetGroup(-1, source));
    EXPECT_FALSE(p.Fun_SetGroup(28, source));
    EXPECT_FALSE(p.Fun_SetGroup(0, withRecord(Block(315, 0))));
    EXPECT_FALSE(p.Fun_SetGroup(0, VX_Program()));
    EXPECT_EQ(*p.Data, td::patternRecord());
    VX_Program shortOne = withRecord(Block(100, 0));
    EXPECT_FALSE(shortOne.Fun_SetGroup(1, source));
    EXPECT_EQ(*shortOne.Data, Block(100, 0));
    // Itself as source changes nothing.
    EXPECT_TRUE(p.Fun_SetGroup(27, p));
    EXPECT_EQ(*p.Data, td::patternRecord());
}

TEST(SectionReaders, GiveTheDecodedValues)
{
    Block r(316, 0);
    r[296] = 44; r[297] = 1;       // tempo 300
    r[305] = 156;                  // swing -100
    r[308] = 255;                  // steps
    r[232] = 3; r[242] = 99;
    r[244] = 1; r[253] = 255; r[257] = 17;
    const VX_Program p = withRecord(r);
    const auto arp = p.Pull_Arp();
    ASSERT_EQ(arp.size(), 12u);
    EXPECT_EQ(arp.front(), 300);
    EXPECT_EQ(arp[8], -100);
    EXPECT_EQ(arp.back(), 255);
    const auto fx = p.Pull_FX();
    ASSERT_EQ(fx.size(), 11u);
    EXPECT_EQ(fx.front(), 3);
    EXPECT_EQ(fx.back(), 99);
    const auto voc = p.Pull_Voc();
    ASSERT_EQ(voc.size(), 14u);
    EXPECT_EQ(voc.front(), 1);
    EXPECT_EQ(voc[9], -1);
    EXPECT_EQ(voc.back(), 17);
    EXPECT_TRUE(withRecord(Block(300, 0)).Pull_Arp().empty());
}

TEST(ParamIndex, FindsTheParameterOfAMessage)
{
    EXPECT_EQ(VX_Program::Get_Param_Index(8, 0), 222);
    EXPECT_EQ(VX_Program::Get_Param_Index(1, 0), 233);
    EXPECT_EQ(VX_Program::Get_Param_Index(9, 0), -1);
    for (int i = 0; i < 234; ++i) {
        const auto& d = kProgramParams[static_cast<std::size_t>(i)];
        EXPECT_EQ(VX_Program::Get_Param_Index(d.mID, d.sID), i);
    }
}

TEST(ArpSwitch, TurnOnSetsByte298)
{
    VX_Program p = withRecord(Block(316, 0));
    ASSERT_TRUE(p.TurnOn_Arp());
    EXPECT_EQ((*p.Data)[298], 1);
    EXPECT_TRUE(p.Arp_ON());
    VX_Program shortOne = withRecord(Block(298, 0));
    EXPECT_FALSE(shortOne.TurnOn_Arp());
}

class NamePush : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Construct_Parameters();
        model.setParamSink(&sink);
    }
    VX_Module model;
    RecordingSink sink;
};

TEST_F(NamePush, ChangeNameStoresAndSendsTwelveBytes)
{
    VX_Program p = withRecord(td::filledRecord(0));
    ASSERT_TRUE(p.ChangeName("AB", model));
    EXPECT_EQ(p.Name(), "AB          ");
    ASSERT_EQ(sink.calls.size(), 12u);
    for (std::int64_t i = 0; i < 12; ++i)
        EXPECT_EQ(sink.calls[static_cast<std::size_t>(i)], (Call{1, i, i == 0 ? 65 : i == 1 ? 66 : 32}));
    EXPECT_EQ(model.ParV[0].xValue, 65);
}

TEST_F(NamePush, ChangeNameKeepsPrintableAsciiOnly)
{
    VX_Program p = withRecord(td::filledRecord(0));
    ASSERT_TRUE(p.ChangeName("A\xC3\xA9\nB", model));
    EXPECT_EQ(p.Name(), "AB          ");
    ASSERT_EQ(sink.calls.size(), 12u);
    EXPECT_EQ(sink.calls[1].value, 66);
}

TEST_F(NamePush, ChangeCategoryStoresAndSendsTheStoredValue)
{
    VX_Program p = withRecord(td::filledRecord(0));
    ASSERT_TRUE(p.ChangeCategory(12, model));
    EXPECT_EQ((*p.Data)[12], 8);
    EXPECT_EQ(sink.calls, (std::vector<Call>{{1, 12, 8}}));
    ASSERT_TRUE(p.ChangeCategory(-1, model));
    EXPECT_EQ((*p.Data)[12], 8);
    EXPECT_EQ(sink.calls.back(), (Call{1, 12, 8}));
}

TEST_F(NamePush, ShortRecordSendsNothing)
{
    VX_Program p = withRecord(Block(5, 0));
    EXPECT_FALSE(p.ChangeName("AB", model));
    EXPECT_FALSE(p.ChangeCategory(1, model));
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(*p.Data, Block(5, 0));
}

TEST_F(NamePush, GetParamsTakesTheControlValues)
{
    VX_Program p = withRecord(td::filledRecord(0x55));
    for (int i = 0; i < 234; ++i)
        model.ParV[static_cast<std::size_t>(i)].setValue(model.ParV[static_cast<std::size_t>(i)].Max, false);
    model.ParV[20].setValue(-12, false);
    ASSERT_TRUE(p.VX_Get_Params(model.shownValues()));
    const auto values = p.VX_Decode();
    EXPECT_EQ(values[20], -12);
    EXPECT_EQ(values[221], 300);
    EXPECT_EQ(values[201], 32767);
    EXPECT_EQ((*p.Data)[33], 0);
    EXPECT_TRUE(sink.calls.empty());
}

} // namespace
