#pragma once
// The device of headless runs and tests: mixes in step with the frames' real time (1/60 s of
// frames per 1/60 s frame on the fixed clock, so a run is repeatable), throws the sound away
// after measuring its peak, and records every clip started.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace fs {

class NullAudioDevice final : public AudioDevice {
 public:
  /// Records kept; older ones are dropped so a long headless run stays small.
  static constexpr size_t kMaxRecords = 4096;

  int FramesWanted(double realDeltaSeconds) override;
  void Submit(std::span<const float> interleaved) override;
  void Started(const PlayRecord& record) override;

  /// Clips started, oldest first.
  const std::deque<PlayRecord>& plays() const { return plays_; }
  /// The records of one clip name, oldest first.
  std::vector<PlayRecord> PlaysOf(std::string_view clip) const;
  void ClearPlays() { plays_.clear(); }

  /// Largest absolute sample mixed since the last `ClearPeak`, 0..1: of both channels, of the
  /// left one and of the right one.
  float peak() const { return std::max(peakLeft_, peakRight_); }
  float peakLeft() const { return peakLeft_; }
  float peakRight() const { return peakRight_; }
  void ClearPeak() { peakLeft_ = peakRight_ = 0; }
  /// Stereo frames mixed since the device was made.
  int64_t framesMixed() const { return framesMixed_; }

 private:
  double owed_ = 0;  // frames of real time not mixed yet (a fraction of one)
  float peakLeft_ = 0;
  float peakRight_ = 0;
  int64_t framesMixed_ = 0;
  std::deque<PlayRecord> plays_;
};

}  // namespace fs
