#pragma once
// Game time. The runtime advances it once per frame; game code reads it through `Time`.
//
// Scaled time advances by the real frame delta (capped at 1/3 s, so a stall does not fling
// objects) times the time scale; unscaled time by the capped delta alone. Fixed steps are
// 0.02 s of scaled time each; while a fixed step runs, `DeltaTime()` returns 0.02.
#include <cstdint>

namespace fs {

struct TimeState {
  static constexpr double kFixedDelta = 0.02;  // seconds of scaled time per fixed step
  static constexpr double kMaxDelta = 1.0 / 3.0;

  float timeScale = 1.0f;
  double scaledTime = 0;           // seconds
  double unscaledTime = 0;         // seconds
  double fixedTime = 0;            // scaled seconds covered by fixed steps
  double realtimeSinceStartup = 0; // seconds, uncapped
  double sceneLoadTime = 0;        // scaledTime when the active scene was swapped in
  float deltaTime = 0;             // scaled seconds of this frame
  float unscaledDeltaTime = 0;     // real seconds of this frame, capped
  float smoothDeltaTime = 0;       // deltaTime smoothed over recent frames
  int64_t frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;  // -1: as fast as vertical sync allows
  int vSyncCount = 1;        // 0: off, 1: every vertical blank

  /// Advances by one frame of `realDelta` real seconds; returns the number of fixed steps owed.
  int Advance(double realDelta);

 private:
  double fixedAccumulator_ = 0;
};

/// Read-only view of the current runtime's time, plus the settings game code may change.
class Time {
 public:
  static float TimeScale();
  /// Negative values are taken as 0.
  static void SetTimeScale(float scale);
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float SmoothDeltaTime();
  static float FixedDeltaTime() { return static_cast<float>(TimeState::kFixedDelta); }
  static double time();
  static double UnscaledTime();
  static double RealtimeSinceStartup();
  static double TimeSinceLevelLoad();
  static int64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static int VSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace fs
