#pragma once
// A plain sound player for the shop panels: no switches, one source of its own.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AudioSource;

class _SoundManager : public Behaviour {
 public:
  static inline Ref<_SoundManager> Instance;

  /// Its own source, taken at creation.
  Ref<AudioSource> _audioSource;
  AudioClip _levelCompleteSound;
  AudioClip _levelFailSound;
  AudioClip _buttonClickSound;
  AudioClip _objectiveAchieved;
  AudioClip _maxedOutClip;
  std::vector<AudioClip> _gameplaySounds;

  void Awake() override;

  void Play_ButtonClick_Sound();
  void Objective_Achieved();
  /// Heard when the armour or grenade stock is at its maximum.
  void Play_MaxedOutClip();
  /// Stop whatever plays, then the level's end sound.
  void Play_LevelComplete_Sound();
  void Play_LevelFailed_Sound();
  /// One of `_gameplaySounds`, chosen uniformly.
  void Play_Gameplay_Sound();
  void Pause_Resume_GameplaySounds(bool isPaused);

 private:
  void PlayOnce(const AudioClip& clip);
  void PlayAlone(const AudioClip& clip);
};

}  // namespace fs
