/*
 * Starts, holds and stops the voices of one source: a main voice that Play replaces, and any
 * number of one-shots that overlap it. The mixer owns the voices and this class keeps only their
 * ids, so each call looks up the audio system first and does nothing without one. A single
 * `paused_` flag covers the main voice and the one-shots alike.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {

AudioSource::~AudioSource() {
  // Voices outlive nothing: a source destroyed without being disabled first still goes quiet.
  if (AudioSystem* system = AudioSystem::Find()) {
    system->mixer_.Stop(main_);
    for (const OneShot& shot : oneShots_) system->mixer_.Stop(shot.voice);
  }
}

bool AudioSource::CanPlay() const {
  if (enabled() && gameObject().activeInHierarchy()) return true;
  Log::Tracef("AudioSource on {}: cannot play while disabled or inactive", name());
  return false;
}

void AudioSource::Play() {
  AudioSystem* system = AudioSystem::Find();
  if (!system || !CanPlay()) return;
  // A held main voice carries on from where it was instead of restarting. If only one-shots were
  // held, clearing the flag releases them and the clip then starts afresh.
  if (paused_) {
    paused_ = false;
    if (system->mixer_.IsActive(main_)) return;
  }
  system->mixer_.Stop(main_);
  main_ = system->StartVoice(*this, clip, 1, loop, false);
}

void AudioSource::Stop() {
  AudioSystem* system = AudioSystem::Find();
  if (!system) return;
  system->mixer_.Stop(main_);
  for (const OneShot& shot : oneShots_) system->mixer_.Stop(shot.voice);
  main_ = {};
  oneShots_.clear();
  // A flag left set would hold whatever this source plays next.
  paused_ = false;
}

void AudioSource::Pause() {
  // Only what sounds can be held; a pause of an idle source must not silence its next one-shot.
  const AudioSystem* system = AudioSystem::Find();
  if (system && (system->mixer_.IsActive(main_) || !oneShots_.empty())) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClip& oneShotClip, float volumeScale) {
  AudioSystem* system = AudioSystem::Find();
  if (!system || !oneShotClip || !CanPlay()) return;
  const VoiceId id =
      system->StartVoice(*this, oneShotClip, std::max(0.0f, volumeScale), false, true);
  // A negative scale counts as 0, while one above 1 is passed on as it is. The scale is kept with
  // the id, and a start that gave no voice is not recorded.
  if (id) oneShots_.push_back({id, std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const {
  const AudioSystem* system = AudioSystem::Find();
  return system && !paused_ && system->mixer_.IsActive(main_);
}

float AudioSource::time() const {
  const AudioSystem* system = AudioSystem::Find();
  return system ? static_cast<float>(system->mixer_.Position(main_)) : 0.0f;
}

void AudioSource::PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume) {
  if (!clip || !AudioSystem::Find()) return;
  SceneObject& object = CreateObject("One shot audio");
  object.transform().SetPosition(position);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = clip;
  source.volume = volume;
  source.spatialBlend = 1;
  source.playOnAwake = false;
  // The fields must be set before Play, which hands the source itself to StartVoice.
  source.destroyWhenDone_ = true;
  source.Play();
  // If no voice started, the helper object is removed here instead of waiting for a sound to end.
  if (!source.isPlaying()) Destroy(object);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip && !isPlaying()) Play();
}

// Disabling ends the one-shots and drops a pause as well, so enabling again does not resume; with
// `playOnAwake` the clip starts anew.
void AudioSource::OnDisable() { Stop(); }

}  // namespace fs
