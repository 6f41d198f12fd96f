/*
 * Plays its sounds through one audio source fetched in Awake: effects as one-shots, music and the
 * closing stings as the source's main clip. Without a source, the play and pause calls do nothing.
 */
#include "core/_SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/object/SceneObject.h"
#include "platform/random/Random.h"

namespace fs {

void _SoundManager::Awake() {
  Instance = this;
  _audioSource = GetComponent<AudioSource>();
  // The main clip is the mission's music and its closing stings; the one-shots are effects.
  if (_audioSource) _audioSource->bus = MixBus::Music;
}

void _SoundManager::PlayOnce(const AudioClip& clip) {
  if (_audioSource) _audioSource->PlayOneShot(clip);
}

// The source is stopped before it gets the new clip, so an end sting replaces the gameplay music
// rather than mixing with it.
void _SoundManager::PlayAlone(const AudioClip& clip) {
  if (!_audioSource) return;
  _audioSource->Stop();
  _audioSource->clip = clip;
  _audioSource->Play();
}

void _SoundManager::Play_ButtonClick_Sound() { PlayOnce(_buttonClickSound); }
void _SoundManager::Objective_Achieved() { PlayOnce(_objectiveAchieved); }
void _SoundManager::Play_MaxedOutClip() { PlayOnce(_maxedOutClip); }
void _SoundManager::Play_LevelComplete_Sound() { PlayAlone(_levelCompleteSound); }
void _SoundManager::Play_LevelFailed_Sound() { PlayAlone(_levelFailSound); }

void _SoundManager::Play_Gameplay_Sound() {
  if (!_audioSource || _gameplaySounds.empty()) return;
  // The upper bound of Range is exclusive, so with three clips the index is 0, 1 or 2.
  _audioSource->clip = _gameplaySounds[static_cast<size_t>(Random::Range(0, static_cast<int>(_gameplaySounds.size())))];
  _audioSource->Play();
}

void _SoundManager::Pause_Resume_GameplaySounds(bool isPaused) {
  if (!_audioSource) return;
  if (isPaused) {
    _audioSource->Pause();
  } else {
    _audioSource->Play();
  }
}

}  // namespace fs
