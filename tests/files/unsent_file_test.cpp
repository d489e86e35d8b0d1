#include <gtest/gtest.h>

#include "files/UnsentFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace vx;
using namespace vx::QXR_FileL_Module;

namespace {

Block bytesOf(const std::string& text)
{
    return Block(text.begin(), text.end());
}

struct UnsentCase {
    const char* name;
    std::string bytes;
    std::optional<std::vector<std::int64_t>> locations; // nullopt: the file is refused
};

void PrintTo(const UnsentCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnsentFileReading : public ::testing::TestWithParam<UnsentCase> {};

TEST_P(UnsentFileReading, TakesTheWholeFileOrNothing)
{
    EXPECT_EQ(parseUnsentPrograms(bytesOf(GetParam().bytes)), GetParam().locations);
}

using Locations = std::vector<std::int64_t>;

INSTANTIATE_TEST_SUITE_P(
    Files, UnsentFileReading,
    ::testing::Values(
        UnsentCase{"Empty", "", Locations{}},
        UnsentCase{"OneProgram", "102\n", Locations{101}},
        UnsentCase{"TheFirstAndTheLast", "001\n300\n", Locations{0, 299}},
        UnsentCase{"OutOfOrderAndTwice", "230\n201\n230\n", Locations{200, 229}},
        UnsentCase{"CrLfLines", "102\r\n103\r\n", Locations{101, 102}},
        UnsentCase{"CrLines", "102\r103\r", Locations{101, 102}},
        // Cut short: inside its last number, or inside the last line's end.
        UnsentCase{"CutInsideANumber", "102\n10", std::nullopt},
        UnsentCase{"CutBeforeItsLineEnd", "102\n103", std::nullopt},
        UnsentCase{"OneDigit", "1\n", std::nullopt},
        // Not numbers of programs.
        UnsentCase{"Words", "the synthesizer\n", std::nullopt},
        UnsentCase{"ANumberAndMore", "102 MINE\n", std::nullopt},
        UnsentCase{"Blanks", " 102\n", std::nullopt},
        UnsentCase{"ABlankLine", "102\n\n103\n", std::nullopt},
        UnsentCase{"Signed", "-01\n", std::nullopt},
        UnsentCase{"FourDigits", "0102\n", std::nullopt},
        UnsentCase{"Binary", std::string("1\0002\n", 4), std::nullopt},
        UnsentCase{"HighBytes", "1\xB2" "2\n", std::nullopt},
        // Numbers outside the bank.
        UnsentCase{"Zero", "000\n", std::nullopt},
        UnsentCase{"PastTheBank", "301\n", std::nullopt},
        UnsentCase{"FarPast", "999\n", std::nullopt},
        UnsentCase{"OneBadLineAmongGoodOnes", "101\n102\n777\n103\n", std::nullopt}),
    [](const ::testing::TestParamInfo<UnsentCase>& info) { return std::string(info.param.name); });

TEST(UnsentFileReading, MoreLinesThanTheBankHasProgramsAreRefused)
{
    std::string text;
    for (int k = 0; k < 300; ++k)
        text += "150\n";
    EXPECT_EQ(parseUnsentPrograms(bytesOf(text)), Locations{149});
    text += "150\n";
    EXPECT_EQ(parseUnsentPrograms(bytesOf(text)), std::nullopt);
}

TEST(UnsentFileWriting, NamesEachLocationOnceInOrderAndReadsBack)
{
    const Locations locations{229, 101, 0, 299, 101};
    const Block file = formatUnsentPrograms(locations);
    EXPECT_EQ(file, bytesOf("001\n102\n230\n300\n"));
    EXPECT_EQ(parseUnsentPrograms(file), (Locations{0, 101, 229, 299}));
    EXPECT_TRUE(formatUnsentPrograms({}).empty());
    EXPECT_EQ(formatUnsentPrograms(Locations{-1, 300, 5}), bytesOf("006\n")) << "what no slot holds is left out";

    Locations all(300);
    for (std::size_t n = 0; n < all.size(); ++n)
        all[n] = static_cast<std::int64_t>(n);
    EXPECT_EQ(parseUnsentPrograms(formatUnsentPrograms(all)), all);
}

} // namespace
