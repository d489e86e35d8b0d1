// Where the on-screen piano's keys lie, and what a drag on a wheel gives.

#include "keyboard/PianoGeometry.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using namespace PianoGeometry;

TEST(PianoGeometry, TheKeyUnderAPoint)
{
    struct Case {
        std::int64_t x, y, key;
    };
    const Case cases[] = {
        {0, 30, 0},    {9, 62, 0},    {17, 80, 0},   {10, 30, 1},   {10, 70, 0},   {21, 62, 1},  {21, 63, 2},
        {22, 0, 2},    {31, 10, 2},   {32, 10, 3},   {42, 10, 3},   {43, 10, 4},   {35, 70, 2},  {36, 70, 4},
        {53, 70, 4},   {54, 70, 5},   {65, 10, 6},   {75, 10, 6},   {76, 10, 7},   {84, 10, 8},  {94, 10, 8},
        {104, 10, 10}, {114, 10, 10}, {115, 10, 11}, {107, 70, 9},  {108, 70, 11}, {125, 0, 11}, {125, 93, 11},
        {126, 0, 12},  {809, 80, 76}, {1332, 80, 127}, {-1, 10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PianoZone(c.x, c.y), c.key) << c.x << "," << c.y;
}

TEST(PianoGeometry, EveryKeyLiesOverItsOwnZone)
{
    for (std::int64_t key = 0; key < kKeyCount; ++key) {
        const std::int64_t left = keyLeft(key);
        EXPECT_EQ(keyLeft(key), 126 * (key / 12) + kPlaceLeft[static_cast<std::size_t>(key % 12)]);
        // The key's middle, in the rows where it can be hit.
        const std::int64_t y = isBlack(key) ? 30 : 80;
        EXPECT_EQ(PianoZone(left + keyWidth(key) / 2, y), key) << key;
    }
    EXPECT_EQ(keyLeft(127), 10 * 126 + 72);
}

TEST(PianoGeometry, AWheelDragGivesTheValueUnderTheMouse)
{
    // A 90-pixel track with a 12-pixel thumb: 78 pixels of travel for 0-127.
    struct Case {
        std::int64_t y, value;
    };
    const Case cases[] = {{-20, 127}, {0, 127}, {10, 127}, {11, 126}, {49, 64}, {87, 2}, {88, 0}, {200, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(wheelValue(c.y, 0, 127, 90, 12), c.value) << c.y;
    EXPECT_DOUBLE_EQ(wheelThumbTop(127, 0, 127, 90, 12), 0.0);
    EXPECT_NEAR(wheelThumbTop(0, 0, 127, 90, 12), 78.0, 1e-4);
    // No travel: the minimum, and the thumb at the top.
    EXPECT_EQ(wheelValue(50, 0, 127, 12, 12), 0);
    EXPECT_EQ(wheelThumbTop(64, 0, 127, 10, 12), 0.0);
}

} // namespace
} // namespace vx
