#pragma once
// What the windowed device tests share: a mission in a real 1280x720 window and a hand on its
// devices (events pushed into SDL's own queue, the pad a virtual SDL game controller). Needs a
// display (Xvfb will do); without one the cases are skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/CommandLine.h"
#include "hud/BackgroundPause.h"
#include "mission/MissionTest.h"
#include "platform/input/SdlDeviceFeed.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"

namespace fs::test {

inline bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

inline AppOptions WindowedRunOptions() {
  AppOptions options;
  options.headless = !HasDisplay();
  options.width = 1280;
  options.height = 720;
  return options;
}

class WindowedMissionTest : public MissionTest {
 protected:
  WindowedMissionTest() : MissionTest(WindowedRunOptions()) {}

  // One display connection for all cases: an X server resets when its last client leaves.
  static void SetUpTestSuite() {
    if (HasDisplay()) SDL_InitSubSystem(SDL_INIT_VIDEO);
  }

  /// Skips without a display; a subclass that adds to it returns when `IsSkipped()`.
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    Renderer* renderer = runtime().GetSystem<Renderer>();
    ASSERT_NE(renderer, nullptr);
    feed_ = std::make_unique<SdlDeviceFeed>(renderer->window());
    // Test windows opened side by side on one display take the focus from each other.
    Prefs::SetInt(BackgroundPause::kPrefKey, 0);
  }

  std::unique_ptr<SdlDeviceFeed> feed_;
};

}  // namespace fs::test
