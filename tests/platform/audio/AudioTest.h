#pragma once
// A runtime with the recording audio device, and clips whose mix level is easy to predict.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "support/RuntimeTest.h"

namespace fs::test {

class AudioTest : public RuntimeTest {
 protected:
  AudioTest()
      : audio_(runtime().AddSystem(
            std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>()))) {}

  AudioSystem& audio() { return audio_; }
  NullAudioDevice& device() { return *audio_.recorder(); }

  /// A clip holding one level throughout: mixed, each ear reads level × its gain.
  static AudioClip Level(float level, float seconds, std::string name = "level") {
    return AudioClip(std::move(name), std::vector<float>(SamplesOf(seconds), level));
  }
  static size_t SamplesOf(float seconds) {
    return static_cast<size_t>(seconds * AudioClip::kSampleRate);
  }

  /// A source on a new object at `position`, not playing on its own.
  AudioSource& MakeSource(const AudioClip& clip, glm::vec3 position = {0, 0, 0}) {
    SceneObject& object = CreateObject("speaker");
    object.transform().SetPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    source.playOnAwake = false;
    return source;
  }

  /// The peak mixed over `frames` frames, once two frames have let earlier changes glide in
  /// (and the voices of objects destroyed at the end of the first one fade out).
  float PeakOver(int frames) {
    StepFrames(2);
    device().ClearPeak();
    StepFrames(frames);
    return device().peak();
  }

 private:
  AudioSystem& audio_;
};

}  // namespace fs::test
