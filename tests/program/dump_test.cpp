#include <gtest/gtest.h>

#include "ProgramTestData.h"
#include "state/AppState.h"
#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "program/ModelHold.h"
#include "program/QXR_Zip.h"
#include "program/VX_Program.h"

using namespace vx;
namespace td = vx::testdata;
using td::withRecord;

namespace {

// The packed data of an all-0xFF record, written out from the layout.
Block packedAllFF()
{
    Block b;
    for (int g = 0; g < 45; ++g)
        b.insert(b.end(), 8, 0x7F);
    b.insert(b.end(), {0x01, 0x7F, 0x00, 0x00, 0x00, 0x00});
    return b;
}

Block concat(std::initializer_list<Block> parts)
{
    Block out;
    for (const Block& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

struct RomCase {
    std::int64_t program;
    std::int64_t channel;
    std::uint8_t lo, hi, chanByte;
};

class NumberedDump : public ::testing::TestWithParam<RomCase> {};

TEST_P(NumberedDump, IsByteForByteTheLayout)
{
    const RomCase c = GetParam();
    const VX_Program p = withRecord(td::filledRecord(0xFF));
    const Block expected = concat({{0xF0, 0x42, c.chanByte, 0x00, 0x01, 0x18, 0x4C, c.lo, c.hi},
                                   packedAllFF(),
                                   {0xF7}});
    ASSERT_EQ(expected.size(), 376u);
    EXPECT_EQ(p.Format_Program_ROM(c.program, c.channel), expected);
    EXPECT_EQ(p.getSysexDat(true, c.program, c.channel), expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberedDump,
                         ::testing::Values(RomCase{0, 0, 0x00, 0x00, 0x30}, RomCase{127, 0, 0x7F, 0x00, 0x30},
                                           RomCase{128, 0, 0x00, 0x01, 0x30}, RomCase{299, 0, 0x2B, 0x02, 0x30},
                                           RomCase{0, 15, 0x00, 0x00, 0x3F}, RomCase{127, 15, 0x7F, 0x00, 0x3F},
                                           RomCase{128, 15, 0x00, 0x01, 0x3F},
                                           RomCase{299, 15, 0x2B, 0x02, 0x3F},
                                           // Only the low four bits of the channel reach the header.
                                           RomCase{5, 0x13, 0x05, 0x00, 0x33}));

TEST(EditDump, IsByteForByteTheLayout)
{
    const VX_Program p = withRecord(td::filledRecord(0xFF));
    for (std::int64_t channel : {0, 15}) {
        const Block expected = concat({{0xF0, 0x42, static_cast<std::uint8_t>(0x30 + channel), 0x00, 0x01, 0x18,
                                        0x40},
                                       packedAllFF(),
                                       {0xF7}});
        ASSERT_EQ(expected.size(), 374u);
        EXPECT_EQ(p.Format_Program_EDIT(channel), expected);
        EXPECT_EQ(p.getSysexDat(false, 17, channel), expected);
        EXPECT_EQ(p.getSysexDat(false, 0, channel), expected);
    }
}

TEST(EditDump, CarriesThePackedRecord)
{
    const Block record = td::patternRecord();
    const Block dump = withRecord(record).Format_Program_EDIT(3);
    ASSERT_EQ(dump.size(), 374u);
    EXPECT_EQ(Block(dump.begin() + 7, dump.end() - 1), QXR_Zip::Pack_Data_Prg(record));
    for (std::size_t i = 1; i + 1 < dump.size(); ++i)
        EXPECT_LT(dump[i], 0x80) << "byte " << i;
}

TEST(Dumps, ShortOrMissingRecordCannotBeFormatted)
{
    const VX_Program none;
    EXPECT_TRUE(none.Format_Program_EDIT(0).empty());
    EXPECT_TRUE(none.Format_Program_ROM(0, 0).empty());
    const VX_Program shortOne = withRecord(Block(315, 0));
    EXPECT_TRUE(shortOne.Format_Program_EDIT(0).empty());
    EXPECT_TRUE(shortOne.Format_Program_ROM(1, 0).empty());
    EXPECT_TRUE(shortOne.getSysexDat(true, 1, 0).empty());
}

TEST(Dumps, ProgramNumbersOutsideTheBankAreRefused)
{
    const VX_Program p = withRecord(td::filledRecord(0));
    EXPECT_TRUE(p.Format_Program_ROM(-1, 0).empty());
    EXPECT_TRUE(p.Format_Program_ROM(300, 0).empty());
    EXPECT_TRUE(p.Format_Program_ROM(16384, 0).empty());
}

TEST(Dumps, LongerRecordIsSentFromItsFirst316Bytes)
{
    Block longer = td::patternRecord();
    longer.resize(330, 0xEE);
    EXPECT_EQ(withRecord(longer).Format_Program_EDIT(0), withRecord(td::patternRecord()).Format_Program_EDIT(0));
}

TEST(ReceivedDump, BothDumpFormsGiveTheRecordBack)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Block record = td::randomRecord(seed);
        const VX_Program source = withRecord(record);
        VX_Program a;
        ASSERT_TRUE(a.setSysexDat(source.Format_Program_EDIT(0)));
        EXPECT_EQ(*a.Data, record);
        VX_Program b = withRecord(td::filledRecord(1));
        ASSERT_TRUE(b.setSysexDat(source.Format_Program_ROM(5, 9)));
        EXPECT_EQ(*b.Data, record);
    }
}

TEST(ReceivedDump, WrongLengthsChangeNothing)
{
    for (std::size_t length : {0u, 7u, 264u, 373u, 375u, 377u, 750u}) {
        VX_Program p = withRecord(td::patternRecord());
        EXPECT_FALSE(p.setSysexDat(Block(length, 0x00))) << length;
        EXPECT_EQ(*p.Data, td::patternRecord());
        VX_Program none;
        EXPECT_FALSE(none.setSysexDat(Block(length, 0x00)));
        EXPECT_FALSE(none.Data.has_value());
    }
}

TEST(ReceivedDump, ContentIsNotExamined)
{
    Block dump = withRecord(td::filledRecord(0x42)).Format_Program_EDIT(0);
    dump[6] = 0x4C; // not the edit-dump function
    dump[0] = 0x00;
    dump.back() = 0x00;
    VX_Program p = withRecord(td::patternRecord());
    ASSERT_TRUE(p.setSysexDat(dump));
    EXPECT_EQ(*p.Data, td::filledRecord(0x42));
}

TEST(ReceivedDump, DataBytesAreTakenAsSevenBit)
{
    Block dump = withRecord(td::filledRecord(0)).Format_Program_EDIT(0);
    dump[8] = 0xFF; // record byte 0, flag clear: a stray bit 7
    VX_Program p;
    ASSERT_TRUE(p.setSysexDat(dump));
    EXPECT_EQ((*p.Data)[0], 0x7F);
}

class SendFixture : public ::testing::Test {
protected:
    AppState app;
    td::RecordingSysexSender sender;
    td::RecordingDisplay display;
};

TEST_F(SendFixture, SendToEditWithoutShowOnlySends)
{
    app.synth.MIDI_CH = 15;
    app.editor.EVL_EDIT.SetData(td::filledRecord(0x11));
    const VX_Program p = withRecord(td::heldPatternRecord());
    ASSERT_TRUE(p.Send_To_Edit(false, dumpRoute(app, sender), app.editor.EVL_EDIT, display));
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0], p.Format_Program_EDIT(15));
    EXPECT_EQ(sender.sent[0][2], 0x3F);
    EXPECT_EQ(app.engine.MIDIOutXBuffer, sender.sent[0]);
    EXPECT_TRUE(display.events.empty());
    EXPECT_EQ(*app.editor.EVL_EDIT.Data, td::filledRecord(0x11));
}

TEST_F(SendFixture, SendToEditWithShowMakesItTheEditProgramFirst)
{
    const VX_Program p = withRecord(td::heldPatternRecord());
    ASSERT_TRUE(p.Send_To_Edit(true, dumpRoute(app, sender), app.editor.EVL_EDIT, display));
    EXPECT_EQ(*app.editor.EVL_EDIT.Data, td::heldPatternRecord());
    ASSERT_EQ(display.events, std::vector<std::string>{"show"});
    EXPECT_EQ(display.shown[0], td::heldPatternRecord());
    ASSERT_EQ(sender.sent.size(), 1u);
}

TEST_F(SendFixture, EditProgramSendsItself)
{
    app.editor.EVL_EDIT.SetData(td::heldPatternRecord());
    ASSERT_TRUE(app.editor.EVL_EDIT.Send_To_Edit(true, dumpRoute(app, sender), app.editor.EVL_EDIT, display));
    EXPECT_EQ(*app.editor.EVL_EDIT.Data, td::heldPatternRecord());
    EXPECT_EQ(display.events, std::vector<std::string>{"show"});
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0], app.editor.EVL_EDIT.Format_Program_EDIT(0));
}

// Byte 28 of the pattern is 199 and byte 108 is 247: types neither model
// has. What leaves, and what the edit program and the bank mirror take, is
// the program held to the route's model; the program sent keeps its record.
TEST_F(SendFixture, AProgramIsSentHeldToTheRoutesModelAndKeepsItsOwnRecord)
{
    const VX_Program p = withRecord(td::patternRecord());
    for (const bool arc : {false, true}) {
        SCOPED_TRACE(arc);
        app.synth.VX_ARC = arc;
        app.synth.VX_ORG = !arc;
        sender.sent.clear();
        const VX_Program held = heldToModel(p, arc);
        ASSERT_NE(held.Data, p.Data);
        const std::vector<std::int64_t> values = held.VX_Decode();
        for (const int t : kOscTypeParams)
            EXPECT_LE(values[std::size_t(t)], oscTypeMax(arc)) << t;

        ASSERT_TRUE(p.Send_To_Edit(true, dumpRoute(app, sender), app.editor.EVL_EDIT, display));
        ASSERT_TRUE(p.Send_To_Rom(5, false, dumpRoute(app, sender), app.bank.EVL_PROG, display));
        ASSERT_EQ(sender.sent.size(), 2u);
        EXPECT_EQ(sender.sent[0], held.Format_Program_EDIT(0));
        EXPECT_EQ(sender.sent[1], held.Format_Program_ROM(5, 0));
        EXPECT_EQ(app.editor.EVL_EDIT.Data, held.Data);
        EXPECT_EQ(display.shown.back(), *held.Data);
        EXPECT_EQ(app.bank.EVL_PROG[5].Data, held.Data);
        EXPECT_EQ(*p.Data, td::patternRecord());
    }
}

TEST_F(SendFixture, ChannelIsMaskedToFourBits)
{
    app.synth.MIDI_CH = 0x1E;
    const VX_Program p = withRecord(td::patternRecord());
    ASSERT_TRUE(p.Send_To_Edit(false, dumpRoute(app, sender), app.editor.EVL_EDIT, display));
    EXPECT_EQ(sender.sent.at(0)[2], 0x3E);
}

TEST_F(SendFixture, ShortRecordSendsNothingAndKeepsTheBuffer)
{
    app.engine.MIDIOutXBuffer = {0xF0, 0x01, 0xF7};
    app.editor.EVL_EDIT.SetData(td::filledRecord(0x11));
    app.bank.EVL_PROG[4].SetData(td::filledRecord(0x22));
    for (const VX_Program& p : {VX_Program(), withRecord(Block(315, 0))}) {
        EXPECT_FALSE(p.Send_To_Edit(true, dumpRoute(app, sender), app.editor.EVL_EDIT, display));
        EXPECT_FALSE(p.Send_To_Rom(4, true, dumpRoute(app, sender), app.bank.EVL_PROG, display));
    }
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(display.events.empty());
    EXPECT_EQ(app.engine.MIDIOutXBuffer, (Block{0xF0, 0x01, 0xF7}));
    EXPECT_EQ(*app.editor.EVL_EDIT.Data, td::filledRecord(0x11));
    EXPECT_EQ(*app.bank.EVL_PROG[4].Data, td::filledRecord(0x22));
}

TEST_F(SendFixture, SendToRomStoresInTheMirrorRefreshesThenSends)
{
    app.synth.MIDI_CH = 2;
    const VX_Program p = withRecord(td::heldPatternRecord());
    ASSERT_TRUE(p.Send_To_Rom(299, true, dumpRoute(app, sender), app.bank.EVL_PROG, display));
    EXPECT_EQ(*app.bank.EVL_PROG[299].Data, td::heldPatternRecord());
    EXPECT_EQ(display.events, std::vector<std::string>{"banks+select"});
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0], p.Format_Program_ROM(299, 2));
    EXPECT_EQ(app.engine.MIDIOutXBuffer, sender.sent[0]);

    // The copy is independent of the sender's record.
    (*app.bank.EVL_PROG[299].Data)[0] = 0;
    EXPECT_EQ(*p.Data, td::heldPatternRecord());
}

TEST_F(SendFixture, SendToRomWithoutRefreshAndFromTheMirrorItself)
{
    app.bank.EVL_PROG[7].SetData(td::heldPatternRecord());
    ASSERT_TRUE(app.bank.EVL_PROG[7].Send_To_Rom(7, false, dumpRoute(app, sender), app.bank.EVL_PROG, display));
    EXPECT_TRUE(display.events.empty());
    EXPECT_EQ(*app.bank.EVL_PROG[7].Data, td::heldPatternRecord());
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0][7], 7);
}

TEST_F(SendFixture, SendToRomOutsideTheBankTouchesNothing)
{
    app.engine.MIDIOutXBuffer = {0xF0, 0xF7};
    const VX_Program p = withRecord(td::patternRecord());
    EXPECT_FALSE(p.Send_To_Rom(300, true, dumpRoute(app, sender), app.bank.EVL_PROG, display));
    EXPECT_FALSE(p.Send_To_Rom(-1, true, dumpRoute(app, sender), app.bank.EVL_PROG, display));
    // A bank shorter than the number: nothing is written past its end.
    EXPECT_FALSE(p.Send_To_Rom(7, true, dumpRoute(app, sender), std::span(app.bank.EVL_PROG).first(7), display));
    EXPECT_FALSE(app.bank.EVL_PROG[300].Data.has_value());
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(display.events.empty());
    EXPECT_EQ(app.engine.MIDIOutXBuffer, (Block{0xF0, 0xF7}));
}
