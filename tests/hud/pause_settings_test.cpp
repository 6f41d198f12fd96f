// The settings screen from the pause dialogue: the SETTINGS button opens it over the dialogue,
// what it stores the look takes at once, and on closing the dialogue's own look slider shows
// it; the keys cannot resume play past the open screen.
#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "mission/MissionTest.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Slider.h"
#include "platform/time/Time.h"

namespace fs::test {
namespace {

class PauseSettingsTest : public MissionTest {
 protected:
  bool Shown(std::string_view name) { return FindObject(name) != nullptr; }
};

TEST_F(PauseSettingsTest, TheSettingsButtonOpensTheScreenOverThePause) {
  StartMission(0, 0);
  ASSERT_TRUE(Press("Pause"));
  StepFrames(1);
  ASSERT_TRUE(Press("Settings"));
  StepFrames(1);
  ASSERT_TRUE(Shown("SettingsScreen"));
  EXPECT_FALSE(Shown("Language_Korean")) << "the language is chosen in the menu";
  EXPECT_FALSE(Press("Resume")) << "covered by the screen";
  Input::Scripted().TapButton("Cancel");
  StepFrames(2);
  EXPECT_EQ(Time::TimeScale(), 0) << "the back key resumes nothing past the screen";

  FindObject("LookSensitivity")->GetComponent<Slider>()->SetValue(3.5f);
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::LookSensitivity), 3.5f);
  ASSERT_TRUE(Press("SettingsClose"));
  EXPECT_FALSE(Shown("SettingsScreen"));
  EXPECT_FLOAT_EQ(ui().pause.slider->value(), 3.5f);
  ASSERT_TRUE(Press("Resume"));
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(PauseSettingsTest, ThePauseSliderShowsAndStoresTheLookSensitivity) {
  GameSettings::Set(Setting::LookSensitivity, 1.5f);
  StartMission(0, 0);
  EXPECT_FLOAT_EQ(ui().pause.slider->value(), 1.5f);
  ui().pause.slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::LookSensitivity), 2.5f);
  Relaunch();
  StartMission(0, 0);
  EXPECT_FLOAT_EQ(ui().pause.slider->value(), 2.5f);
}

}  // namespace
}  // namespace fs::test
