/*
 * Counts allocations over 60 steps after a warm-up and expects none; the log check proves that a
 * level had started.
 */
#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "support/GameApp.h"

namespace {

TEST(IdleFrame, TheShippedGameAllocatesNothingWhileThePinsWaitForAShot) {
    GameApp app;
    app.Launch();
    app.RunFor(3);
    const AllocationCounter idle;
    app.Step(60);
    EXPECT_EQ(idle.Count(), 0u);
    EXPECT_EQ(app.Logged("OnLevelStart 1"), 1);
}

}  // namespace
