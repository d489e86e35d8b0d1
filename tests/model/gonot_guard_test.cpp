// The echo guard as a scope: set inside, cleared on every way out.

#include <stdexcept>

#include <gtest/gtest.h>

#include "state/AppState.h"
#include "state/GonotGuard.h"

namespace {

void applyReceived(vx::AppState& state, bool bailOut, bool& seenInside)
{
    vx::GonotGuard guard(state.editor.GONOT);
    seenInside = state.editor.GONOT;
    if (bailOut)
        return;
    throw std::runtime_error("abandoned half way");
}

TEST(GonotGuard, ClearsTheFlagOnEveryExit)
{
    vx::AppState state;
    bool inside = false;

    applyReceived(state, true, inside);
    EXPECT_TRUE(inside);
    EXPECT_FALSE(state.editor.GONOT);

    inside = false;
    EXPECT_THROW(applyReceived(state, false, inside), std::runtime_error);
    EXPECT_TRUE(inside);
    EXPECT_FALSE(state.editor.GONOT);
}

TEST(GonotGuard, StaysAPlainFlagWhenNested)
{
    bool gonot = false;
    {
        vx::GonotGuard outer(gonot);
        {
            vx::GonotGuard inner(gonot);
            EXPECT_TRUE(gonot);
        }
        // The inner scope cleared it for the outer one too: a flag, not a count.
        EXPECT_FALSE(gonot);
    }
    EXPECT_FALSE(gonot);
}

} // namespace
