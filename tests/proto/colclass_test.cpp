#include <gtest/gtest.h>

#include "midi/ColClass.h"
#include "midi/ControllerNames.h"

TEST(ColClass, KeepsArrivalOrderAndRemovesTheOldest)
{
    vx::ColClass q;
    q.Add(65, 2, 5, 64);
    q.Add(65, 2, 6, 0);
    ASSERT_EQ(q.Count(), 2);
    q.Remove();
    ASSERT_EQ(q.Count(), 1);
    EXPECT_EQ(q.TypX(0), 65);
    EXPECT_EQ(q.ID(0), 2);
    EXPECT_EQ(q.SID(0), 6);
    EXPECT_EQ(q.VALX(0), 0);
}

TEST(ColClass, RemoveOnEmptyAndOutOfRangeReadsAreHarmless)
{
    vx::ColClass q;
    q.Remove();
    EXPECT_EQ(q.Count(), 0);
    EXPECT_EQ(q.ID(0), 0);
    EXPECT_EQ(q.VALX(-1), 0);
    q.Add(65, 1, 1, 1);
    EXPECT_EQ(q.ID(1), 0);
}

TEST(ColClass, AFullQueueDropsItsOldestRecordNotTheNewest)
{
    vx::ColClass q;
    const auto n = static_cast<std::int64_t>(vx::ColClass::kCapacity);
    for (std::int64_t i = 0; i < n + 5; ++i)
        q.Add(65, 0, 0, i);
    EXPECT_EQ(q.Count(), n);
    EXPECT_EQ(q.droppedCount(), 5u);
    EXPECT_EQ(q.VALX(0), 5);
    EXPECT_EQ(q.VALX(n - 1), n + 4);
    // Wrapping keeps the order across the end of the storage.
    for (std::int64_t i = 0; i < n; ++i) {
        ASSERT_EQ(q.VALX(0), 5 + i);
        q.Remove();
    }
    EXPECT_EQ(q.Count(), 0);
}

TEST(ControllerNames, NamesTheCommonControllersAndNumbersTheRest)
{
    vx::ControllerNameTable t;
    vx::LoadLabels(t);
    EXPECT_EQ(t[0], "Bank Change");
    EXPECT_EQ(t[7], "Main Volume");
    EXPECT_EQ(t[32], "BankSelLSB");
    EXPECT_EQ(t[66], "Sustenuto P");
    EXPECT_EQ(t[97], "Data Decr");
    EXPECT_EQ(t[9], "CC# 09");
    EXPECT_EQ(t[12], "CC# 12");
    EXPECT_EQ(t[98], "CC# 98");
    EXPECT_EQ(t[127], "CC# 127");
    for (const auto& name : t)
        EXPECT_FALSE(name.empty());
}
