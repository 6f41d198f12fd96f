#pragma once
// What the main loop measures for the report.
#include <cstdint>

#include "app/FrameTimeHistogram.h"

namespace fs {

struct RunStats {
  int64_t frames = 0;
  double seconds = 0;           // unscaled game time run
  FrameTimeHistogram frameMs;   // CPU time of each frame, in milliseconds

  /// Nearest-rank percentile (p in 0..100) of the frame times; 0 when there are none.
  double FramePercentile(double p) const { return frameMs.Percentile(p); }
  double FrameMax() const { return frameMs.Max(); }
};

/// Peak resident memory of this process, in MiB.
double PeakResidentMegabytes();

}  // namespace fs
