// The video settings on the game's own facilities: the frame cap holds the play and menu rates
// under it, vertical sync follows its switch, a quality picked on the settings screen reaches the
// renderer at once, and each is still there after a relaunch.
#include "core/FrameRate.h"
#include "core/GameSettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/time/Time.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class SettingsVideoTest : public GameTest {
 protected:
  void TearDown() override {
    RenderSettings::quality = RenderQuality::Medium;
    RenderSettings::resolutionScale = 1;
    RenderSettings::automaticResolution = false;
    GameTest::TearDown();
  }
};

TEST_F(SettingsVideoTest, TheFrameCapHoldsThePlayAndMenuRatesUnderIt) {
  struct Row {
    int cap, play, menu;
  };
  const Row rows[] = {{0, 30, 30}, {1, 60, kMenuFrameRate}, {2, kPlayFrameRate, kMenuFrameRate}};
  for (const Row& r : rows) {
    GameSettings::Set(Setting::FrameCap, static_cast<float>(r.cap));
    UsePlayFrameRate();
    StepFrames(1);
    EXPECT_EQ(Time::TargetFrameRate(), r.play) << r.cap;
    UseMenuFrameRate();
    StepFrames(1);
    EXPECT_EQ(Time::TargetFrameRate(), r.menu) << r.cap;
  }
  // A change while a screen is up applies on the next frame, without the screen asking again.
  UsePlayFrameRate();
  GameSettings::Set(Setting::FrameCap, 1);
  StepFrames(1);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  GameSettings::Set(Setting::FrameCap, 2);
  StepFrames(1);
  EXPECT_EQ(Time::TargetFrameRate(), kPlayFrameRate);
}

TEST_F(SettingsVideoTest, VerticalSyncAndQualityFollowTheirSettingsAtOnce) {
  StepFrames(1);
  EXPECT_EQ(Time::VSyncCount(), 0);
  GameSettings::Set(Setting::VerticalSync, 1);
  UsePlayFrameRate();  // a mission starting keeps the player's choice
  StepFrames(1);
  EXPECT_EQ(Time::VSyncCount(), 1);

  const RenderQuality order[] = {RenderQuality::High, RenderQuality::Low, RenderQuality::Medium};
  for (RenderQuality q : order) {
    GameSettings::Set(Setting::Quality, static_cast<float>(q));
    StepFrames(1);
    EXPECT_EQ(RenderSettings::quality, q);
  }
}

TEST_F(SettingsVideoTest, TheResolutionScaleAndItsAutomaticModeReachTheRendererAtOnce) {
  StepFrames(1);
  EXPECT_FLOAT_EQ(RenderSettings::resolutionScale, 1);
  EXPECT_FALSE(RenderSettings::automaticResolution);
  GameSettings::Set(Setting::ResolutionScale, 0.75f);
  GameSettings::Set(Setting::AutoResolution, 1);
  StepFrames(1);
  EXPECT_FLOAT_EQ(RenderSettings::resolutionScale, 0.75f);
  EXPECT_TRUE(RenderSettings::automaticResolution);
  GameSettings::Set(Setting::ResolutionScale, 0.1f);  // held to its range as it is stored
  StepFrames(1);
  EXPECT_FLOAT_EQ(RenderSettings::resolutionScale, 0.5f);
}

TEST_F(SettingsVideoTest, QualityFromTheCommandLineHoldsUntilThePlayerPicksAnother) {
  GameSettings::Set(Setting::Quality, 0);
  Relaunch();
  RenderSettings::quality = RenderQuality::High;  // what `--quality high` opened the window with
  StepFrames(3);
  EXPECT_EQ(RenderSettings::quality, RenderQuality::High);
  GameSettings::Set(Setting::Quality, 1);
  StepFrames(1);
  EXPECT_EQ(RenderSettings::quality, RenderQuality::Medium);
}

TEST_F(SettingsVideoTest, VideoSettingsSurviveARelaunch) {
  struct Row {
    Setting setting;
    float value;
  };
  const Row rows[] = {{Setting::Quality, 2},         {Setting::FrameCap, 0},       {Setting::VerticalSync, 1},
                      {Setting::FullScreen, 1},      {Setting::ResolutionScale, 0.7f}, {Setting::AutoResolution, 1}};
  for (const Row& r : rows) GameSettings::Set(r.setting, r.value);
  Relaunch();
  for (const Row& r : rows) EXPECT_FLOAT_EQ(GameSettings::Get(r.setting), r.value) << GameSettings::Info(r.setting).key;
  UsePlayFrameRate();
  StepFrames(1);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_EQ(Time::VSyncCount(), 1);
}

}  // namespace
}  // namespace fs::test
