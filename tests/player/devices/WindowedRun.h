#pragma once
// What the windowed device tests share: a run in a real 1280x720 window when there is a display
// (Xvfb will do), headless otherwise, so the cases can skip themselves.
#include <cstdlib>

#include "app/CommandLine.h"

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

}  // namespace fs::test
