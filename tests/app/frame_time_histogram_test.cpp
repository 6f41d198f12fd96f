/*
 * Compares the histogram's percentiles with exact ones computed from the sorted samples. The same
 * samples go to both sides, and the allowed difference grows with the value. The samples range
 * from a single frame to 200000 random ones, and include times outside the bucketed range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "app/FrameTimeHistogram.h"

namespace fs::test {
namespace {

// Takes a copy because it sorts. For five values and p = 50 the rank is ceil(2.5) = 3, the third
// smallest; p = 0 gives rank 0, raised to 1. The list must not be empty, or the clamp bounds would
// cross.
double NearestRank(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

TEST(FrameTimeHistogramTest, PercentilesStayWithinABucketOfTheExactOnes) {
  struct Row {
    const char* name;
    std::vector<double> ms;
  };
  // The fixed seed gives the same generator sequence on each run.
  std::mt19937 random(7);
  std::lognormal_distribution<double> frame(std::log(0.1), 0.8);  // around 0.1 ms, a long tail
  std::vector<double> many(200000);
  for (double& v : many) v = frame(random);
  const Row rows[] = {
      {"one frame", {0.25}},
      {"a few", {3.0, 0.5, 47.872, 0.067, 0.231}},
      {"lognormal", many},
      {"beyond the range at both ends", {0.0, 0.0, 1e-7, 0.2, 0.3, 2e5}},
  };
  for (const Row& r : rows) {
    FrameTimeHistogram h;
    for (double v : r.ms) h.Add(v);
    EXPECT_EQ(h.count(), static_cast<int64_t>(r.ms.size())) << r.name;
    EXPECT_EQ(h.Max(), *std::max_element(r.ms.begin(), r.ms.end())) << r.name;
    for (double p : {0.0, 1.0, 50.0, 90.0, 99.0, 99.9, 100.0}) {
      const double exact = NearestRank(r.ms, p);
      // Below the range (under 2^-10 ms) there is one bucket, read as the shortest time.
      const double tolerance = exact < 1.0 / 1024 ? 1.0 / 1024 : exact / 2048;
      // For an exact 47.872 ms the allowed error is 47.872 / 2048, about 0.023 ms.
      EXPECT_NEAR(h.Percentile(p), exact, tolerance) << r.name << " p" << p;
    }
  }
}

TEST(FrameTimeHistogramTest, NoFramesReadAsZero) {
  const FrameTimeHistogram h;
  EXPECT_EQ(h.Percentile(50), 0);
  EXPECT_EQ(h.Max(), 0);
}

}  // namespace
}  // namespace fs::test
