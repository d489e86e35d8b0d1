#include <gtest/gtest.h>

#include "state/AppState.h"

TEST(AppState, StartsWithTheFirstModelAndAZeroGlobalBlock)
{
    vx::AppState s;
    EXPECT_TRUE(s.synth.VX_ORG);
    EXPECT_FALSE(s.synth.VX_ARC);
    EXPECT_EQ(s.synth.GlobalObj.size(), 176u);
}
