#pragma once
// The software mixer: voices, each a clip playing from a position, summed into interleaved
// stereo float frames at 44.1 kHz.
//
// A voice steps through its clip at its pitch, reading between samples by linear
// interpolation (a looping voice interpolates across the seam into its first sample), and is
// weighted by a left and a right gain. Gains and the master volume glide to a new value over
// one mixed block, so parameters set once a frame do not click; a stopped voice fades out over
// `kFadeFrames` for the same reason. The sum is soft-clipped: unchanged up to 0.8, then bent
// smoothly toward ±1, so a pile of gun shots saturates instead of wrapping.
//
// Every voice plays on a bus, effects or music, and the streams on the music bus; a bus's
// volume scales what plays on it, gliding like the gains, before the master volume.
//
// The mixer is plain single-threaded state; whoever owns it decides which thread mixes.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerStream.h"

namespace fs {

/// Names one started voice. It goes stale when the voice stops or runs off its end.
struct VoiceId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no voice
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(VoiceId, VoiceId) = default;
};

/// What a voice is, for the player's volumes.
enum class MixBus : uint8_t { Effects, Music };
inline constexpr int kMixBusCount = 2;

struct VoiceParams {
  float gainLeft = 1;   // linear, 0 = silent
  float gainRight = 1;  // linear, 0 = silent
  float pitch = 1;      // playback rate, 0 (frozen) to 3; 2 is an octave up
  bool loop = false;
  bool paused = false;  // a paused voice keeps its position and is not heard
  MixBus bus = MixBus::Effects;
};

class Mixer {
 public:
  static constexpr int kChannels = 2;
  static constexpr int kMaxVoices = 128;
  /// Length of the fade-out of a stopped voice, in frames (about 3 ms).
  static constexpr int kFadeFrames = 128;

  /// Starts `clip` from its beginning. Returns an empty id for an empty clip or when all
  /// `kMaxVoices` are busy.
  VoiceId Start(const AudioClip& clip, const VoiceParams& params);
  /// New parameters for a live voice; stale ids are ignored.
  void Set(VoiceId id, const VoiceParams& params);
  void Stop(VoiceId id);
  /// True from `Start` until the voice is stopped or a non-looping voice ends. Paused voices
  /// are active.
  bool IsActive(VoiceId id) const;
  /// Seconds into the voice's clip; 0 for an inactive voice.
  double Position(VoiceId id) const;
  /// Voices that are sounding, paused or fading out.
  int voiceCount() const;

  /// Linear master gain, at least 0.
  void SetMasterVolume(float volume);
  float masterVolume() const { return masterTarget_; }
  /// Linear gain of one bus, at least 0.
  void SetBusVolume(MixBus bus, float volume);
  float busVolume(MixBus bus) const { return busTarget_[static_cast<size_t>(bus)]; }

  /// Adds a stream heard from the next mix on, on the music bus, before the master volume and
  /// the soft clip. It
  /// must stay alive while added; adding one twice adds nothing.
  void AddStream(MixerStream* stream);
  void RemoveStream(const MixerStream* stream);

  /// Overwrites `out` (interleaved left, right) with the next `out.size() / 2` frames.
  void Mix(std::span<float> out);

 private:
  struct Voice {
    AudioClip clip;
    double position = 0;  // in samples of the clip
    VoiceParams params;
    float gainLeft = 0;  // the gains heard now, gliding toward params
    float gainRight = 0;
    uint32_t generation = 0;
    bool inUse = false;
    int fadeLeft = 0;  // > 0: stopped, fading out over this many more frames
  };

  Voice* Live(VoiceId id);
  const Voice* Live(VoiceId id) const;
  /// Adds `count` frames of `voice` to `out`, the gains moving by the given steps each frame.
  /// Returns false when a non-looping voice ran off its end.
  static bool Render(Voice& voice, float* out, int count, float stepLeft, float stepRight);
  void Free(Voice& voice);

  std::vector<Voice> voices_;
  std::vector<MixerStream*> streams_;
  std::vector<float> streamSum_;  // the streams' frames of one mix, before the music bus
  std::array<float, kMixBusCount> bus_{1, 1};  // the bus gains heard now, gliding to the targets
  std::array<float, kMixBusCount> busTarget_{1, 1};
  float master_ = 1;
  float masterTarget_ = 1;
};

}  // namespace fs
