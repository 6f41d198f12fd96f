#pragma once
// Background music and the sound effects of menus and missions, gated by the two switches
// of the preference store: music ("musicPref") and sound effects ("soundPref"), 1 for on.
// It also drives the on/off buttons of both switches. One per scene; the switches persist,
// so every scene starts with the stored state.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AudioSource;

class AudioManager : public Behaviour {
 public:
  /// The current audio manager (taken when it starts).
  static inline Ref<AudioManager> instance;

  /// Score count-up tick, coin collected, free-mode death, player death, objective pickup.
  Ref<AudioSource> counter_AudioSource;
  Ref<AudioSource> coinPickUp;
  Ref<AudioSource> civillianSoldierDie;
  Ref<AudioSource> playerDead_AudioSource;
  Ref<AudioSource> pickUp_AudioSource;
  /// The main source: music and one-shot effects; taken from this object at start.
  Ref<AudioSource> audioSource;

  AudioClip bgSound;
  AudioClip buttonSound;
  AudioClip levelCompleteSound;
  AudioClip LevelFailSound;
  AudioClip headShotSound;
  AudioClip playRocketFireSoun;
  /// Zombie sounds and ambient sounds.
  std::vector<AudioClip> monsterSounds;
  std::vector<AudioClip> randomSounds;
  /// Play an ambient sound 1 s after start and then every 12 s.
  bool playRandomSound = false;

  /// Switch buttons: the one shown tells the current state.
  Ref<SceneObject> soundOnButton;
  Ref<SceneObject> soundOffButton;
  Ref<SceneObject> musicOnButton;
  Ref<SceneObject> musicOffButton;

  void Start() override;

  /// Music on: `bgSound` on the main source, playing.
  void PlayBgSound();
  void ResumeBgMusic();
  void StopBgMusic();
  /// The score tick follows the music switch, not the sound-effects one.
  void PlayCounterSound();
  // Sound effects, heard while sound is on.
  void PlayOneShotSound(const AudioClip& ac);
  void PlayButtonSound();
  void PlayMonsterSounds();
  void PlayRocketFireSounds();
  void PlayHeadShotSounds();
  void Play_PlayerDeadSound();
  void Play_PickUpAudioSource();
  void Play_CoinPickUpAudioSource();
  void Play_CivillianSoldierDie_AudioSource();
  /// One ambient sound, whatever the switches say.
  void playRandomSounds();

  /// Sound on.
  void SoundOfPress();
  /// Sound off.
  void SoundOnPress();
  /// Music on, heard at once.
  void MusicOfPress();
  /// Music off, silent at once.
  void MusicOnPress();

  static bool SoundOn();
  static bool MusicOn();

 private:
  void ShowSwitch(const Ref<SceneObject>& on, const Ref<SceneObject>& off, bool isOn);
  /// Main source present and sound on.
  bool EffectsAudible() const;
};

}  // namespace fs
