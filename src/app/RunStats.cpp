#include "app/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace fs {

double RunStats::FramePercentile(double p) const {
  if (frameMs.empty()) return 0;
  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  const size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double RunStats::FrameMax() const {
  return frameMs.empty() ? 0 : *std::max_element(frameMs.begin(), frameMs.end());
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

}  // namespace fs
