/*
 * Builds two kinds of sound object, each a manager component whose clips are looked up by name in
 * SoundBank. Every source made here has playOnAwake off, so no sound starts merely because its
 * object appears. Both builders return a reference to the component on the new object, so a caller
 * can go on wiring it.
 */
#include "core/AudioManager.h"
#include "core/_SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace fs {
namespace {

Ref<AudioSource> Source(const char* name, Transform& parent, const char* clip) {
  auto& source = CreateObject(name, &parent).AddComponent<AudioSource>();
  source.clip = SoundBank::Get(clip);
  source.playOnAwake = false;
  return source;
}

}  // namespace

// The object's own source is set to loop but is given no clip: the track named by `music` is only
// stored in bgSound. Effects with a source of their own sit on child objects, the rest are bare
// clips.
AudioManager& MakeAudioManager(const char* music) {
  SceneObject& object = CreateObject("AudioManager");
  auto& main = object.AddComponent<AudioSource>();
  main.playOnAwake = false;
  main.loop = true;
  auto& audio = object.AddComponent<AudioManager>();
  Transform& t = object.transform();
  audio.counter_AudioSource = Source("CounterSound", t, "count_tick");
  audio.coinPickUp = Source("CoinPickUp", t, "coin");
  // This and playerDead_AudioSource share the "hurt" clip but not a source, so each can be played
  // or stopped separately.
  audio.civillianSoldierDie = Source("CivillianSoldierDie", t, "hurt");
  audio.playerDead_AudioSource = Source("PlayerDead", t, "hurt");
  audio.pickUp_AudioSource = Source("PickUp", t, "pickup");
  audio.bgSound = SoundBank::Get(music);
  audio.buttonSound = SoundBank::Get("ui_click");
  audio.levelCompleteSound = SoundBank::Get("level_complete");
  audio.LevelFailSound = SoundBank::Get("level_fail");
  audio.headShotSound = SoundBank::Get("headshot");
  audio.playRocketFireSoun = SoundBank::Get("rocket_launch");
  audio.monsterSounds = {SoundBank::Get("zombie_groan_1"), SoundBank::Get("zombie_groan_2"),
                         SoundBank::Get("zombie_groan_3")};
  return audio;
}

_SoundManager& MakeShopSounds() {
  SceneObject& object = CreateObject("SoundManager");
  object.AddComponent<AudioSource>().playOnAwake = false;
  auto& sounds = object.AddComponent<_SoundManager>();
  sounds._levelCompleteSound = SoundBank::Get("level_complete");
  sounds._levelFailSound = SoundBank::Get("level_fail");
  sounds._buttonClickSound = SoundBank::Get("ui_click");
  sounds._objectiveAchieved = SoundBank::Get("objective");
  sounds._maxedOutClip = SoundBank::Get("maxed_out");
  sounds._gameplaySounds = {SoundBank::Get("music_loop")};
  return sounds;
}

}  // namespace fs
