// The phantom banks' byte formats: the collection file, bank files and
// their export, and the factory lists read from the resources.

#include "PhantomTestKit.h"

#include "files/ProgramFiles.h"
#include "files/TaggedData.h"
#include "phantom/PhantomBanks.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using namespace phantomtest;
namespace PB = PhantomBanks;

Block bytesOf(std::string_view text)
{
    return Block(text.begin(), text.end());
}

Block join(std::initializer_list<Block> parts)
{
    Block out;
    for (const Block& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(PhantomCollectionFile, OneInitialBankIsItsBankTheMarkerAndItsNameLine)
{
    const std::vector<Block> banks{phantomBank(0)};
    const std::vector<std::string> names{"INITIAL PROGRAMS"};
    const Block image = PB::collectionImage(banks, names);
    EXPECT_EQ(image, join({banks[0], bytesOf("endofbanks"), bytesOf("INITIAL PROGRAMS\r\n")}));
    EXPECT_EQ(image.size(), 31600u + 28u);
}

TEST(PhantomCollectionFile, ReadAndWrittenAgainTheFileIsTheSameByteForByte)
{
    std::vector<Block> banks{phantomBank(1), phantomBank(2), phantomBank(3)};
    // A program named after the marker, in the middle of a bank and at the
    // start of one: neither ends the banks.
    VX_Program named;
    named.SetData(phantomRecord(2, 0));
    named.SetName("endofbanks");
    std::copy(named.Data->begin(), named.Data->end(), banks[1].begin());
    std::copy(named.Data->begin(), named.Data->end(), banks[2].begin() + 50 * 316);
    const std::vector<std::string> names{"First", "endofbanks", "Third ~"};
    const Block image = PB::collectionImage(banks, names);

    const PB::Collection read = PB::parseCollection(image);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.banks.size(), 3u);
    EXPECT_EQ(read.names, names);
    std::vector<Block> again;
    for (const auto& bank : read.banks)
        again.emplace_back(bank.begin(), bank.end());
    EXPECT_EQ(again, banks);
    EXPECT_EQ(PB::collectionImage(again, read.names), image);
}

TEST(PhantomCollectionFile, AnEmptyCollectionIsTheMarkerAloneAndReadsBackEmpty)
{
    const Block image = PB::collectionImage({}, {});
    EXPECT_EQ(image, bytesOf("endofbanks"));
    const PB::Collection read = PB::parseCollection(image);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.banks.empty());
    EXPECT_TRUE(read.names.empty());
}

TEST(PhantomCollectionFile, FilesWithoutTheMarkerWhereABankEndsAreRefused)
{
    const Block bank = phantomBank(4);
    Block cutBank(bank.begin(), bank.end() - 1);
    Block tooMany;
    tooMany.reserve(1002 * 31600 + 10);
    for (int k = 0; k < 1002; ++k)
        tooMany.insert(tooMany.end(), bank.begin(), bank.end());
    const Block markerOnly = bytesOf("endofbanks");
    struct Case {
        const char* what;
        Block file;
        PB::Refusal refusal;
    };
    const Case cases[] = {
        {"empty file", {}, PB::Refusal::NoMarker},
        {"a bank and no marker", bank, PB::Refusal::NoMarker},
        {"one byte short of a bank before the marker", join({cutBank, markerOnly}), PB::Refusal::NoMarker},
        {"a hundred bytes past a bank before the marker", join({bank, Block(100, 1), markerOnly}), PB::Refusal::NoMarker},
        {"marker cut short", join({bank, bytesOf("endofbank")}), PB::Refusal::MarkerCut},
        {"foreign text", bytesOf("[settings]\nendofbanks\n"), PB::Refusal::NoMarker},
        {"1002 banks", join({tooMany, markerOnly}), PB::Refusal::TooManyBanks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PB::Collection read = PB::parseCollection(c.file);
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_TRUE(read.banks.empty());
    }
    EXPECT_NE(PB::refusalMessage("x.vx_banks", PB::Refusal::TooManyBanks).find("1001"), std::string::npos);
}

TEST(PhantomCollectionFile, TheMarkerIsTheLastAtABankBoundaryWithOnlyNameTextAfterIt)
{
    const Block a = phantomBank(1);
    const Block b = phantomBankStartingWithTheMarker(2);
    const Block c = phantomBankStartingWithTheMarker(3);
    const Block marker = bytesOf("endofbanks");
    const Block printableBank(31600, 'x');
    struct Case {
        const char* what;
        Block file;
        std::vector<std::string> names;   // empty: refused
        PB::Refusal refusal = PB::Refusal::None;
    };
    const Case cases[] = {
        {"the last name line without its line end", join({a, b, c, marker, bytesOf("ONE\r\nTWO\r\nTHREE")}),
         {"ONE", "TWO", "BANK 3"}},
        {"no name lines", join({a, b, c, marker}), {"BANK 1", "BANK 2", "BANK 3"}},
        {"a line too many", join({a, b, c, marker, bytesOf("1\r\n2\r\n3\r\n4\r\n")}), {"1", "2", "3"}},
        {"names holding a lone LF", join({a, b, c, marker, bytesOf("O\nNE\r\n\n\r\nT\nHREE\r\n")}),
         {"O\nNE", "\n", "T\nHREE"}},
        {"the marker at the first bank's start", join({phantomBankStartingWithTheMarker(4), marker, bytesOf("X\r\n")}),
         {"X"}},
        {"banks of name text, the second starting with the marker",
         join({printableBank, marker, Block(31590, 'x'), marker, bytesOf("P\r\n")}), {"P", "BANK 2"}},
        {"banks of Latin-1 name text and TABs, the second starting with the marker",
         join({Block(31600, 0xE9), marker, Block(31590, '\t'), marker, bytesOf("\xC9\r\n")}), {"\xC9", "BANK 2"}},
        {"a control byte among the names", join({a, b, c, marker, bytesOf("ONE\x01\r\n")}), {},
         PB::Refusal::NoMarker},
        {"a DEL byte among the names", join({a, b, marker, bytesOf("ON\x7F\r\n")}), {}, PB::Refusal::NoMarker},
        {"cut inside the marker", join({a, b, c, bytesOf("endofb")}), {}, PB::Refusal::MarkerCut},
        {"cut inside the marker, names lost", join({a, b, bytesOf("e")}), {}, PB::Refusal::MarkerCut},
        {"cut inside the last bank", join({a, b, Block(c.begin(), c.begin() + 3000)}), {}, PB::Refusal::NoMarker},
        {"a NUL byte ending the last name", join({a, b, marker, bytesOf("ONE\r\nTWO"), Block(1, 0)}), {},
         PB::Refusal::NoMarker},
        {"a NUL byte among the names", join({a, b, marker, bytesOf("ONE\r\n"), Block(1, 0), bytesOf("TWO\r\n")}),
         {}, PB::Refusal::NoMarker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PB::Collection read = PB::parseCollection(c.file);
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_EQ(read.names, c.names);
        ASSERT_EQ(read.banks.size(), c.names.size());
        for (std::size_t i = 0; i < read.banks.size(); ++i)
            EXPECT_TRUE(std::equal(read.banks[i].begin(), read.banks[i].end(), c.file.begin() + std::ptrdiff_t(i * 31600)));
    }
    EXPECT_NE(PB::refusalMessage("x.vx_banks", PB::Refusal::MarkerCut).find("cut short"), std::string::npos);
}

TEST(PhantomCollectionFile, TheMostBanksAllowedAreRead)
{
    const Block bank = phantomBank(5);
    Block file;
    for (int k = 0; k < 1001; ++k)
        file.insert(file.end(), bank.begin(), bank.end());
    const Block marker = bytesOf("endofbanks");
    file.insert(file.end(), marker.begin(), marker.end());
    const PB::Collection read = PB::parseCollection(file);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.banks.size(), 1001u);
    EXPECT_EQ(read.names.back(), "BANK 1001");
}

TEST(PhantomCollectionFile, NameLinesGiveTheBanksTheirNames)
{
    const Block banks = join({phantomBank(1), phantomBank(2), bytesOf("endofbanks")});
    struct Case {
        const char* what;
        std::string part;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"two lines", "Lead\r\nPads\r\n", {"Lead", "Pads"}},
        {"two empty lines", "\r\n\r\n", {"BANK 1", "BANK 2"}},
        {"the last without its line end", "A\r\nB", {"A", "BANK 2"}},
        {"no lines", "", {"BANK 1", "BANK 2"}},
        {"a line too many", "A\r\nB\r\nC\r\n", {"A", "B"}},
        {"the byte after a CR is skipped whatever it is", "A\rxB\r\n", {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PB::Collection read = PB::parseCollection(join({banks, bytesOf(c.part)}));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.names, c.names);
    }
}

TEST(PhantomCollectionFile, NamesInLatin1WithTabsOrPaddingAfterThemAreReadAndWrittenBackAsTheyWere)
{
    const std::vector<Block> banks{phantomBank(1), phantomBank(2)};
    const Block image = join({banks[0], banks[1], bytesOf("endofbanks")});
    const std::string longName(300, 'L');
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high.push_back(static_cast<char>(b));
    struct Case {
        const char* what;
        std::string part;
        std::vector<std::string> names;
        bool writtenBackAsRead;   // the names' lines, byte for byte
    };
    const Case cases[] = {
        {"accented letters", "Cr\xE8me br\xFBl\xE9" "e\r\n\xC9t\xE9\r\n", {"Cr\xE8me br\xFBl\xE9" "e", "\xC9t\xE9"}, true},
        {"a TAB in a name", "Lead\tA\r\n\tPads\r\n", {"Lead\tA", "\tPads"}, true},
        {"every byte from 0x80 to 0xFF", "A\r\n" + high + "\r\n", {"A", high}, true},
        {"NUL padding after the last line end", std::string("A\r\nB\r\n") + std::string(40, '\0'), {"A", "B"}, false},
        {"0x1A after the last line end", "A\r\nB\r\n\x1A", {"A", "B"}, false},
        {"NUL and 0x1A after a lone LF", std::string("A\r\nB\r\n\n\x1A\0\0", 10), {"A", "B"}, false},
        {"padding right after the marker", std::string("\0\0\x1A", 3), {"BANK 1", "BANK 2"}, false},
        {"a name longer than 255 bytes is cut there", "A\r\n" + longName + "\r\n", {"A", longName.substr(0, 255)},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Block file = join({image, bytesOf(c.part)});
        const PB::Collection read = PB::parseCollection(file);
        ASSERT_TRUE(read.ok());
        ASSERT_EQ(read.banks.size(), 2u);
        EXPECT_EQ(read.names, c.names);
        std::vector<Block> again;
        for (const auto& bank : read.banks)
            again.emplace_back(bank.begin(), bank.end());
        EXPECT_EQ(again, banks);
        if (c.writtenBackAsRead) {
            EXPECT_EQ(PB::collectionImage(again, read.names), file);
        }
    }
}

TEST(PhantomBankFiles, RawAndDumpBanksAreReadAndAnythingElseIsRefused)
{
    const Block raw = phantomBank(6);
    std::vector<VX_Program> programs(100);
    for (int s = 0; s < 100; ++s)
        programs[static_cast<std::size_t>(s)].SetData(phantomRecord(6, s));
    const Block dumps = PB::bankDumps(programs, 2, 5);
    ASSERT_EQ(dumps.size(), 37600u);

    Block badHeader = dumps;
    badHeader[376 * 40 + 1] = 0x41;
    Block badEnd = dumps;
    badEnd[376 * 99 + 375] = 0x00;
    Block highData = dumps;
    highData[376 * 3 + 20] = 0x80;
    struct Case {
        const char* what;
        Block file;
        bool read;
    };
    const Case cases[] = {
        {"raw records", raw, true},
        {"program dumps", dumps, true},
        {"one byte more than a raw bank", join({raw, Block(1, 0)}), false},
        {"one byte less", Block(raw.begin(), raw.end() - 1), false},
        {"a dump of another maker", badHeader, false},
        {"a dump without its F7", badEnd, false},
        {"a data byte of 0x80", highData, false},
        {"a tagged sound set", join({bytesOf("VortaluxBank>"), raw, bytesOf("<VortaluxBank")}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Block> bank = PB::bankFromFile(c.file);
        EXPECT_EQ(bank.has_value(), c.read);
        if (bank) {
            EXPECT_EQ(*bank, raw);
        }
    }
}

TEST(PhantomBankFiles, ExportedDumpsAddressTheDeviceBankOnTheChannel)
{
    std::vector<VX_Program> programs(100);
    for (int s = 0; s < 100; ++s)
        programs[static_cast<std::size_t>(s)].SetData(phantomRecord(7, s));
    const Block dumps = PB::bankDumps(programs, 2, 5);
    ASSERT_EQ(dumps.size(), 37600u);
    for (std::size_t i : {std::size_t(0), std::size_t(99)}) {
        const std::span<const std::uint8_t> dump(dumps.data() + i * 376, 376);
        EXPECT_TRUE(QXR_FileL_Module::isProgramDump(dump));
        EXPECT_EQ(dump[2], 0x35);
        const int n = 200 + static_cast<int>(i);
        EXPECT_EQ(dump[7], n % 128);
        EXPECT_EQ(dump[8], n / 128);
    }
    EXPECT_EQ(dumps[7], 0x48);
    EXPECT_EQ(dumps[8], 0x01);
    EXPECT_EQ(dumps[99 * 376 + 7], 0x2B);
    EXPECT_EQ(dumps[99 * 376 + 8], 0x02);

    EXPECT_TRUE(PB::bankDumps(programs, 3, 0).empty()) << "no fourth device bank";
    programs[42].SetData(Block(300, 0));
    EXPECT_TRUE(PB::bankDumps(programs, 0, 0).empty()) << "an incomplete bank is not exported";
}

TEST(PhantomFactoryLists, EachListTakesItsHundredRecordsFromItsResource)
{
    Resources resources(VX_RESOURCES_DIR);
    const Block& vorta = resources.thevorta();
    ASSERT_FALSE(vorta.empty()) << "the build places the resources";
    const Block data = QXR_FileL_Module::GET_DATA_FROM_FILE("VortaluxData>", "<VortaluxData", vorta);
    const std::vector<Block> second = PB::factoryRecords(1, vorta);
    ASSERT_EQ(second.size(), 100u);
    EXPECT_EQ(second[0], Block(data.begin() + 31600, data.begin() + 31916)) << "record 101";
    EXPECT_EQ(second[99], Block(data.begin() + 62884, data.begin() + 63200)) << "record 200";

    struct Case {
        std::size_t type;
        const Block& resource;
    };
    const Case cases[] = {{0, resources.thevorta()},     {1, resources.thevorta()},
                          {2, resources.thevorta_arc()}, {3, resources.thevorta_arc()},
                          {4, resources.Retro_SIGILS()},
                          {5, resources.Dravik_Vortalux_Private_Collection_Best_of_the_1980s()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(PB::factoryList(c.type).name);
        for (const Block& record : PB::factoryRecords(c.type, c.resource))
            EXPECT_EQ(record.size(), 316u);
    }
    for (const Block& record : PB::factoryRecords(4, Block(100, 0)))
        EXPECT_TRUE(record.empty()) << "a resource without its section gives no records";
}

} // namespace
} // namespace vx
