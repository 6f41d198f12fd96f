/*
 * Converts elapsed seconds to a frame count and reduces submitted audio to channel peaks and a
 * frame total.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace fs {

int NullAudioDevice::FramesWanted(double realDeltaSeconds) {
  owed_ += std::max(0.0, realDeltaSeconds) * AudioClip::kSampleRate;
  // The tolerance keeps 1/60 s worth exactly 735 frames despite rounding in the delta.
  const double whole = std::floor(owed_ + 1e-6);
  // The tolerance can round up past what is owed: 734.9999999 yields 735, and the tiny negative
  // remainder is clamped to 0. A real fraction carries into the next call.
  owed_ = std::max(0.0, owed_ - whole);
  return static_cast<int>(whole);
}

void NullAudioDevice::Submit(std::span<const float> interleaved) {
  // A trailing unpaired sample is skipped, matching the halved count below.
  for (size_t i = 0; i + 1 < interleaved.size(); i += 2) {
    peakLeft_ = std::max(peakLeft_, std::fabs(interleaved[i]));
    peakRight_ = std::max(peakRight_, std::fabs(interleaved[i + 1]));
  }
  framesMixed_ += static_cast<int64_t>(interleaved.size() / 2);
}

void NullAudioDevice::Started(const PlayRecord& record) {
  if (plays_.size() >= kMaxRecords) plays_.pop_front();
  plays_.push_back(record);
}

std::vector<PlayRecord> NullAudioDevice::PlaysOf(std::string_view clip) const {
  std::vector<PlayRecord> out;
  std::copy_if(plays_.begin(), plays_.end(), std::back_inserter(out),
               [clip](const PlayRecord& r) { return r.clip == clip; });
  return out;
}

}  // namespace fs
