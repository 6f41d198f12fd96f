// The automatic resolution's steps: long frames take the view down a step a window, to half at
// most; short frames bring it back only after calm windows, never past the player's ceiling;
// frames near the budget hold it.
#include "platform/render/ResolutionGovernor.h"

#include <gtest/gtest.h>

#include <vector>

namespace fs {
namespace {

constexpr double kBudget = 1.0 / 60;

// Feeds `windows` whole windows of frames of `share` of the budget each.
void Feed(ResolutionGovernor& governor, double share, int windows, float ceiling = 1) {
  for (int i = 0; i < windows * ResolutionGovernor::kWindow; ++i) governor.Update(kBudget * share, kBudget, ceiling);
}

TEST(ResolutionGovernor, LongFramesLowerTheScaleAndShortOnesRaiseItBackSlowly) {
  struct Step {
    double share;  // of the budget, every frame of the windows
    int windows;
    float scale;   // after them
  };
  const std::vector<Step> steps = {
      {1.0, 4, 1.0f},   // on budget: held
      {1.5, 1, 0.9f},   // one slow window: a step down at once
      {1.5, 3, 0.6f},
      {2.0, 5, 0.5f},   // never below half
      {0.5, 2, 0.5f},   // two calm windows: not yet
      {0.5, 1, 0.6f},   // the third: a step up
      {0.9, 1, 0.6f},   // near the budget: held, and the calm count starts again
      {0.5, 2, 0.6f},
      {0.5, 1, 0.7f},
      {0.3, 30, 1.0f},  // never above the ceiling
  };
  ResolutionGovernor governor;
  for (const Step& s : steps) {
    Feed(governor, s.share, s.windows);
    EXPECT_NEAR(governor.scale(), s.scale, 1e-4) << s.share << " x " << s.windows;
  }
}

TEST(ResolutionGovernor, ALowerCeilingHoldsTheScaleAtOnceAndCapsTheWayBack) {
  ResolutionGovernor governor;
  governor.Update(kBudget, kBudget, 0.7f);
  EXPECT_NEAR(governor.scale(), 0.7f, 1e-4);  // within the frame, not at the window's end
  Feed(governor, 0.2, 20, 0.7f);
  EXPECT_NEAR(governor.scale(), 0.7f, 1e-4);
  governor.Update(kBudget, kBudget, 0.1f);  // out of range: the minimum
  EXPECT_NEAR(governor.scale(), ResolutionGovernor::kMinimum, 1e-4);
}

}  // namespace
}  // namespace fs
