/*
 * Turns each frame's real delta into scaled, unscaled and uncapped clocks plus a count of fixed
 * steps, all held in the current runtime's one state. `Advance` leaves `fixedTime` and
 * `inFixedStep` alone, and while that flag is set the delta and time getters switch to the fixed
 * clock. A new time scale takes effect at the next `Advance`.
 */
#include "platform/time/Time.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace fs {

int TimeState::Advance(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  realtimeSinceStartup += realDelta;
  const double capped = std::min(realDelta, kMaxDelta);
  unscaledDeltaTime = static_cast<float>(capped);
  deltaTime = static_cast<float>(capped * timeScale);
  unscaledTime += capped;
  scaledTime += capped * timeScale;
  // Smoothed as an exponential average over about ten frames.
  smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.1f;
  ++frameCount;

  // The fraction of a step already accumulated survives a pause and counts once time resumes.
  if (timeScale <= 0) return 0;
  fixedAccumulator_ += capped * timeScale;
  // A small tolerance keeps 60 Hz frames from drifting a step late through rounding.
  int steps = 0;
  // A 0.5 s stall at scale 1 is capped to 0.333 s, giving 16 steps with about 0.013 s carried
  // over.
  while (fixedAccumulator_ + 1e-9 >= kFixedDelta) {
    fixedAccumulator_ -= kFixedDelta;
    ++steps;
  }
  return steps;
}

namespace {
TimeState& state() { return Runtime::Get().time(); }
}  // namespace

float Time::TimeScale() { return state().timeScale; }
void Time::SetTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
float Time::DeltaTime() {
  const TimeState& s = state();
  return s.inFixedStep ? static_cast<float>(TimeState::kFixedDelta) : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return state().smoothDeltaTime; }
double Time::time() {
  const TimeState& s = state();
  return s.inFixedStep ? s.fixedTime : s.scaledTime;
}
double Time::UnscaledTime() { return state().unscaledTime; }
double Time::RealtimeSinceStartup() { return state().realtimeSinceStartup; }
// Stays on the frame's scaled clock even inside a fixed step, unlike `time()`.
double Time::TimeSinceLevelLoad() { return state().scaledTime - state().sceneLoadTime; }
int64_t Time::FrameCount() { return state().frameCount; }
int Time::TargetFrameRate() { return state().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
int Time::VSyncCount() { return state().vSyncCount; }
void Time::SetVSyncCount(int count) { state().vSyncCount = std::clamp(count, 0, 4); }

}  // namespace fs
