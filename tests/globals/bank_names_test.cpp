#include <gtest/gtest.h>

#include <array>

#include "globals/BankMirrorNames.h"
#include "globals/GlbValueTexts.h"
#include "program/VX_Program.h"

namespace vx {
namespace {

TEST(BankMirrorNames, FavouriteTextsFollowTheBank)
{
    std::array<VX_Program, 301> bank{};
    bank[7].Data = Block(316, 0x20);
    ASSERT_TRUE(bank[7].SetName("Warm Pad"));
    const BankMirrorNames names(bank);
    EXPECT_EQ(GlobalTexts::GlbValDes(-24, 7, &names), "007 Warm Pad    ");
    ASSERT_TRUE(bank[7].SetName("Bright"));
    EXPECT_EQ(GlobalTexts::GlbValDes(-24, 7, &names), "007 Bright      ");
    EXPECT_EQ(names.programName(-1), "");
    EXPECT_EQ(names.programName(300), "");
}

} // namespace
} // namespace vx
