#pragma once
// The ad-delay clock of the remote configuration: a UTC time stamp, and whether more than a
// given delay has passed since it. The source of the current time is injectable so that the
// delay can be checked without waiting for it.
#include <functional>

namespace fs {

class AdDelayClock {
 public:
  /// Seconds since the Unix epoch, UTC.
  using UtcNow = std::function<double()>;

  explicit AdDelayClock(UtcNow now = SystemUtcSeconds);

  /// Stamps the clock with the current time.
  void Restart();
  /// True when more than `delaySeconds` have passed since the stamp; the clock then restarts.
  bool IsDelayComplete(double delaySeconds);
  /// The stamp, in seconds since the epoch.
  double stamp() const { return stamp_; }

  /// The system's UTC time.
  static double SystemUtcSeconds();

 private:
  UtcNow now_;
  double stamp_;
};

}  // namespace fs
