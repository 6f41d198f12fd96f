/*
 * Wraps shared, constant sample data so that the empty clip answers every query too, with an empty
 * name, no samples and length 0.
 */
#include "platform/audio/AudioClip.h"

namespace fs {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : data_(std::make_shared<const Data>(Data{std::move(name), std::move(samples)})) {}

const std::string& AudioClip::name() const {
  static const std::string empty;
  return data_ ? data_->name : empty;
}

float AudioClip::length() const {
  // 66150 samples last 1.5 s.
  return static_cast<float>(sampleCount()) / static_cast<float>(kSampleRate);
}

std::span<const float> AudioClip::samples() const {
  return data_ ? std::span<const float>(data_->samples) : std::span<const float>();
}

}  // namespace fs
