#include <gtest/gtest.h>

#include "FilesTestData.h"
#include "files/TaggedData.h"

using namespace vx;
using namespace vx::QXR_FileL_Module;
namespace ft = vx::filestest;

namespace {

std::string textAt(const Block& b, std::size_t at, std::size_t n)
{
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + n));
}

} // namespace

TEST(TaggedImage, WholeBankLayout)
{
    const auto bank = ft::makeBank(1);
    const Block image = File_Collect_Programs(bank, 0, 299);
    ASSERT_EQ(image.size(), 94852u);
    EXPECT_EQ(textAt(image, 0, 13), "VortaluxData>");
    EXPECT_EQ(textAt(image, 94813, 13), "<VortaluxData");
    EXPECT_EQ(textAt(image, 94826, 13), "VortaluxData>");
    EXPECT_EQ(textAt(image, 94839, 13), "<VortaluxData");
    for (std::size_t n = 0; n < 300; ++n)
        ASSERT_EQ(Block(image.begin() + 13 + 316 * n, image.begin() + 13 + 316 * (n + 1)), bank[n].GetData()) << n;

    const Block section = GET_DATA_FROM_FILE(kDataStartTag, kDataEndTag, image);
    EXPECT_EQ(section, Block(image.begin() + 13, image.begin() + 94813));

    // Without the trailing pair the same payload is read.
    const Block shorter(image.begin(), image.begin() + 94826);
    EXPECT_EQ(GET_DATA_FROM_FILE(kDataStartTag, kDataEndTag, shorter), section);
}

TEST(TaggedImage, TagWordFollowsTheRangeSize)
{
    struct Case {
        std::int64_t first, last;
        const char* start;
    };
    const Case cases[] = {
        {0, 99, "VortaluxBank>"}, {200, 299, "VortaluxBank>"}, {0, 100, "VortaluxBank>"},
        {0, 101, "VortaluxData>"}, {0, 299, "VortaluxData>"}, {5, 5, "VortaluxBank>"},
    };
    const auto bank = ft::makeBank(2);
    for (const Case& c : cases) {
        const Block image = File_Collect_Programs(bank, c.first, c.last);
        const auto n = static_cast<std::size_t>(c.last - c.first + 1);
        ASSERT_EQ(image.size(), 316 * n + 52) << c.first << "-" << c.last;
        EXPECT_EQ(textAt(image, 0, 13), c.start);
        std::string end = std::string("<") + std::string(c.start, 12);
        EXPECT_EQ(textAt(image, 13 + 316 * n, 13), end);
        EXPECT_EQ(Collect_Programs(bank, c.first, c.last), Block(image.begin() + 13, image.begin() + 13 + 316 * n));
    }
}

TEST(TaggedImage, RefusedRangesGiveNothing)
{
    const auto bank = ft::makeBank(3);
    const std::pair<std::int64_t, std::int64_t> ranges[] = {{-1, 5}, {0, 300}, {0, 301}, {299, 301}, {400, 500}};
    for (const auto& [first, last] : ranges) {
        EXPECT_TRUE(Collect_Programs(bank, first, last).empty()) << first << "-" << last;
        EXPECT_TRUE(File_Collect_Programs(bank, first, last).empty()) << first << "-" << last;
    }
}

TEST(TaggedImage, EmptyRangeGivesTheFourTagsAlone)
{
    const auto bank = ft::makeBank(3);
    for (const auto& [first, last] : {std::pair<std::int64_t, std::int64_t>{10, 9}, {299, 0}, {1, 0}, {INT64_MAX, INT64_MIN}}) {
        EXPECT_TRUE(Collect_Programs(bank, first, last).empty()) << first << "-" << last;
        const Block image = File_Collect_Programs(bank, first, last);
        EXPECT_EQ(std::string(image.begin(), image.end()),
                  "VortaluxBank><VortaluxBankVortaluxBank><VortaluxBank")
            << first << "-" << last;
        // The empty section at offset 0 pairs its start tag with the second end tag.
        const Block out = GET_DATA_FROM_FILE(kBankStartTag, kBankEndTag, image);
        EXPECT_EQ(std::string(out.begin(), out.end()), "<VortaluxBankVortaluxBank>");
    }
}

TEST(TaggedReader, FindsTheFirstSectionByItsExactTags)
{
    struct Case {
        const char* what;
        std::string data;
        std::string_view start, end;
        std::string expected;
    };
    const std::string pad(20, '.');
    const Case cases[] = {
        {"no start tag", pad + "abc<VortaluxBank", kBankStartTag, kBankEndTag, ""},
        {"no end tag", "VortaluxBank>abc", kBankStartTag, kBankEndTag, ""},
        {"other bytes before the start tag", pad + "VortaluxBank>abc<VortaluxBank", kBankStartTag, kBankEndTag,
         "abc"},
        {"an end tag between byte 14 and the start tag", pad + "<VortaluxBank" + pad
             + "VortaluxBank>abc<VortaluxBank",
         kBankStartTag, kBankEndTag, ""},
        {"tags in another letter case", "vortaluxbank>abc<vortaluxbank", kBankStartTag, kBankEndTag, ""},
        {"two sections: the first", "VortaluxBank>first<VortaluxBankVortaluxBank>second<VortaluxBank",
         kBankStartTag, kBankEndTag, "first"},
        {"other tag words", "VortaluxData>abc<VortaluxData", kBankStartTag, kBankEndTag, ""},
        {"single-byte tags, no end tag from byte 14 on", "\x01\xF0\x42\x30\xF7\xF0\x05\xF7", "\xF0", "\xF7", ""},
        {"too short for any end tag", "VortaluxBank><", kBankStartTag, kBankEndTag, ""},
    };
    for (const Case& c : cases) {
        const Block data(c.data.begin(), c.data.end());
        const Block out = GET_DATA_FROM_FILE(c.start, c.end, data);
        EXPECT_EQ(std::string(out.begin(), out.end()), c.expected) << c.what;
    }
}

TEST(TaggedReader, SingleByteTagsGiveTheInnerBytesOfAnEditDump)
{
    // The end tag is looked for from byte 14, so a dump's first F7 is found.
    Block dump(374, 0x11);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    const Block out = GET_DATA_FROM_FILE("\xF0", "\xF7", dump);
    EXPECT_EQ(out, Block(dump.begin() + 1, dump.end() - 1));
}

TEST(TaggedImage, EmptySectionAtTheStartIsPairedWithTheNextEndTag)
{
    Block image;
    ft::appendText(image, "VortaluxBank><VortaluxBankVortaluxBank><VortaluxBank");
    const Block out = GET_DATA_FROM_FILE(kBankStartTag, kBankEndTag, image);
    EXPECT_EQ(std::string(out.begin(), out.end()), "<VortaluxBankVortaluxBank>");
}

TEST(TaggedImage, OddRecordsAreWrittenAsWholeRecords)
{
    auto bank = ft::makeBank(4);
    bank[1].SetData(Block(10, 0xAB));   // too short: padded with zeros
    bank[2].SetData(Block(400, 0xCD));  // too long: cut
    bank[3].Data.reset();               // no record: zeros
    const Block records = Collect_Programs(bank, 0, 4);
    ASSERT_EQ(records.size(), 5u * 316);
    Block expect1(316, 0);
    std::fill_n(expect1.begin(), 10, 0xAB);
    EXPECT_EQ(Block(records.begin() + 316, records.begin() + 632), expect1);
    EXPECT_EQ(Block(records.begin() + 632, records.begin() + 948), Block(316, 0xCD));
    EXPECT_EQ(Block(records.begin() + 948, records.begin() + 1264), Block(316, 0));
    EXPECT_EQ(Block(records.begin() + 1264, records.end()), bank[4].GetData());
}

TEST(TaggedImage, SplitRecordsKeepsWholeRecordsOnly)
{
    for (std::size_t size : {0u, 315u, 316u, 790u, 948u}) {
        Block payload(size);
        for (std::size_t i = 0; i < size; ++i)
            payload[i] = static_cast<std::uint8_t>(i);
        const auto records = splitRecords(payload);
        ASSERT_EQ(records.size(), size / 316) << size;
        for (std::size_t k = 0; k < records.size(); ++k)
            EXPECT_EQ(records[k], Block(payload.begin() + 316 * k, payload.begin() + 316 * (k + 1)));
    }
}
