#pragma once
// The automatic resolution: the share of the window the 3D view is drawn at, lowered while
// frames run long and raised again while they run short, so a busy fight on a slow device
// keeps its frame rate at the price of a softer picture. Frames are judged in windows of
// `kWindow` frames by their mean drawing time against the frame's budget: over `kSlow` of it
// the scale drops a step at once; under `kFast` of it for `kCalmWindows` windows in a row it
// comes back a step. Never under `kMinimum`, never over the ceiling the player set.
namespace fs {

class ResolutionGovernor {
 public:
  static constexpr float kMinimum = 0.5f;
  static constexpr float kStep = 0.1f;
  static constexpr int kWindow = 30;
  static constexpr double kSlow = 1.1;
  static constexpr double kFast = 0.7;
  static constexpr int kCalmWindows = 3;

  /// Counts one frame that took `frameSeconds` to draw where it may take `budgetSeconds`;
  /// the scale is held to `ceiling` (0.5..1) at once.
  void Update(double frameSeconds, double budgetSeconds, float ceiling);
  /// The share of the window's width and height to draw the next frame at.
  float scale() const { return scale_; }

 private:
  float scale_ = 1;
  double sum_ = 0;
  int frames_ = 0;
  int calm_ = 0;
};

}  // namespace fs
