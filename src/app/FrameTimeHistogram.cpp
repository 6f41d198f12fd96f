/*
 * Counts frame times in buckets whose width grows with the time, then reads percentiles by adding
 * up the counts from the lowest bucket. Add and Percentile share the bucket numbering, so BucketOf
 * and MiddleOf must stay inverse to each other.
 */
#include "app/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace fs {

FrameTimeHistogram::FrameTimeHistogram() : counts_(size_t(kOctaves) * kSubBuckets + 2, 0) {}

size_t FrameTimeHistogram::BucketOf(double ms) {
  const double lowest = std::ldexp(1.0, kLowestExponent);
  if (!(ms >= lowest)) return 0;  // below the range, and anything that is not a number
  int exponent = 0;
  const double fraction = std::frexp(ms, &exponent);  // ms = fraction * 2^exponent, fraction in [0.5, 1)
  const int octave = exponent - 1 - kLowestExponent;
  if (octave >= kOctaves) return size_t(kOctaves) * kSubBuckets + 1;
  // For 20 ms, frexp gives 0.625 * 2^5, so the octave is 5 - 1 + 10 = 14, sub is 0.25 * 1024 = 256
  // and the index is 14593. MiddleOf turns that back into about 20.008 ms.
  const int sub = std::min(kSubBuckets - 1, static_cast<int>((2 * fraction - 1) * kSubBuckets));
  return 1 + size_t(octave) * kSubBuckets + size_t(sub);
}

double FrameTimeHistogram::MiddleOf(size_t index) const {
  if (index == 0) return min_;
  if (index == counts_.size() - 1) return max_;
  const int octave = static_cast<int>((index - 1) / kSubBuckets);
  const int sub = static_cast<int>((index - 1) % kSubBuckets);
  const double base = std::ldexp(1.0, kLowestExponent + octave);
  return base * (1 + (sub + 0.5) / kSubBuckets);
}

void FrameTimeHistogram::Add(double ms) {
  ++counts_[BucketOf(ms)];
  min_ = count_ ? std::min(min_, ms) : ms;
  max_ = count_ ? std::max(max_, ms) : ms;
  ++count_;
}

double FrameTimeHistogram::Percentile(double p) const {
  if (count_ == 0) return 0;
  const auto rank = static_cast<int64_t>(std::ceil(p / 100.0 * static_cast<double>(count_)));
  // A p of 0 gives rank 0, which is raised to 1, the smallest time.
  const uint64_t wanted = static_cast<uint64_t>(std::clamp<int64_t>(rank, 1, count_));
  uint64_t seen = 0;
  for (size_t i = 0; i < counts_.size(); ++i) {
    seen += counts_[i];
    if (seen >= wanted) return std::clamp(MiddleOf(i), min_, max_);
  }
  return max_;
}

}  // namespace fs
