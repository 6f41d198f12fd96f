#pragma once
// Frame times of a run of any length in a fixed amount of memory: a log-linear histogram of
// 1,024 buckets per power of two from 2^-10 ms (about 1 µs) to 2^14 ms (about 16 s), plus one
// bucket below and one above that range. A percentile is the middle of the bucket that holds
// its rank, so it lies within 1/2048 of the true frame time; the smallest and largest times
// are kept exactly.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fs {

class FrameTimeHistogram {
 public:
  FrameTimeHistogram();

  /// Counts one frame of `ms` milliseconds.
  void Add(double ms);
  /// Nearest-rank percentile (p in 0..100) of the times counted, in milliseconds; 0 when none.
  double Percentile(double p) const;
  /// The longest time counted, in milliseconds; 0 when none.
  double Max() const { return count_ ? max_ : 0; }
  int64_t count() const { return count_; }

 private:
  static constexpr int kSubBuckets = 1024;  // per power of two
  static constexpr int kLowestExponent = -10;
  static constexpr int kOctaves = 24;

  static size_t BucketOf(double ms);
  /// The middle of bucket `index`, in milliseconds.
  double MiddleOf(size_t index) const;

  std::vector<uint64_t> counts_;  // [0]: below the range; [last]: above it
  int64_t count_ = 0;
  double min_ = 0;
  double max_ = 0;
};

}  // namespace fs
