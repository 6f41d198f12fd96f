#pragma once
// A sound emitter on a scene object: plays its clip (and any number of one-shots on top)
// through the audio system, heard from the object's position when it is 3D.
//
// The fields are read every frame, so changing volume, pitch, loop, mute or the 3D settings
// of a playing source is heard at once; a new `clip` is taken by the next `Play`. Disabling
// the source, deactivating its object or destroying it stops everything it plays; enabling
// it again plays `clip` when `playOnAwake` is set. Without an audio system in the runtime the
// source stays silent and never reports playing.
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/object/Behaviour.h"

namespace fs {

class AudioSource final : public Behaviour {
 public:
  ~AudioSource() override;

  AudioClip clip;
  float volume = 1;                  // 0..1
  float pitch = 1;                   // playback rate, 0 to 3; 2 is an octave up and twice as fast
  bool loop = false;                 // the main clip wraps to its start instead of ending
  bool playOnAwake = true;           // play `clip` when the source becomes enabled and active
  bool mute = false;                 // silent, but time still runs
  float spatialBlend = 0;            // 0 = 2D (both ears, no distance), 1 = 3D (panned, rolled off)
  float minDistance = 1;             // metres: full volume up to here ...
  float maxDistance = 500;           // ... falling linearly to silence here
  bool ignoreListenerPause = false;  // keeps playing while `AudioListener::pause` is set
  MixBus bus = MixBus::Effects;      // the main clip's bus; one-shots play on the effects bus

  /// Plays `clip` from its start, replacing what the main clip was playing; a paused source
  /// resumes where it was instead. Refused (log line) on a disabled or inactive source.
  void Play();
  /// Stops the main clip and every one-shot.
  void Stop();
  /// Holds the main clip and the one-shots where they are; `time` stays. One-shots started
  /// while paused wait for the resume too. Does nothing to a source that plays nothing.
  void Pause();
  void UnPause();
  /// Plays `clip` once on top of whatever plays, at `volume` × `volumeScale`.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

  /// The main clip is playing (not paused, not ended).
  bool isPlaying() const;
  /// Seconds into the main clip, held while paused; 0 once it has stopped or ended.
  float time() const;

  /// Plays `clip` once at a world position (3D, metres) on a temporary object that goes away
  /// when the clip ends.
  static void PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume = 1);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  bool CanPlay() const;

  VoiceId main_;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
  bool destroyWhenDone_ = false;
};

}  // namespace fs
