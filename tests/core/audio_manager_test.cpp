/*
 * Checks which sounds start, and when, by counting plays per clip name on the test audio device.
 * The tests follow one pattern: store the music and sound switches, load a scene, step frames so
 * its components run, act, then compare the counts. Clearing the counts marks where a measurement
 * begins, so its place relative to loading and stepping decides which plays are included. The
 * timed tests step to just before and just after each expected moment, which pins down the delay
 * as well as the count.
 */
#include "core/AudioManager.h"
#include "core/StarHitSoundPlay.h"
#include "mission/props/playExtraSounds.h"
#include "mission/LevelHandler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiSystem.h"
#include "core/_SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class AudioManagerTest : public GameTest {
 protected:
  /// The menu scene with the switches as given (-1: never stored).
  AudioManager& Menu(int musicSwitch, int soundSwitch) {
    if (musicSwitch >= 0) Prefs::SetInt("musicPref", musicSwitch);
    if (soundSwitch >= 0) Prefs::SetInt("soundPref", soundSwitch);
    // Cleared before the load, so music the menu starts by itself is still in the counts the
    // caller reads.
    sound().ClearPlays();
    Load("MainMenu");
    StepFrames(1);
    return *AudioManager::instance;
  }
};

TEST_F(AudioManagerTest, AFirstLaunchTurnsBothSwitchesOnAndStartsTheMusic) {
  AudioManager& audio = Menu(-1, -1);
  EXPECT_EQ(Prefs::GetInt("musicPref"), 1);
  EXPECT_EQ(Prefs::GetInt("soundPref"), 1);
  EXPECT_EQ(Plays("menu_music"), 1u);
  EXPECT_TRUE(audio.audioSource->isPlaying());
}

TEST_F(AudioManagerTest, MusicAndSoundEffectsFollowTheirOwnSwitch) {
  struct Row {
    int musicSwitch;
    int soundSwitch;
    bool musicHeard;  // background music and the score tick
    bool effectsHeard;
  };
  // All four combinations, so a sound tied to the wrong switch fails in a mixed row: with music 1
  // and sound 0, the tick must count 1 and the click 0.
  for (const Row r : {Row{0, 1, false, true}, Row{1, 0, true, false}, Row{1, 1, true, true}, Row{0, 0, false, false}}) {
    AudioManager& audio = Menu(r.musicSwitch, r.soundSwitch);
    EXPECT_EQ(Plays("menu_music"), r.musicHeard ? 1u : 0u) << r.musicSwitch << r.soundSwitch;
    // Drops the play from the menu's own start. The single menu_music expected below then comes
    // from ResumeBgMusic alone.
    sound().ClearPlays();
    audio.ResumeBgMusic();
    audio.PlayCounterSound();
    audio.PlayButtonSound();
    audio.PlayHeadShotSounds();
    audio.PlayRocketFireSounds();
    audio.PlayMonsterSounds();
    audio.Play_PlayerDeadSound();
    audio.Play_PickUpAudioSource();
    audio.Play_CoinPickUpAudioSource();
    const size_t music = r.musicHeard ? 1 : 0;
    const size_t effects = r.effectsHeard ? 1 : 0;
    EXPECT_EQ(Plays("menu_music"), music) << r.musicSwitch << r.soundSwitch;
    EXPECT_EQ(Plays("count_tick"), music) << r.musicSwitch << r.soundSwitch;
    EXPECT_EQ(Plays("ui_click"), effects) << r.musicSwitch << r.soundSwitch;
    EXPECT_EQ(Plays("headshot"), effects) << r.musicSwitch << r.soundSwitch;
    EXPECT_EQ(Plays("rocket_launch"), effects) << r.musicSwitch << r.soundSwitch;
    EXPECT_EQ(Plays("hurt"), effects) << r.musicSwitch << r.soundSwitch;
    EXPECT_EQ(Plays("pickup"), effects) << r.musicSwitch << r.soundSwitch;
    EXPECT_EQ(Plays("coin"), effects) << r.musicSwitch << r.soundSwitch;
    // One call plays one of three groans and the test does not care which, so only their sum is
    // fixed.
    EXPECT_EQ(Plays("zombie_groan_1") + Plays("zombie_groan_2") + Plays("zombie_groan_3"), effects);
  }
}

TEST_F(AudioManagerTest, TheSwitchButtonsChangeTheSoundAtOnceAndShowTheState) {
  AudioManager& audio = Menu(1, 1);
  SceneObject& musicOn = CreateObject("MusicOn");
  SceneObject& musicOff = CreateObject("MusicOff");
  SceneObject& soundOn = CreateObject("SoundOn");
  SceneObject& soundOff = CreateObject("SoundOff");
  audio.musicOnButton = musicOn;
  audio.musicOffButton = musicOff;
  audio.soundOnButton = soundOn;
  audio.soundOffButton = soundOff;

  // The press methods are named after the button being pressed, not the result: MusicOnPress is
  // the "on" button, and pressing it turns the music off and shows the "off" button. MusicOfPress
  // does the reverse, and the sound pair works the same way.
  audio.MusicOnPress();
  EXPECT_FALSE(audio.audioSource->isPlaying());
  EXPECT_EQ(Prefs::GetInt("musicPref"), 0);
  EXPECT_FALSE(musicOn.activeSelf());
  EXPECT_TRUE(musicOff.activeSelf());
  sound().ClearPlays();
  audio.MusicOfPress();
  EXPECT_TRUE(audio.audioSource->isPlaying());
  EXPECT_EQ(Plays("menu_music"), 1u);
  EXPECT_TRUE(musicOn.activeSelf());
  EXPECT_FALSE(musicOff.activeSelf());

  audio.SoundOnPress();
  EXPECT_EQ(Prefs::GetInt("soundPref"), 0);
  EXPECT_FALSE(soundOn.activeSelf());
  audio.PlayButtonSound();
  EXPECT_EQ(Plays("ui_click"), 0u);
  audio.SoundOfPress();
  EXPECT_TRUE(soundOn.activeSelf());
  EXPECT_FALSE(soundOff.activeSelf());
  audio.PlayButtonSound();
  EXPECT_EQ(Plays("ui_click"), 1u);

  // The next scene shows the stored state on its own buttons.
  audio.MusicOnPress();
  Load("GunSelection");
  // Fetched anew because the loaded scene has its own manager; the earlier reference belongs to
  // the menu.
  AudioManager& next = *FindObjectOfType<AudioManager>();
  SceneObject& on = CreateObject("MusicOn");
  SceneObject& off = CreateObject("MusicOff");
  next.musicOnButton = on;
  next.musicOffButton = off;
  // The buttons are assigned before this first frame, so the manager finds them when it applies
  // the stored state, here music off.
  StepFrames(1);
  EXPECT_FALSE(on.activeSelf());
  EXPECT_TRUE(off.activeSelf());
  EXPECT_FALSE(next.audioSource->isPlaying());
}

TEST_F(AudioManagerTest, AmbientSoundsPlayAfterASecondThenEveryTwelveWhileMusicIsOn) {
  for (int music : {1, 0}) {
    Prefs::SetInt("musicPref", music);
    // Sound effects stay on in both passes, so silence in the second can only come from the music
    // switch.
    Prefs::SetInt("soundPref", 1);
    Load("MainMenu");
    sound().ClearPlays();
    AudioManager& audio = MakeAudioManager("music_loop");
    audio.playRandomSound = true;
    // With a single clip in the list, the random pick is certain.
    audio.randomSounds = {SoundBank::Get("footstep_1")};
    StepFrames(1);
    // Just short of one second, even with the frame stepped above. The next 0.1 s crosses it, and
    // the 12 s after that reach the second play at about 13 s.
    Step(0.95);
    EXPECT_EQ(Plays("footstep_1"), 0u);
    Step(0.1);
    EXPECT_EQ(Plays("footstep_1"), music == 1 ? 1u : 0u);
    Step(12);
    EXPECT_EQ(Plays("footstep_1"), music == 1 ? 2u : 0u);
    // Further plays would be due at about 25 s and 37 s, both inside the 24 s stepped next. The
    // unchanged count shows that the repeat ends with its object.
    Destroy(audio.gameObject());
    Step(24);
    EXPECT_EQ(Plays("footstep_1"), music == 1 ? 2u : 0u);
  }
}

TEST_F(AudioManagerTest, TheShopPlayerAndTheAnimationSoundIgnoreTheSwitches) {
  Prefs::SetInt("soundPref", 0);
  Prefs::SetInt("musicPref", 0);
  Load("MainMenu");
  _SoundManager& shop = *_SoundManager::Instance;
  shop._gameplaySounds = {SoundBank::Get("heartbeat")};
  shop.Play_ButtonClick_Sound();
  shop.Play_MaxedOutClip();
  shop.Objective_Achieved();
  EXPECT_EQ(Plays("ui_click") + Plays("maxed_out") + Plays("objective"), 3u);
  shop.Play_Gameplay_Sound();
  EXPECT_TRUE(shop._audioSource->isPlaying());
  shop.Pause_Resume_GameplaySounds(true);
  EXPECT_FALSE(shop._audioSource->isPlaying());
  shop.Pause_Resume_GameplaySounds(false);
  EXPECT_TRUE(shop._audioSource->isPlaying());
  shop.Play_LevelFailed_Sound();
  EXPECT_EQ(Plays("level_fail"), 1u);
  // The fail sound takes over the source that held the gameplay loop, replacing its clip.
  EXPECT_EQ(shop._audioSource->clip.name(), "level_fail");

  SceneObject& star = CreateObject("Star");
  auto& source = star.AddComponent<AudioSource>();
  source.clip = SoundBank::Get("coin");
  // Keeps the source from starting by itself, so the one coin play counted below is PlaySound's.
  source.playOnAwake = false;
  star.AddComponent<StarHitSoundPlay>().hitSoundPlay = source;
  StepFrames(1);
  star.GetComponent<StarHitSoundPlay>()->PlaySound();
  EXPECT_EQ(Plays("coin"), 1u);
}

TEST_F(AudioManagerTest, EnteringARocketZonePlaysTwoRocketsThreeAndFiveSecondsLater) {
  Prefs::SetInt("soundPref", 1);
  Load("GamePlay");
  StepFrames(1);
  Step(4.1);  // the briefing's accept button shows, and play runs once it is pressed
  ASSERT_TRUE(runtime().GetSystem<UiSystem>()->PressButton("MissionAccepted"));
  const glm::vec3 player = LevelHandler::instance->fpsPlayer->transform().position();
  SceneObject& zone = CreateObject("RocketZone");
  // The box is 4 units deep and centred 6 ahead, so it spans 4 to 8 along z. The player at 0 stays
  // outside until moved to 6.
  zone.transform().SetPosition(player + glm::vec3(0, 1, 6));
  zone.AddComponent<BoxCollider>(glm::vec3(4, 4, 4)).SetTrigger(true);
  zone.AddComponent<playExtraSounds>();
  SceneObject& crate = CreateObject("Crate");  // anything else walking in sets nothing off
  crate.transform().SetPosition(player + glm::vec3(0, 1, 6));
  crate.AddComponent<Rigidbody>();
  crate.AddComponent<BoxCollider>(glm::vec3(0.5f, 0.5f, 0.5f));
  // Gives the crate a second inside the zone before the counts are cleared. Had it set the zone
  // off, its first rocket would fall about 2 s into the next wait and break the zero expected
  // there.
  Step(1);
  sound().ClearPlays();

  LevelHandler::instance->fpsPlayer->transform().SetPosition(player + glm::vec3(0, 0, 6));
  // Measured from the player's entry, the checks fall at 2.9, 3.1, 4.9 and 5.1 s, on either side
  // of the rockets at 3 and 5 s. The last, at 10.1 s, shows that staying inside does not start
  // another pair.
  Step(2.9);
  EXPECT_EQ(Plays("rocket_launch"), 0u);
  Step(0.2);
  EXPECT_EQ(Plays("rocket_launch"), 1u);
  Step(1.8);
  EXPECT_EQ(Plays("rocket_launch"), 1u);
  Step(0.2);
  EXPECT_EQ(Plays("rocket_launch"), 2u);
  Step(5);
  EXPECT_EQ(Plays("rocket_launch"), 2u);
}

}  // namespace
}  // namespace fs::test
