/*
 * Plays the game's music and effects according to two stored switches, one for sound and one for
 * music. Start fills in the switches on a first run, finds the main audio source and starts the
 * music; the play methods then read the switches afresh at each call, so a change applies to the
 * next sound. The main source carries both the music clip and the one-shots, while some sounds
 * have a source of their own.
 */
#include "core/AudioManager.h"

#include "core/Constants.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"

namespace fs {
namespace {

// A source that was not assigned is passed over silently.
void PlaySource(const Ref<AudioSource>& source) {
  if (source) source->Play();
}

const AudioClip* Pick(const std::vector<AudioClip>& clips) {
  if (clips.empty()) return nullptr;
  // Points into the caller's list, so it holds only while that list is unchanged.
  return &clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

bool AudioManager::SoundOn() { return Prefs::GetInt(Constants::soundPref) == 1; }
bool AudioManager::MusicOn() { return Prefs::GetInt(Constants::musicPref) == 1; }
bool AudioManager::EffectsAudible() const { return audioSource && SoundOn(); }

void AudioManager::Start() {
  // 1. First run: both switches on.
  if (!Prefs::HasKey(Constants::soundPref)) {
    // The sound key alone marks a first run: once it is stored, neither switch is set here again.
    Prefs::SetInt(Constants::soundPref, 1);
    Prefs::SetInt(Constants::musicPref, 1);
  }
  // 2. The current manager.
  instance = this;
  // 3. The main source, and the music.
  if (auto* own = GetComponent<AudioSource>()) {
    audioSource = own;
    own->bus = MixBus::Music;  // the main clip is the music; the one-shots are effects
    // Comes after `audioSource` is set, since PlayBgSound returns at once without it.
    if (MusicOn()) PlayBgSound();
  }
  // 4. The switch buttons tell the stored state.
  if (soundOnButton && soundOffButton) ShowSwitch(soundOnButton, soundOffButton, SoundOn());
  if (musicOnButton && musicOffButton) ShowSwitch(musicOnButton, musicOffButton, MusicOn());
  // 5. Ambient sounds for the life of this manager.
  if (playRandomSound && audioSource && MusicOn()) {
    InvokeRepeating("playRandomSounds", 1, 12, [this] { playRandomSounds(); });
  }
}

// Exactly one of the pair is shown. The press handlers call this without checking the buttons, so
// each is tested here.
void AudioManager::ShowSwitch(const Ref<SceneObject>& on, const Ref<SceneObject>& off, bool isOn) {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

void AudioManager::PlayBgSound() {
  if (!audioSource || !MusicOn()) return;
  audioSource->clip = bgSound;
  audioSource->Play();
}

void AudioManager::ResumeBgMusic() { PlayBgSound(); }

void AudioManager::StopBgMusic() {
  if (audioSource) audioSource->Stop();
}

void AudioManager::PlayCounterSound() {
  // Follows the music switch, not the sound switch, although it plays on its own source.
  if (audioSource && MusicOn()) PlaySource(counter_AudioSource);
}

void AudioManager::PlayOneShotSound(const AudioClip& ac) {
  if (EffectsAudible()) audioSource->PlayOneShot(ac);
}

void AudioManager::PlayButtonSound() { PlayOneShotSound(buttonSound); }

void AudioManager::PlayMonsterSounds() {
  if (!EffectsAudible()) return;
  if (const AudioClip* clip = Pick(monsterSounds)) audioSource->PlayOneShot(*clip);
}

void AudioManager::PlayRocketFireSounds() { PlayOneShotSound(playRocketFireSoun); }
void AudioManager::PlayHeadShotSounds() { PlayOneShotSound(headShotSound); }

void AudioManager::Play_PlayerDeadSound() {
  if (EffectsAudible()) PlaySource(playerDead_AudioSource);
}

void AudioManager::Play_PickUpAudioSource() {
  if (EffectsAudible()) PlaySource(pickUp_AudioSource);
}

void AudioManager::Play_CoinPickUpAudioSource() {
  // Needs no main source, unlike the effects that go through EffectsAudible.
  if (SoundOn()) PlaySource(coinPickUp);
}

void AudioManager::Play_CivillianSoldierDie_AudioSource() {
  if (SoundOn()) PlaySource(civillianSoldierDie);
}

void AudioManager::playRandomSounds() {
  if (!audioSource) return;
  if (const AudioClip* clip = Pick(randomSounds)) audioSource->PlayOneShot(*clip);
}

void AudioManager::SoundOfPress() {
  // Turns the effects on, leaving the on button showing; SoundOnPress is the reverse.
  ShowSwitch(soundOnButton, soundOffButton, true);
  Prefs::SetInt(Constants::soundPref, 1);
}

void AudioManager::SoundOnPress() {
  ShowSwitch(soundOnButton, soundOffButton, false);
  Prefs::SetInt(Constants::soundPref, 0);
}

void AudioManager::MusicOfPress() {
  ShowSwitch(musicOnButton, musicOffButton, true);
  Prefs::SetInt(Constants::musicPref, 1);
  // Must follow the write above: PlayBgSound reads the stored switch and would stay silent while
  // it was still 0.
  ResumeBgMusic();
}

void AudioManager::MusicOnPress() {
  ShowSwitch(musicOnButton, musicOffButton, false);
  Prefs::SetInt(Constants::musicPref, 0);
  StopBgMusic();
}

}  // namespace fs
