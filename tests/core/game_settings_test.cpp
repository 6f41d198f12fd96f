// The settings model: defaults when nothing is stored, values clamped to their ranges on the
// way in and on the way out (a hand-edited file), switches and degrees stored whole.
#include <limits>

#include "core/GameSettings.h"
#include "hud/BackgroundPause.h"
#include "platform/prefs/Prefs.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class GameSettingsTest : public GameTest {};

TEST_F(GameSettingsTest, DefaultsLieInTheirRangesAndKeysAreDistinct) {
  for (const SettingInfo& a : GameSettings::All()) {
    EXPECT_FLOAT_EQ(GameSettings::Get(a.id), a.defaultValue) << a.key;
    EXPECT_LE(a.minimum, a.defaultValue) << a.key;
    EXPECT_LE(a.defaultValue, a.maximum) << a.key;
    for (const SettingInfo& b : GameSettings::All()) {
      // Each setting also meets itself in the inner loop, where the keys are bound to be equal.
      if (a.id != b.id) {
        EXPECT_NE(a.key, b.key);
      }
    }
  }
}

TEST_F(GameSettingsTest, ValuesAreFittedToTheirRanges) {
  struct Row {
    Setting setting;
    float set, stored;
  };
  // Past an end, the nearest end is stored: 10 becomes 4 and 0 becomes 0.5. NaN has no nearest end
  // and gives 2. The field of view is rounded to a whole number, 84.6 to 85, and a switch given 7
  // stores 1.
  const Row rows[] = {
      {Setting::LookSensitivity, 10, 4},
      {Setting::LookSensitivity, 0, 0.5f},
      {Setting::LookSensitivity, 1.3f, 1.3f},
      {Setting::LookSensitivity, std::numeric_limits<float>::quiet_NaN(), 2},
      {Setting::FieldOfView, 30, 60},
      {Setting::FieldOfView, 120, 100},
      {Setting::FieldOfView, 84.6f, 85},
      {Setting::InvertLook, 7, 1},
  };
  for (const Row& r : rows) {
    // Set returns the value it stored, not the one it was given, and Get must agree with it.
    EXPECT_FLOAT_EQ(GameSettings::Set(r.setting, r.set), r.stored) << r.set;
    EXPECT_FLOAT_EQ(GameSettings::Get(r.setting), r.stored) << r.set;
  }
}

TEST_F(GameSettingsTest, AValueOutOfRangeInTheFileIsClampedWhenRead) {
  // Written straight to Prefs, past the fitting done in Set, so only the clamp in Get can turn 170
  // into 100 and -3 into 0.5.
  Prefs::SetInt("FieldOfView", 170);
  Prefs::SetFloat("ZoomSensitivity", -3);
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::FieldOfView), 100);
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::ZoomSensitivity), 0.5f);
  GameSettings::Reset(Setting::FieldOfView);
  // The raw key is read because Get would hide a leftover 170 behind its clamp.
  EXPECT_EQ(Prefs::GetInt("FieldOfView"), 60);
}

TEST_F(GameSettingsTest, ThePauseSwitchIsTheKeyTheBackgroundPauseHasAlwaysRead) {
  EXPECT_EQ(GameSettings::Info(Setting::PauseWhenUnfocused).key, BackgroundPause::kPrefKey);
  // A 0 written under the shared key must switch the setting off.
  Prefs::SetInt(BackgroundPause::kPrefKey, 0);
  EXPECT_FALSE(GameSettings::On(Setting::PauseWhenUnfocused));
}

}  // namespace
}  // namespace fs::test
