#include <gtest/gtest.h>

#include "ProgramTestData.h"
#include "params/ParamTable.h"
#include "program/VX_Program.h"

using namespace vx;
namespace td = vx::testdata;
using td::withRecord;

namespace {

std::string bytes(const Block& b, std::size_t from, std::size_t count)
{
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(from),
                       b.begin() + static_cast<std::ptrdiff_t>(from + count));
}

} // namespace

TEST(ProgramRecord, NewProgramAnswersItsDefaultsAndThenHoldsAnEmptyBlock)
{
    VX_Program p;
    EXPECT_FALSE(p.Data.has_value());
    EXPECT_EQ(p.Name(), "XXXXXX");
    EXPECT_EQ(p.Cat(), 0);
    EXPECT_FALSE(p.Arp_ON());
    EXPECT_EQ(p.FX_PRE(), "");
    EXPECT_EQ(p.FX_MOD(), "");
    EXPECT_EQ(p.FX_REV(), "");
    EXPECT_EQ(p.Arp_Tempo(), "");
    EXPECT_FALSE(p.OK());
    ASSERT_TRUE(p.Data.has_value());
    EXPECT_TRUE(p.Data->empty());
    // An empty block answers like no record at all.
    EXPECT_EQ(p.Name(), "XXXXXX");
    EXPECT_EQ(p.Cat(), 0);
    EXPECT_FALSE(p.Arp_ON());
    EXPECT_EQ(p.FX_REV(), "");
}

TEST(ProgramRecord, OperationsWithoutARecordChangeNothing)
{
    VX_Program p;
    EXPECT_FALSE(p.SetName("ABC"));
    EXPECT_FALSE(p.SetCat(3));
    EXPECT_TRUE(p.GetData().empty());
    EXPECT_FALSE(p.Data.has_value());
}

TEST(ProgramRecord, SetNamePadsWithBlanksAndCutsAtTwelveBytes)
{
    struct Case {
        std::string text;
        std::string stored;
    };
    const Case cases[] = {
        {"ABC", "ABC         "},
        {"", "            "},
        {"FOURTEEN CHARS", "FOURTEEN CHA"},
        {"TWELVE CHARS", "TWELVE CHARS"},
        // Bytes given as bytes are stored as they are, also inside a character.
        {"12345678901\xC3\xA9", "12345678901\xC3"},
    };
    for (const Case& c : cases) {
        VX_Program p = withRecord(td::filledRecord(0xAA));
        ASSERT_TRUE(p.SetName(c.text));
        EXPECT_EQ(bytes(*p.Data, 0, 12), c.stored) << c.text;
        EXPECT_EQ(p.Name(), c.stored);
        for (std::size_t i = 12; i < kRecordSize; ++i)
            ASSERT_EQ((*p.Data)[i], 0xAA) << "byte " << i << " touched";
    }
}

TEST(ProgramRecord, NameKeepsEveryByteOfTheRecord)
{
    Block r(kRecordSize, 0);
    const char raw[12] = {' ', 'A', '\0', 'B', ' ', ' ', 'C', '\x7F', 'D', ' ', ' ', ' '};
    std::copy(std::begin(raw), std::end(raw), r.begin());
    const VX_Program p = withRecord(r);
    EXPECT_EQ(p.Name(), std::string(raw, 12));
    EXPECT_EQ(withRecord(Block{'H', 'I'}).Name(), "HI");
}

TEST(ProgramRecord, NameFromTextKeepsPrintableAsciiOnly)
{
    VX_Program p = withRecord(td::filledRecord(0));
    ASSERT_TRUE(p.SetNameText("Br\xC3\xA4ss\tPad\x01\x7F~"));
    EXPECT_EQ(p.Name(), "BrssPad~    ");
    EXPECT_EQ(VX_Program::printableName(" a/\\:~\x1F\x80"), " a/\\:~");
}

TEST(ProgramRecord, ShortRecordRefusesFixedBytes)
{
    VX_Program p = withRecord(Block(11, 0x41));
    EXPECT_FALSE(p.SetName("ABC"));
    EXPECT_EQ(*p.Data, Block(11, 0x41));
    EXPECT_FALSE(p.SetCat(2));
    EXPECT_EQ(p.Cat(), 0);
    EXPECT_FALSE(p.Arp_ON());
    EXPECT_EQ(p.Arp_Tempo(), "");
    EXPECT_EQ(p.FX_PRE(), "");
    EXPECT_EQ(*p.Data, Block(11, 0x41));
}

TEST(ProgramRecord, CategoryIsLimitedToEight)
{
    VX_Program p = withRecord(td::filledRecord(0));
    (*p.Data)[12] = 9;
    EXPECT_EQ(p.Cat(), 8);
    EXPECT_EQ((*p.Data)[12], 8);

    ASSERT_TRUE(p.SetCat(200));
    EXPECT_EQ((*p.Data)[12], 8);
    ASSERT_TRUE(p.SetCat(-1));
    EXPECT_EQ((*p.Data)[12], 255);
    EXPECT_EQ(p.Cat(), 8);
    EXPECT_EQ((*p.Data)[12], 8);
    ASSERT_TRUE(p.SetCat(5));
    EXPECT_EQ(p.Cat(), 5);
}

TEST(ProgramRecord, ListReadersWriteNothingBack)
{
    VX_Program p = withRecord(td::filledRecord(0));
    (*p.Data)[12] = 200;
    const VX_Program& shown = p;
    EXPECT_EQ(shown.category(), 8);
    EXPECT_EQ(shown.Category(false), "USER");
    EXPECT_TRUE(shown.hasWholeRecord());
    EXPECT_EQ((*p.Data)[12], 200);
    EXPECT_EQ(withRecord(Block(12, 0)).category(), 0);
    EXPECT_EQ(VX_Program().category(), 0);
}

TEST(ProgramRecord, TheDecodedCacheIsNoPartOfEquality)
{
    VX_Program a = withRecord(td::filledRecord(0));
    VX_Program b = a;
    ASSERT_TRUE(a.VX_Set_Params());
    EXPECT_EQ(a, b);
    (*b.Data)[20] ^= 1;
    EXPECT_NE(a, b);
}

TEST(ProgramRecord, NamesAreShownAsLatin1)
{
    EXPECT_EQ(latin1ToUtf8("Pad 1"), "Pad 1");
    EXPECT_EQ(latin1ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
    EXPECT_EQ(latin1ToUtf8("\xFF\x80"), "\xC3\xBF\xC2\x80");
    Block record = td::filledRecord(0);
    const std::string name = "  \xC4gypten   ";
    std::copy(name.begin(), name.end(), record.begin());
    EXPECT_EQ(withRecord(record).shownName(), "\xC3\x84gypten");
}

TEST(ProgramRecord, CategoryLabelFollowsTheModel)
{
    VX_Program p = withRecord(td::filledRecord(0));
    EXPECT_EQ(p.Category(false), "SYNTH");
    EXPECT_EQ(p.Category(true), "SYNTH");
    p.SetCat(3);
    EXPECT_EQ(p.Category(false), "BRASS");
    EXPECT_EQ(p.Category(true), "PAD/AIRY");
    p.SetCat(8);
    EXPECT_EQ(p.Category(false), "USER");
    EXPECT_EQ(p.Category(true), "USER");
}

TEST(ProgramRecord, OkOnlyForExactly316Bytes)
{
    for (std::size_t size : {0u, 315u, 317u, 376u})
        EXPECT_FALSE(withRecord(Block(size, 0)).OK()) << size;
    EXPECT_TRUE(withRecord(Block(316, 0)).OK());
}

TEST(ProgramRecord, DataIsCopiedInAndOut)
{
    Block given = td::patternRecord();
    VX_Program p;
    p.SetData(given);
    given[0] = 0xEE;
    EXPECT_NE((*p.Data)[0], 0xEE);

    Block out = p.GetData();
    out[1] = 0xEE;
    EXPECT_NE((*p.Data)[1], 0xEE);

    VX_Program q;
    ASSERT_TRUE(q.CopyFrom(p));
    EXPECT_EQ(q.Data, p.Data);
    (*q.Data)[2] = 0xEE;
    EXPECT_NE((*p.Data)[2], 0xEE);

    // A copied program is independent too.
    VX_Program r = p;
    (*r.Data)[3] = 0xEE;
    EXPECT_NE((*p.Data)[3], 0xEE);
}

TEST(ProgramRecord, SetDataTakesAnyLength)
{
    VX_Program p;
    p.SetData(Block(5, 1));
    EXPECT_EQ(p.Data->size(), 5u);
    p.SetData(Block(400, 1));
    EXPECT_EQ(p.Data->size(), 400u);
}

TEST(ProgramRecord, CopyFromAProgramWithoutRecordKeepsOwnRecord)
{
    VX_Program p = withRecord(td::patternRecord());
    const VX_Program none;
    EXPECT_FALSE(p.CopyFrom(none));
    EXPECT_EQ(*p.Data, td::patternRecord());
    // An empty record counts as no record, as it does everywhere else.
    const VX_Program empty = withRecord(Block());
    EXPECT_FALSE(p.CopyFrom(empty));
    EXPECT_EQ(*p.Data, td::patternRecord());
    EXPECT_TRUE(p.CopyFrom(p));
    EXPECT_EQ(*p.Data, td::patternRecord());
}

TEST(ProgramRecord, ArpeggiatorTexts)
{
    VX_Program p = withRecord(td::filledRecord(0));
    (*p.Data)[296] = 44;
    (*p.Data)[297] = 1;
    EXPECT_EQ(p.Arp_Tempo(), "300 BPM");
    (*p.Data)[296] = 20;
    (*p.Data)[297] = 0;
    EXPECT_EQ(p.Arp_Tempo(), "20 BPM");
    (*p.Data)[296] = 120;
    EXPECT_EQ(p.Arp_Tempo(), "120 BPM");

    EXPECT_FALSE(p.Arp_ON());
    (*p.Data)[298] = 2;
    EXPECT_TRUE(p.Arp_ON());
}

TEST(ProgramRecord, EffectLabelsReadTheBytesTheTableNames)
{
    ASSERT_EQ(kProgramParams[176].Offset, 232);
    ASSERT_EQ(kProgramParams[179].Offset, 235);
    ASSERT_EQ(kProgramParams[183].Offset, 239);
    struct Case {
        std::size_t byte;
        std::uint8_t value;
        std::string pre, mod, rev;
    };
    const std::vector<std::string> pre = {"DIST", "DEC", "RMOD", "EP.A", "GT.A", "TONE"};
    const std::vector<std::string> mod = {"FLAN", "CHOR", "UVIB", "TREM", "PHAS", "ROTR"};
    const std::vector<std::string> rev = {"HALL", "ROOM", "PLAT", "TAPE", "MODD", "BPMD"};
    for (std::uint8_t v = 0; v < 8; ++v) {
        VX_Program p = withRecord(td::filledRecord(0));
        (*p.Data)[232] = v;
        (*p.Data)[235] = v;
        (*p.Data)[239] = v;
        EXPECT_EQ(p.FX_PRE(), v < 6 ? pre[v] : "");
        EXPECT_EQ(p.FX_MOD(), v < 6 ? mod[v] : "");
        EXPECT_EQ(p.FX_REV(), v < 6 ? rev[v] : "");
    }
}

// The record fields read and written in bytes a store keeps itself, as the
// library does: the same bytes a program's own record answers, and a span
// too short for a field refused like a short record.
TEST(RecordSpans, FieldsOfBytesHeldElsewhereMatchTheProgramsAndShortSpansAreRefused)
{
    struct Case {
        std::size_t size;
        bool name, category, arpeggiator, tempo;
    } cases[] = {
        {0, false, false, false, false},
        {11, false, false, false, false},
        {12, true, false, false, false},
        {13, true, true, false, false},
        {297, true, true, false, false},
        {298, true, true, false, true},
        {299, true, true, true, true},
        {kRecordSize, true, true, true, true},
    };
    for (const Case& c : cases) {
        Block block = td::filledRecord(7);
        block[12] = 11; // above 8: the span answers it as it stands
        block[296] = 44;
        block[297] = 1;
        block[298] = 1;
        block.resize(c.size);
        const Block before = block;
        const std::span<const std::uint8_t> bytes(block);
        SCOPED_TRACE(c.size);
        EXPECT_EQ(VX_Program::nameBytes(bytes).size(), std::min<std::size_t>(c.size, kProgramNameLength));
        EXPECT_EQ(VX_Program::categoryByte(bytes), c.category ? 11 : 0);
        EXPECT_EQ(VX_Program::arpOn(bytes), c.arpeggiator);
        EXPECT_EQ(VX_Program::arpTempo(bytes), c.tempo ? std::optional<std::int64_t>(300) : std::nullopt);
        const VX_Program p = withRecord(block);
        EXPECT_EQ(p.Arp_ON(), c.arpeggiator);
        if (c.size > 0) {
            const auto name = VX_Program::nameBytes(bytes);
            EXPECT_EQ(p.Name(), std::string(name.begin(), name.end()));
        }

        EXPECT_EQ(VX_Program::writeName(block, "NEW"), c.name);
        EXPECT_EQ(VX_Program::writeCategoryByte(block, 30), c.category);
        if (c.name) {
            EXPECT_EQ(std::string(block.begin(), block.begin() + 12), "NEW         ");
        } else {
            EXPECT_EQ(block, before) << "refused: nothing written";
        }
        if (c.category) {
            EXPECT_EQ(block[12], 30);
        }
    }
}

TEST(ProgramRecord, ParamByteIsTheStoredByteOfTheTablesOffset)
{
    VX_Program p = withRecord(td::randomRecord(3));
    for (int i = 0; i < kProgramParamCount; ++i) {
        const auto offset = static_cast<std::size_t>(kProgramParams[static_cast<std::size_t>(i)].Offset);
        EXPECT_EQ(p.paramByte(i), std::optional<std::uint8_t>((*p.Data)[offset])) << i;
    }
    for (const std::int64_t outside : {-1, 234})
        EXPECT_EQ(p.paramByte(outside), std::nullopt) << outside;
    VX_Program shortOne = withRecord(Block(232, 5));
    EXPECT_EQ(shortOne.paramByte(175), std::optional<std::uint8_t>(5)); // byte 230
    EXPECT_EQ(shortOne.paramByte(176), std::nullopt);                   // byte 232
    EXPECT_EQ(VX_Program().paramByte(0), std::nullopt);
}

TEST(FactoryRecords, InitializeLoadsTheLastRecordOfTheSection)
{
    const Block image = td::factoryImage(300);
    const FactorySource source = [&]() -> const Block& { return image; };
    VX_Program p;
    ASSERT_TRUE(p.INITIALIZE(source));
    ASSERT_TRUE(p.OK());
    EXPECT_EQ(p.Name(), "FACTORY 299 ");
    EXPECT_EQ((*p.Data)[315], 299 & 0xFF);

    VX_Program q;
    ASSERT_TRUE(q.RESTORE_FACTORY(299, source));
    EXPECT_EQ(q.Data, p.Data);
    ASSERT_TRUE(q.RESTORE_FACTORY(0, source));
    EXPECT_EQ(q.Name(), "FACTORY 000 ");
    const Block expected0(image.begin() + 13, image.begin() + 13 + 316);
    EXPECT_EQ(*q.Data, expected0);
}

TEST(FactoryRecords, RefusedWithoutAWholeRecordAndTheProgramKeepsItsOwn)
{
    const Block shortImage = td::factoryImage(100);
    const Block noTags = Block(94800, 1);
    const Block empty;
    for (const Block* image : {&shortImage, &noTags, &empty}) {
        const FactorySource source = [image]() -> const Block& { return *image; };
        VX_Program p = withRecord(td::patternRecord());
        EXPECT_FALSE(p.INITIALIZE(source));
        EXPECT_EQ(*p.Data, td::patternRecord());
    }
    const Block image = td::factoryImage(300);
    const FactorySource source = [&]() -> const Block& { return image; };
    VX_Program p = withRecord(td::patternRecord());
    EXPECT_FALSE(p.RESTORE_FACTORY(-1, source));
    EXPECT_FALSE(p.RESTORE_FACTORY(300, source));
    EXPECT_FALSE(p.RESTORE_FACTORY(0, FactorySource()));
    EXPECT_EQ(*p.Data, td::patternRecord());
}

TEST(FactoryRecords, ShortSectionStillGivesTheRecordsItHolds)
{
    const Block image = td::factoryImage(100);
    const FactorySource source = [&]() -> const Block& { return image; };
    VX_Program p;
    EXPECT_TRUE(p.RESTORE_FACTORY(99, source));
    EXPECT_EQ(p.Name(), "FACTORY 099 ");
    EXPECT_FALSE(p.RESTORE_FACTORY(100, source));
}
