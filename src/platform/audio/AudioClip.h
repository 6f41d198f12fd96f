#pragma once
// A sound: mono float samples at 44.1 kHz under a name.
//
// A clip is an immutable value handle; copies share the samples, so fields of many components
// can hold the same clip for free. The default clip is empty and tests false.
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fs {

class AudioClip {
 public:
  /// Samples per second of every clip and of the mix.
  static constexpr int kSampleRate = 44100;

  AudioClip() = default;
  /// `samples` are in [-1, 1] at `kSampleRate`.
  AudioClip(std::string name, std::vector<float> samples);

  explicit operator bool() const { return data_ != nullptr; }
  /// Empty for the empty clip.
  const std::string& name() const;
  /// Duration in seconds.
  float length() const;
  size_t sampleCount() const { return data_ ? data_->samples.size() : 0; }
  std::span<const float> samples() const;

  friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

 private:
  struct Data {
    std::string name;
    std::vector<float> samples;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace fs
