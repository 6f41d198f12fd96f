/*
 * Moves a captured time value by hand to pin the strict limit and the restamp on completion.
 */
#include <gtest/gtest.h>

#include "services/AdDelayClock.h"

namespace fs::test {
namespace {

TEST(AdDelayClock, ADelayIsCompleteOnceItHasPassedAndTheClockThenStartsOver) {
  double now = 1'700'000'000;
  AdDelayClock clock([&] { return now; });
  EXPECT_FALSE(clock.IsDelayComplete(60));
  now += 60;
  EXPECT_FALSE(clock.IsDelayComplete(60)) << "more than the delay is needed";
  now += 1;
  EXPECT_TRUE(clock.IsDelayComplete(60));
  EXPECT_EQ(clock.stamp(), now);
  EXPECT_FALSE(clock.IsDelayComplete(60));
  now += 30;
  clock.Restart();
  // Counts 59 s from the restart; from the earlier stamp it would be 89 s and the delay would be
  // complete.
  now += 59;
  EXPECT_FALSE(clock.IsDelayComplete(60));
}

TEST(AdDelayClock, TheSystemClockIsUtcSeconds) {
  AdDelayClock clock;
  EXPECT_GT(clock.stamp(), 1'600'000'000);
  EXPECT_FALSE(clock.IsDelayComplete(60));
}

}  // namespace
}  // namespace fs::test
