#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/run/event_pass_pacing.h"

namespace kestrilon {
namespace {

// Right after a pass, the next ones are skipped until the clock moves on;
// a pass that DISPLAY or WAIT wants goes ahead at once; and a few
// milliseconds later a pass is due again, so events wait no longer than that.
TEST(Event_Pass_Pacing_Test, SkipsPassesOnlyForAFewMilliseconds) {
    Want_Event_Pass_Now();
    ASSERT_TRUE(Event_Pass_Due());
    bool skipped = false;
    for (int k = 0; k < 1000 && !skipped; ++k) skipped = !Event_Pass_Due();
    EXPECT_TRUE(skipped);

    Want_Event_Pass_Now();
    EXPECT_TRUE(Event_Pass_Due());

    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Event_Pass_Due());
}

TEST(Event_Pass_Pacing_Test, CoarseClockMovesForwardWithTime) {
    const long long before = Coarse_Milliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const long long after = Coarse_Milliseconds();
    EXPECT_GE(after - before, 10);
    EXPECT_LE(after - before, 2000);
}

} // namespace
} // namespace kestrilon
