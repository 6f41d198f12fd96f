#include "platform/render/ResolutionGovernor.h"

#include <algorithm>

namespace fs {

void ResolutionGovernor::Update(double frameSeconds, double budgetSeconds, float ceiling) {
  ceiling = std::clamp(ceiling, kMinimum, 1.0f);
  scale_ = std::min(scale_, ceiling);
  sum_ += frameSeconds;
  if (++frames_ < kWindow) return;
  const double mean = sum_ / frames_;
  sum_ = 0;
  frames_ = 0;
  if (mean > budgetSeconds * kSlow) {
    scale_ = std::max(kMinimum, scale_ - kStep);
    calm_ = 0;
  } else if (mean < budgetSeconds * kFast) {
    // Several calm windows before a step up, so a scale that only just keeps the frame rate
    // is not raised into the slow frames it left.
    if (++calm_ >= kCalmWindows) {
      scale_ = std::min(ceiling, scale_ + kStep);
      calm_ = 0;
    }
  } else {
    calm_ = 0;
  }
}

}  // namespace fs
