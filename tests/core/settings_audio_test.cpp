// The player's volumes on the game's real audio system: master, music and effects scale what
// the mixer puts out, at once, and are kept across a relaunch.
#include "core/GameSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/object/SceneObject.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class SettingsAudioTest : public GameTest {
 protected:
  /// The peak of a steady 0.5 clip played on `bus`, once the volumes have glided in.
  float PeakOf(MixBus bus) {
    SceneObject& speaker = CreateObject("speaker");
    auto& source = speaker.AddComponent<AudioSource>();
    source.clip = AudioClip("level", std::vector<float>(44100, 0.5f));
    source.loop = true;
    source.bus = bus;
    StepFrames(3);
    sound().ClearPeak();
    StepFrames(3);
    const float peak = sound().peak();
    speaker.SetActive(false);  // stops what it plays
    StepFrames(2);
    return peak;
  }
};

TEST_F(SettingsAudioTest, VolumesScaleTheMixersOutput) {
  struct Row {
    float master, music, effects;
    MixBus bus;
    float peak;
  };
  const Row rows[] = {
      {1, 1, 1, MixBus::Effects, 0.5f},      {1, 1, 1, MixBus::Music, 0.5f},
      {0.5f, 1, 1, MixBus::Music, 0.25f},    {1, 0.4f, 1, MixBus::Music, 0.2f},
      {1, 0.4f, 1, MixBus::Effects, 0.5f},   {1, 1, 0.4f, MixBus::Effects, 0.2f},
      {0.5f, 1, 0.5f, MixBus::Effects, 0.125f}, {0, 1, 1, MixBus::Effects, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.master << " " << r.music << " " << r.effects);
    GameSettings::Set(Setting::MasterVolume, r.master);
    GameSettings::Set(Setting::MusicVolume, r.music);
    GameSettings::Set(Setting::EffectsVolume, r.effects);
    EXPECT_NEAR(PeakOf(r.bus), r.peak, 1e-4);
  }
}

TEST_F(SettingsAudioTest, VolumesSurviveARelaunch) {
  GameSettings::Set(Setting::MasterVolume, 0.5f);
  GameSettings::Set(Setting::EffectsVolume, 0.5f);
  GameSettings::Set(Setting::MusicVolume, 0.3f);
  GameSettings::Set(Setting::PauseWhenUnfocused, 0);
  Relaunch();
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::MusicVolume), 0.3f);
  EXPECT_FALSE(GameSettings::On(Setting::PauseWhenUnfocused));
  EXPECT_NEAR(PeakOf(MixBus::Effects), 0.125f, 1e-4);
}

}  // namespace
}  // namespace fs::test
