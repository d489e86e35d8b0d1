#include <gtest/gtest.h>

#include "FilesTestData.h"
#include "files/ProgramFiles.h"
#include "files/TaggedData.h"

using namespace vx;
using namespace vx::QXR_FileL_Module;
namespace ft = vx::filestest;

namespace {

Block editDumpOf(const Block& record, std::int64_t channel = 0)
{
    VX_Program p;
    p.SetData(record);
    return p.Format_Program_EDIT(channel);
}

Block programDumpOf(const Block& record, std::int64_t n, std::int64_t channel = 0)
{
    VX_Program p;
    p.SetData(record);
    return p.Format_Program_ROM(n, channel);
}

Block bytes(std::initializer_list<int> list)
{
    Block b;
    for (int x : list)
        b.push_back(static_cast<std::uint8_t>(x));
    return b;
}

} // namespace

// --- Single programs -------------------------------------------------------

TEST(SingleProgram, EveryAcceptedFormRoundTrips)
{
    const Block record = ft::namedRecord(7, 11);
    EXPECT_EQ(singleProgramRecord(record), record);
    for (std::int64_t channel : {0, 5, 15}) {
        const Block edit = editDumpOf(record, channel);
        ASSERT_EQ(edit.size(), 374u);
        EXPECT_EQ(singleProgramRecord(edit), record) << channel;
        const Block numbered = programDumpOf(record, 250, channel);
        ASSERT_EQ(numbered.size(), 376u);
        EXPECT_EQ(singleProgramRecord(numbered), record) << channel;
    }
    // Any 316 bytes are a record, even zeros.
    EXPECT_EQ(singleProgramRecord(Block(316, 0)), Block(316, 0));
}

TEST(SingleProgram, DumpsWithABadFrameAreRefused)
{
    const Block record = ft::namedRecord(3, 12);
    struct Case {
        const char* what;
        bool numbered;
        std::size_t at;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"no F0", false, 0, 0xF1},         {"other maker", false, 1, 0x41},
        {"not 3x", false, 2, 0x20},        {"byte 3", false, 3, 0x01},
        {"byte 4", false, 4, 0x02},        {"model byte", false, 5, 0x19},
        {"function", false, 6, 0x4C},      {"no F7", false, 373, 0x00},
        {"8-bit data", false, 100, 0x80},  {"F7 inside", false, 50, 0xF7},
        {"numbered: function", true, 6, 0x40}, {"numbered: no F7", true, 375, 0x7F},
        {"numbered: number byte", true, 7, 0x90}, {"numbered: other maker", true, 1, 0x43},
    };
    for (const Case& c : cases) {
        Block dump = c.numbered ? programDumpOf(record, 0) : editDumpOf(record);
        dump[c.at] = c.value;
        EXPECT_FALSE(singleProgramRecord(dump).has_value()) << c.what;
    }
}

TEST(SingleProgram, OtherSizesAreRefused)
{
    const Block dump = editDumpOf(ft::namedRecord(1, 1));
    for (std::size_t size : {0u, 1u, 4u, 9u, 315u, 317u, 318u, 373u, 375u, 377u, 1000u}) {
        Block data(size, 0x10);
        if (size == 375) {
            data = dump;
            data.push_back(0x00);
        }
        EXPECT_FALSE(singleProgramRecord(data).has_value()) << size;
    }
}

// --- Splitting sysex files ---------------------------------------------------

TEST(SortSysexFile, SplitsByTheFramingBytes)
{
    struct Case {
        const char* what;
        Block data;
        std::vector<Block> expected;
    };
    const Case cases[] = {
        {"two messages and stray bytes", bytes({0xF0, 0x01, 0xF7, 0x02, 0xF0, 0x03, 0x04, 0xF7, 0x05}),
         {bytes({0xF0, 0x01, 0xF7}), bytes({0xF0, 0x03, 0x04, 0xF7})}},
        {"second F0 belongs to the message", bytes({0xF0, 0x01, 0xF0, 0x02, 0xF7}),
         {bytes({0xF0, 0x01, 0xF0, 0x02, 0xF7})}},
        {"final F0 without F7", bytes({0xF0, 0x01, 0xF7, 0xF0, 0x05}), {bytes({0xF0, 0x01, 0xF7})}},
        {"no F0", bytes({0x01, 0x02, 0xF7}), {}},
        {"empty", {}, {}},
        {"F7 only", bytes({0xF7}), {}},
        {"shortest", bytes({0xF0, 0xF7}), {bytes({0xF0, 0xF7})}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortSysexFile(c.data), c.expected) << c.what;
}

TEST(SortSysexFile, FindsEveryDumpOfABankWithStrayBytes)
{
    const auto bank = ft::makeBank(5);
    const Block file = SaveAllBanksasSysexFile(bank, 0);
    EXPECT_EQ(SortSysexFile(file).size(), 300u);
    Block padded;
    for (std::size_t k = 0; k < 300; ++k) {
        padded.insert(padded.end(), 10, 0x55);
        padded.insert(padded.end(), file.begin() + 376 * k, file.begin() + 376 * (k + 1));
    }
    const auto messages = SortSysexFile(padded);
    ASSERT_EQ(messages.size(), 300u);
    EXPECT_EQ(messages[299], Block(file.end() - 376, file.end()));
}

// --- Writing banks as dumps -------------------------------------------------

TEST(BankDumps, EveryFileWrittenIsPlainSysex)
{
    const auto bank = ft::makeBank(6);
    struct Case {
        std::int64_t first, last, channel;
        std::size_t size;
    };
    const Case cases[] = {
        {0, 299, 0, 112800}, {0, 99, 2, 37600}, {100, 199, 15, 37600}, {200, 299, 31, 37600}, {42, 42, 7, 376},
    };
    for (const Case& c : cases) {
        const Block file = Collect_Programs_Syx(bank, c.first, c.last, c.channel);
        ASSERT_EQ(file.size(), c.size);
        std::size_t messages = 0;
        EXPECT_TRUE(ft::isPlainSysexFile(file, &messages));
        EXPECT_EQ(messages, c.size / 376);
        for (std::size_t k = 0; k < messages; ++k) {
            const auto n = c.first + static_cast<std::int64_t>(k);
            const std::uint8_t* m = file.data() + 376 * k;
            EXPECT_EQ(m[2], 0x30 | (c.channel & 0x0F));
            EXPECT_EQ(m[6], 0x4C);
            EXPECT_EQ(m[7], n % 128);
            EXPECT_EQ(m[8], n / 128);
            EXPECT_TRUE(isProgramDump(std::span<const std::uint8_t>(m, 376)));
        }
    }
    const Block bank3 = Collect_Programs_Syx(bank, 200, 299, 0);
    EXPECT_EQ(bank3[7], 0x48);
    EXPECT_EQ(bank3[8], 0x01);
    EXPECT_TRUE(Collect_Programs_Syx(bank, 5, 4, 0).empty());
    EXPECT_TRUE(Collect_Programs_Syx(bank, 0, 300, 0).empty());
    EXPECT_EQ(SaveAllBanksasSysexFile(bank, 3), Collect_Programs_Syx(bank, 0, 299, 3));
}

TEST(BankDumps, ProgramsWithoutAWholeRecordAreStillWritten)
{
    auto bank = ft::makeBank(7);
    bank[10].SetData(Block(5, 0x11));
    bank[11].Data.reset();
    const Block file = SaveAllBanksasSysexFile(bank, 0);
    ASSERT_EQ(file.size(), 112800u);
    EXPECT_TRUE(ft::isPlainSysexFile(file));
}

// --- Reading all-data and user-bank files -----------------------------------

TEST(BankFiles, AllDataRoundTripsInBothForms)
{
    const auto bank = ft::makeBank(8);
    const auto expected = ft::recordsOf(bank, 0, 299);
    EXPECT_EQ(readAllDataFile(SaveAllBanksasSysexFile(bank, 9)), expected);
    EXPECT_EQ(readAllDataFile(File_Collect_Programs(bank, 0, 299)), expected);
    EXPECT_EQ(readAllDataFile(ft::tagged("VortaluxData", expected, false)), expected);
    Block wrapped;
    ft::appendText(wrapped, "leading text");
    ft::appendBlock(wrapped, ft::tagged("VortaluxData", expected));
    ft::appendText(wrapped, "tail");
    EXPECT_EQ(readAllDataFile(wrapped), expected);
}

TEST(BankFiles, UserBankRoundTripsInBothForms)
{
    const auto bank = ft::makeBank(9);
    for (std::int64_t first : {0, 100, 200}) {
        const auto expected = ft::recordsOf(bank, static_cast<int>(first), static_cast<int>(first + 99));
        const Block file = Collect_Programs_Syx(bank, first, first + 99, 0);
        EXPECT_EQ(readUserBankFile(file), expected) << first;
        EXPECT_EQ(readUserBankFile(File_Collect_Programs(bank, first, first + 99)), expected) << first;
    }
}

TEST(BankFiles, ForeignMessagesBetweenTheDumpsAreSkipped)
{
    const auto bank = ft::makeBank(10);
    const Block dumps = SaveAllBanksasSysexFile(bank, 4);
    const Block foreign[] = {
        bytes({0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x18, 0x01, 0x00, 0x00, 0xF7}),  // identity reply
        bytes({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}),  // another maker
        editDumpOf(ft::namedRecord(99, 99)),                                        // edit buffer dump
        bytes({0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x23, 0xF7}),                    // acknowledgement
        bytes({0xF0, 0xF7}),
    };
    Block mixed;
    for (std::size_t k = 0; k < 300; ++k) {
        ft::appendBlock(mixed, foreign[k % 5]);
        mixed.insert(mixed.end(), dumps.begin() + 376 * k, dumps.begin() + 376 * (k + 1));
    }
    ft::appendBlock(mixed, foreign[0]);
    EXPECT_EQ(readAllDataFile(mixed), ft::recordsOf(bank, 0, 299));

    const Block bankDumps = Collect_Programs_Syx(bank, 100, 199, 0);
    Block mixedBank = foreign[1];
    ft::appendBlock(mixedBank, bankDumps);
    ft::appendBlock(mixedBank, foreign[2]);
    EXPECT_EQ(readUserBankFile(mixedBank), ft::recordsOf(bank, 100, 199));
}

TEST(BankFiles, AnEmptyMessageAtTheVeryEndIsSkippedUnread)
{
    // "F0 F7" is too short to hold a header: nothing past its F7 is looked at.
    const Block empty = bytes({0xF0, 0xF7});
    const auto none = programDumpsOf(empty);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());

    const auto bank = ft::makeBank(11);
    Block all = SaveAllBanksasSysexFile(bank, 0);
    ft::appendBlock(all, empty);
    all.shrink_to_fit();
    EXPECT_EQ(readAllDataFile(all), ft::recordsOf(bank, 0, 299));
}

TEST(BankFiles, BytesOutsideTheMessagesAreSkipped)
{
    const auto bank = ft::makeBank(13);
    const Block all = SaveAllBanksasSysexFile(bank, 0);
    const Block user = Collect_Programs_Syx(bank, 0, 99, 0);
    struct Case {
        const char* what;
        Block before, after;
    };
    const Case cases[] = {
        {"a trailing newline", {}, bytes({'\n'})},
        {"a trailing CR LF", {}, bytes({'\r', '\n'})},
        {"a padding byte", {}, bytes({0x00})},
        {"padding to a block", {}, Block(128, 0x00)},
        {"a leading newline", bytes({'\n'}), {}},
    };
    for (const Case& c : cases) {
        Block file = c.before;
        ft::appendBlock(file, all);
        ft::appendBlock(file, c.after);
        EXPECT_EQ(readAllDataFile(file), ft::recordsOf(bank, 0, 299)) << c.what;
        Block userFile = c.before;
        ft::appendBlock(userFile, user);
        ft::appendBlock(userFile, c.after);
        EXPECT_EQ(readUserBankFile(userFile), ft::recordsOf(bank, 0, 99)) << c.what;
    }
}

TEST(BankFiles, DumpsArePlacedByTheirOrderNotTheirNumber)
{
    const auto bank = ft::makeBank(11);
    // The user bank saved from 201-300 stages into 0-99 like any other.
    const auto staged = readUserBankFile(Collect_Programs_Syx(bank, 200, 299, 0));
    ASSERT_TRUE(staged);
    EXPECT_EQ((*staged)[0], bank[200].GetData());
}

TEST(BankFiles, BadFilesAreRefused)
{
    const auto bank = ft::makeBank(12);
    const Block all = SaveAllBanksasSysexFile(bank, 0);
    const Block user = Collect_Programs_Syx(bank, 0, 99, 0);
    const auto records = ft::recordsOf(bank, 0, 299);
    const std::vector<Block> records100(records.begin(), records.begin() + 100);

    auto edited = [](Block b, std::size_t at, std::uint8_t v) {
        b[at] = v;
        return b;
    };
    auto cut = [](const Block& b, std::size_t n) { return Block(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)); };
    auto plus = [](Block b, const Block& more) {
        b.insert(b.end(), more.begin(), more.end());
        return b;
    };
    struct Case {
        const char* what;
        Block data;
    };
    const Case allCases[] = {
        {"empty", {}},
        {"truncated", cut(all, all.size() - 1)},
        {"one dump short", cut(all, all.size() - 376)},
        {"one extra dump", plus(all, cut(all, 376))},
        {"a user bank", user},
        {"wrong header in one dump", edited(all, 376 * 5 + 1, 0x41)},
        {"8-bit byte in one dump", edited(all, 376 * 7 + 100, 0x80)},
        {"F7 missing", edited(all, 375, 0x00)},
        {"tagged, 299 records", ft::tagged("VortaluxData", std::vector<Block>(records.begin(), records.end() - 1))},
        {"tagged, bank tags", ft::tagged("VortaluxBank", records)},
        {"tagged, wrong case", ft::tagged("vortaluxData", records)},
        {"random text", bytes({'h', 'e', 'l', 'l', 'o'})},
    };
    for (const Case& c : allCases)
        EXPECT_FALSE(readAllDataFile(c.data).has_value()) << c.what;

    // A dump whose header says "program dump" but whose length is wrong.
    Block longDump = cut(all, 375);
    longDump.push_back(0x00);
    longDump.push_back(0xF7);
    EXPECT_FALSE(readAllDataFile(plus(longDump, Block(all.begin() + 376, all.end()))).has_value());

    Block tagged301 = ft::tagged("VortaluxData", records);
    tagged301.insert(tagged301.begin() + 13, 1, 0x00);
    EXPECT_FALSE(readAllDataFile(tagged301).has_value());

    const Case userCases[] = {
        {"empty", {}},
        {"an all-data file", all},
        {"truncated", cut(user, user.size() - 1)},
        {"99 tagged records", ft::tagged("VortaluxBank", std::vector<Block>(records100.begin(), records100.end() - 1))},
        {"data tags", ft::tagged("VortaluxData", records100)},
        {"wrong function", edited(user, 6, 0x40)},
    };
    for (const Case& c : userCases)
        EXPECT_FALSE(readUserBankFile(c.data).has_value()) << c.what;
    EXPECT_TRUE(readUserBankFile(ft::tagged("VortaluxBank", records100)).has_value());
}

TEST(BankFiles, DataSectionMustHoldExactly300Records)
{
    const auto bank = ft::makeBank(13);
    const auto records = ft::recordsOf(bank, 0, 299);
    Block section;
    for (const Block& r : records)
        ft::appendBlock(section, r);
    EXPECT_EQ(dataSection(ft::tagged("VortaluxData", records)), section);
    Block shortSection = ft::tagged("VortaluxData", records);
    shortSection.erase(shortSection.begin() + 20);
    EXPECT_FALSE(dataSection(shortSection).has_value());
    EXPECT_FALSE(dataSection(SaveAllBanksasSysexFile(bank, 0)).has_value());
}

// --- Program-library (snapshot) files ----------------------------------------

TEST(SnapFiles, RoundTripAndWholeRecordsOnly)
{
    const auto bank = ft::makeBank(14);
    const std::span<const VX_Program> three(bank.data(), 3);
    const Block image = snapFileImage(three);
    ASSERT_EQ(image.size(), 3u * 316 + 26);
    EXPECT_EQ(readSnapFile(image), ft::recordsOf(bank, 0, 2));
    EXPECT_EQ(snapFileImage(std::span<const VX_Program>(bank.data(), 1)).size(), 342u);

    // The two tags alone: a file without programs.
    ASSERT_TRUE(readSnapFile(snapFileImage({})).has_value());
    EXPECT_TRUE(readSnapFile(snapFileImage({}))->empty());

    // A record that spells the end tag where no record begins does not end the list.
    VX_Program odd = bank[1];
    const std::string_view endTag = "<VortaluxLibr";
    std::copy(endTag.begin(), endTag.end(), odd.Data->begin() + 200);
    const std::vector<VX_Program> withTag = {bank[0], odd, bank[2]};
    const auto read = readSnapFile(snapFileImage(withTag));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), 3u);
}

// A byte lost or added anywhere before the end tag leaves no end tag on the
// records' grid: the file is refused, never read with its programs shifted.
TEST(SnapFiles, DamagedFilesAreRefusedWhole)
{
    const auto bank = ft::makeBank(14);
    const Block image = snapFileImage(std::span<const VX_Program>(bank.data(), 3));
    const auto without = [&](std::size_t at) {
        Block b = image;
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    const auto with = [&](std::size_t at) {
        Block b = image;
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), 0x2A);
        return b;
    };
    Block half;
    ft::appendText(half, "VortaluxLibr>");
    for (int k = 0; k < 2; ++k)
        ft::appendBlock(half, bank[static_cast<std::size_t>(k)].GetData());
    half.insert(half.end(), 158, 0x33);
    ft::appendText(half, "<VortaluxLibr");
    Block tiny;
    ft::appendText(tiny, "VortaluxLibr>abc<VortaluxLibr");

    const struct {
        const char* what;
        Block file;
    } cases[] = {
        {"a byte lost in the first program", without(13 + 5)},
        {"a byte lost in the last program", without(13 + 2 * 316 + 300)},
        {"a byte lost in the end tag", without(image.size() - 3)},
        {"a byte added after the start tag", with(13)},
        {"a byte added in the second program", with(13 + 316 + 10)},
        {"a byte added before the end tag", with(image.size() - 13)},
        {"two and a half records", half},
        {"less than a record", tiny},
        {"no end tag", Block(image.begin(), image.end() - 13)},
        {"no tags", bank[0].GetData()},
        {"another section's tags", ft::tagged("VortaluxData", ft::recordsOf(bank, 0, 2))},
        {"empty", {}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(readSnapFile(c.file).has_value()) << c.what;

    // Bytes outside the tags are not the records': a line end added after
    // the end tag, or text before the start tag, leaves the file whole.
    Block around;
    ft::appendText(around, "notes\r\n");
    ft::appendBlock(around, image);
    ft::appendText(around, "\r\n");
    const auto read = readSnapFile(around);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[2], bank[2].GetData());
}

// --- Suggested file names ----------------------------------------------------

TEST(CheckFileName, CleansNames)
{
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"A/B.C", "A B C"},
        {"  My:Sound;  ", "My Sound"},
        {".hidden", "hidden"},
        {"", ""},
        {"/\\|.,:;", ""},
        {"Bright Pad  ", "Bright Pad"},
        {"Tab\there", "Tabhere"},
        {std::string("Nul\0Byte", 8), "NulByte"},
        {"Del\x7F", "Del"},
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkFileName(c.in), c.out) << c.in;
        EXPECT_EQ(checkFileName(c.out), c.out) << "idempotent: " << c.out;
    }
}

// --- Byte-for-byte round trips ------------------------------------------------

TEST(RoundTrips, EveryWrittenFileReadsBackAndIsWrittenAgainIdentically)
{
    const auto bank = ft::makeBank(15);
    const std::int64_t channel = 6;

    // All data: 300 numbered dumps.
    const Block all = SaveAllBanksasSysexFile(bank, channel);
    const auto allRecords = readAllDataFile(all);
    ASSERT_TRUE(allRecords);
    std::array<VX_Program, 301> again{};
    for (std::size_t n = 0; n < 300; ++n)
        again[n].SetData((*allRecords)[n]);
    EXPECT_EQ(SaveAllBanksasSysexFile(again, channel), all);

    // A user bank: 100 dumps, 37,600 bytes, written back to the same range.
    const Block user = Collect_Programs_Syx(bank, 100, 199, channel);
    ASSERT_EQ(user.size(), 37600u);
    const auto userRecords = readUserBankFile(user);
    ASSERT_TRUE(userRecords);
    std::array<VX_Program, 301> bankAgain{};
    for (std::size_t k = 0; k < 100; ++k)
        bankAgain[100 + k].SetData((*userRecords)[k]);
    EXPECT_EQ(Collect_Programs_Syx(bankAgain, 100, 199, channel), user);

    // Single programs in each of their forms.
    VX_Program p = bank[33];
    for (const Block& file : {p.GetData(), p.Format_Program_EDIT(channel), p.Format_Program_ROM(33, channel)}) {
        const auto record = singleProgramRecord(file);
        ASSERT_TRUE(record);
        VX_Program q;
        q.SetData(*record);
        const Block rewritten = file.size() == 316 ? q.GetData()
            : file.size() == 374                  ? q.Format_Program_EDIT(channel)
                                                  : q.Format_Program_ROM(33, channel);
        EXPECT_EQ(rewritten, file) << file.size();
    }

    // A program library.
    const Block lib = snapFileImage(std::span<const VX_Program>(bank.data(), 5));
    std::vector<VX_Program> snaps;
    const auto libRecords = readSnapFile(lib);
    ASSERT_TRUE(libRecords);
    for (const Block& r : *libRecords) {
        snaps.emplace_back();
        snaps.back().SetData(r);
    }
    EXPECT_EQ(snapFileImage(snaps), lib);

    // A sysex file of several messages splits into messages that join back into it.
    Block several = all;
    several.resize(376 * 3);
    const Block identity = bytes({0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x18, 0x01, 0x00, 0x00, 0xF7});
    several.insert(several.begin() + 376, identity.begin(), identity.end());
    Block joined;
    for (const Block& m : SortSysexFile(several))
        ft::appendBlock(joined, m);
    EXPECT_EQ(joined, several);
    EXPECT_EQ(SortSysexFile(several).size(), 4u);
}
