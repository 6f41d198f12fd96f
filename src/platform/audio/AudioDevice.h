#pragma once
// Where the mix goes: a sound card, or the recording null device of headless runs and tests.
//
// Each frame the audio system asks the device how many stereo frames it wants, mixes that
// many and hands them over. The device also hears of every clip a source starts, which the
// recording device keeps for tests.
#include <memory>
#include <span>
#include <string>

#include "platform/object/Ref.h"

namespace fs {

class AudioSource;

/// One clip started by a source.
struct PlayRecord {
  std::string clip;  // the clip's name
  Ref<AudioSource> source;
  float volume = 1;  // the source's volume times the one-shot's scale, 0..1
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;  // started by PlayOneShot rather than Play
  bool mute = false;
  float spatialBlend = 0;   // 0 = 2D, 1 = 3D
  double time = 0;          // scaled game time, seconds
  double unscaledTime = 0;  // real time since start-up, seconds
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Stereo frames (at 44.1 kHz) to mix in this frame, which took `realDeltaSeconds`.
  virtual int FramesWanted(double realDeltaSeconds) = 0;
  /// Takes the frames mixed, interleaved left and right.
  virtual void Submit(std::span<const float> interleaved) = 0;
  /// A source started a clip.
  virtual void Started(const PlayRecord& /*record*/) {}
};

/// The recording null device when `headless`; otherwise the default sound card, or the null
/// device, with one trace line, when there is none.
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

}  // namespace fs
