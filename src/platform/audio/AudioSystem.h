#pragma once
// The audio facility: each frame it brings every playing source's gains and pitch up to date
// from the transforms of the source and the listener, mixes as many frames as the device
// wants and hands them to the device.
//
// Spatial model of a source with blend b (0 = 2D, 1 = 3D), volume v, at distance d from the
// listener: roll-off r = 1 up to minDistance, falling linearly to 0 at maxDistance; pan p =
// dot(direction to the source, listener's right) in [-1, 1], the far ear losing up to
// `kPanDepth` of its level; each ear hears v × lerp(1, r × ear, b).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/event/Event.h"
#include "platform/runtime/System.h"

namespace fs {

class AudioListener;
class AudioSource;
class NullAudioDevice;

class AudioSystem final : public System {
 public:
  /// How much of its level the ear turned away from a 3D source loses, 0..1.
  static constexpr float kPanDepth = 0.7f;

  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  ~AudioSystem() override;

  /// The audio facility of the current runtime, or nullptr when it has none.
  static AudioSystem* Find();

  AudioDevice& device() { return *device_; }
  /// The recording device, or nullptr when the mix goes to a sound card.
  NullAudioDevice* recorder() { return recorder_; }
  const Mixer& mixer() const { return mixer_; }
  /// A stream mixed with the sources from the next frame on (see `Mixer::AddStream`).
  void AddStream(MixerStream* stream) { mixer_.AddStream(stream); }
  void RemoveStream(const MixerStream* stream) { mixer_.RemoveStream(stream); }
  /// The volume of one of the mixer's buses (the player's music and effects volumes).
  void SetBusVolume(MixBus bus, float volume) { mixer_.SetBusVolume(bus, volume); }

  /// Told of every clip a source starts, as the device is (the captions listen here).
  Event<const PlayRecord&> onStarted;

  /// Mixes this frame's sound (after the frame's game code and animation).
  void Render() override;

 private:
  friend class AudioSource;
  friend class AudioListener;

  struct Ears {
    glm::vec3 position{0};
    glm::vec3 right{1, 0, 0};
  };

  /// Starts a voice for `source` and tells the device; an empty id when nothing started.
  VoiceId StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale, bool loop,
                     bool oneShot);
  VoiceParams ParamsFor(const AudioSource& source, float volumeScale, bool loop, MixBus bus,
                        const Ears& ears) const;
  Ears CurrentEars() const;
  void UpdateSources(const Ears& ears);

  std::unique_ptr<AudioDevice> device_;
  NullAudioDevice* recorder_ = nullptr;
  Mixer mixer_;
  bool paused_ = false;
  std::vector<Ref<AudioSource>> sounding_;  // sources with at least one voice
  std::vector<Ref<AudioListener>> listeners_;
  std::vector<float> buffer_;
};

}  // namespace fs
