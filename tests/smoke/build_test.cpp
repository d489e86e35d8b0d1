#include <gtest/gtest.h>

#include "app/AppState.h"

TEST(AppState, StartsWithTheFirstModelAndAZeroGlobalBlock)
{
    vx::AppState s;
    EXPECT_TRUE(s.VX_ORG);
    EXPECT_FALSE(s.VX_ARC);
    EXPECT_EQ(s.GlobalObj.size(), 176u);
}
