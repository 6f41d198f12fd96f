#include "app/Report.h"

#include <cmath>

#include "platform/runtime/Runtime.h"

namespace fs {
namespace {
double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

nlohmann::json BuildReport(const RunStats& stats, Runtime& runtime) {
  nlohmann::json r;
  r["frames"] = stats.frames;
  r["seconds"] = Round3(stats.seconds);
  r["scenes"] = runtime.scenes().history();
  r["active_scene"] = runtime.scenes().GetActiveScene().name();
  r["frame_ms"] = {{"p50", Round3(stats.FramePercentile(50))},
                   {"p99", Round3(stats.FramePercentile(99))},
                   {"max", Round3(stats.FrameMax())}};
  r["peak_rss_mb"] = std::lround(PeakResidentMegabytes());
  return r;
}

}  // namespace fs
