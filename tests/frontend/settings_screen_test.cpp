// The settings screen from the title panel: its tabs show one page each, the keys walk every
// control of a page, a slider stepped by the keys stores its setting at once, a switch turns its
// setting over, a choice steps through its options, the Keys page rebinds, and what was stored
// is shown again after a relaunch.
#include <set>
#include <string>
#include <vector>

#include "core/ControlBindings.h"
#include "core/GameSettings.h"
#include "frontend/MenuTest.h"
#include "frontend/SettingsTabs.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNavigator.h"

namespace fs::test {
namespace {

// Adds to the menu fixture what the settings tests share: opening the screen through its button,
// sending keys, and following the focus that UiNavigator moves. The tests compare three places
// with each other, namely the text on the control, the value in GameSettings or ControlBindings,
// and what shows after a relaunch.
class SettingsScreenTest : public MenuTest {
 protected:
  // Returns void because the ASSERT macros leave the function with a plain return. The consent
  // comes before the button press, and the frame after it lets the panel start before a test looks
  // at it.
  void OpenSettings() {
    OpenMenu();
    Consent();
    ASSERT_TRUE(Press("OptionButton"));
    StepFrames(1);
    ASSERT_TRUE(Shown("OptionPanel"));
  }
  UiNavigator& nav() { return *runtime().GetSystem<UiNavigator>(); }
  // Gives an empty name while nothing has the focus, so callers can compare it without a null
  // check.
  std::string Focused() { return nav().focused() ? nav().focused()->gameObject().name() : ""; }
  // One tap and two frames, enough for the navigator to have acted on the key when this returns.
  void Key(KeyCode key) {
    Input::Scripted().TapKey(key);
    StepFrames(2);
  }
  /// Walks down from the top of the screen; every control the focus visits.
  std::set<std::string> WalkDown(int presses) {
    // A set, so a control visited twice, or a focus that stays put at the end of the page, does no
    // harm.
    std::set<std::string> seen;
    for (int i = 0; i < presses; ++i) {
      Key(KeyCode::DownArrow);
      seen.insert(Focused());
    }
    return seen;
  }
  // Stops as soon as the focus is on the control and gives up after 12 presses. The caller picks
  // the direction, so it has to know on which side of the control the focus is.
  void FocusOn(const std::string& name, KeyCode way) {
    for (int i = 0; i < 12 && Focused() != name; ++i) Key(way);
    ASSERT_EQ(Focused(), name);
  }
  // The number beside a slider is an object named after its setting: FieldOfView has
  // FieldOfViewValue.
  static Text& ValueText(std::string_view key) {
    return *FindObject(std::string(key) + "Value")->GetComponent<Text>();
  }
};

TEST_F(SettingsScreenTest, EachTabShowsItsOwnPage) {
  OpenSettings();
  struct Row {
    const char* tab;
    const char* shown;
    const char* hidden;
  };
  // Each hidden control is from the page that was open just before, so a tab that failed to close
  // the old page is caught. The first row relies on the screen opening on the controls page.
  const Row rows[] = {{"SettingsTab_Audio", "MasterVolume", "LookSensitivity"},
                      {"SettingsTab_Language", "Language_Korean", "MasterVolume"},
                      {"SettingsTab_Controls", "FieldOfView", "Language_Korean"}};
  for (const Row& r : rows) {
    ASSERT_TRUE(Press(r.tab)) << r.tab;
    EXPECT_TRUE(Shown(r.shown)) << r.tab;
    EXPECT_FALSE(Shown(r.hidden)) << r.tab;
  }
  // Closed and opened again, it shows the page it was left on.
  ASSERT_TRUE(Press("SettingsTab_Audio"));
  ASSERT_TRUE(Press("OptionClose"));
  EXPECT_FALSE(Shown("OptionPanel"));
  ASSERT_TRUE(Press("OptionButton"));
  EXPECT_TRUE(Shown("MasterVolume"));
}

TEST_F(SettingsScreenTest, TheKeysWalkEveryControlOfAPageAndStepItsSliders) {
  OpenSettings();
  // 14 presses are more than the 11 controls named below, so the walk can reach the last row even
  // if some presses land elsewhere.
  const std::set<std::string> controls = WalkDown(14);
  for (const char* name : {"LookSensitivity", "ZoomSensitivity", "InvertLook", "FieldOfView", "StickDeadZone", "StickCurve",
                           "GyroAiming", "GyroSensitivity", "ZoomToggle", "CrouchToggle", "PadVibration"}) {
    EXPECT_TRUE(controls.count(name)) << name;
  }
  EXPECT_FALSE(controls.count("PlayButton")) << "the title panel lies under the screen";

  FocusOn("FieldOfView", KeyCode::UpArrow);  // the walk ended on the lowest row
  Key(KeyCode::RightArrow);  // a tenth of 60..100
  // The field of view starts at 60 and one step is (100 - 60) / 10 = 4, hence 64.
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::FieldOfView), 64);
  EXPECT_EQ(ValueText("FieldOfView").text, "64");

  FocusOn("InvertLook", KeyCode::UpArrow);
  // Return works the focused switch just as a click would, and turns it from off to on.
  Key(KeyCode::Return);
  EXPECT_TRUE(GameSettings::On(Setting::InvertLook));
  EXPECT_EQ(FindObject("InvertLook")->GetComponentInChildren<Text>()->text, "ON");
}

TEST_F(SettingsScreenTest, WhatWasStoredShowsAgainAfterARelaunch) {
  OpenSettings();
  ASSERT_TRUE(Press("SettingsTab_Audio"));
  // The value is stored the moment the slider changes; the screen is never closed before the
  // relaunch.
  FindObject("MusicVolume")->GetComponent<Slider>()->SetValue(0.3f);
  ASSERT_TRUE(Press("PauseWhenUnfocused"));
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::MusicVolume), 0.3f);
  EXPECT_FALSE(GameSettings::On(Setting::PauseWhenUnfocused));

  Relaunch();
  OpenMenu();
  // No Consent call is needed here, because the consent given before the relaunch is stored.
  ASSERT_TRUE(Press("OptionButton"));
  ASSERT_TRUE(Press("SettingsTab_Audio"));
  EXPECT_FLOAT_EQ(FindObject("MusicVolume")->GetComponent<Slider>()->value(), 0.3f);
  EXPECT_EQ(ValueText("MusicVolume").text, "30%");
  EXPECT_EQ(FindObject("PauseWhenUnfocused")->GetComponentInChildren<Text>()->text, "OFF");
}

TEST_F(SettingsScreenTest, AChoiceStepsThroughItsOptionsAndIsShownAgainAfterARelaunch) {
  OpenSettings();
  struct Row {
    const char* tab;
    const char* button;
    Setting setting;
    // The last entry is the default itself, since the steps wrap around. Quality starts at MEDIUM,
    // so three presses give HIGH, LOW and MEDIUM again. A new option needs an entry here, or the
    // row no longer ends where it began.
    std::vector<const char*> shown;  // after each press, from the default on
  };
  const Row rows[] = {
      {"SettingsTab_Video", "Quality", Setting::Quality, {"HIGH", "LOW", "MEDIUM"}},
      {"SettingsTab_Video", "FrameCap", Setting::FrameCap, {"30 FPS", "60 FPS", "UNLIMITED"}},
      {"SettingsTab_Accessibility", "ColourPreset", Setting::ColourPreset,
       {"DEUTERANOPIA", "PROTANOPIA", "TRITANOPIA", "STANDARD"}},
      {"SettingsTab_Accessibility", "AimAssist", Setting::AimAssist, {"HIGH", "OFF", "LOW"}},
      {"SettingsTab_Controls", "ZoomToggle", Setting::ZoomToggle, {"HOLD", "TOGGLE"}},
      {"SettingsTab_Controls", "CrouchToggle", Setting::CrouchToggle, {"HOLD", "TOGGLE"}},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(Press(r.tab));
    // Read before the first press, so the row checks the stored value as well as the words on the
    // button.
    const float start = GameSettings::Get(r.setting);
    for (size_t i = 0; i < r.shown.size(); ++i) {
      ASSERT_TRUE(Press(r.button)) << r.button;
      EXPECT_EQ(FindObject(r.button)->GetComponentInChildren<Text>()->text, r.shown[i]) << r.button << " " << i;
    }
    EXPECT_FLOAT_EQ(GameSettings::Get(r.setting), start) << r.button << ": back where it began";
  }
  // The rows above left these settings at their defaults, so one press on each gives a value that
  // differs from the default and can prove the storing.
  ASSERT_TRUE(Press("SettingsTab_Video"));
  ASSERT_TRUE(Press("Quality"));
  ASSERT_TRUE(Press("VerticalSync"));
  ASSERT_TRUE(Press("SettingsTab_Controls"));
  ASSERT_TRUE(Press("CrouchToggle"));
  ASSERT_TRUE(Press("PadVibration"));
  Relaunch();
  OpenMenu();
  ASSERT_TRUE(Press("OptionButton"));
  ASSERT_TRUE(Press("SettingsTab_Video"));
  EXPECT_EQ(FindObject("Quality")->GetComponentInChildren<Text>()->text, "HIGH");
  EXPECT_EQ(FindObject("VerticalSync")->GetComponentInChildren<Text>()->text, "ON");
  ASSERT_TRUE(Press("SettingsTab_Controls"));
  EXPECT_EQ(FindObject("CrouchToggle")->GetComponentInChildren<Text>()->text, "HOLD");
  // ZoomToggle was not pressed this time. It still reads TOGGLE beside a crouch set to HOLD, so
  // the two are stored apart.
  EXPECT_EQ(FindObject("ZoomToggle")->GetComponentInChildren<Text>()->text, "TOGGLE");
  EXPECT_EQ(FindObject("PadVibration")->GetComponentInChildren<Text>()->text, "OFF");
  // HOLD is the off state of the setting and TOGGLE the on state.
  EXPECT_FALSE(GameSettings::On(Setting::CrouchToggle));
  EXPECT_FALSE(GameSettings::On(Setting::PadVibration));
}

TEST_F(SettingsScreenTest, TheKeysPageTakesTheNextKeySaysWhatItSwappedAndRefusesTheMenuKeys) {
  OpenSettings();
  ASSERT_TRUE(Press("SettingsTab_Keys"));
  // Reads the text below the named button, which is the key or pad button bound to that action.
  auto label = [](const char* name) { return FindObject(name)->GetComponentInChildren<Text>()->text; };
  auto status = [] { return FindObject("BindingStatus")->GetComponent<Text>()->text; };
  EXPECT_EQ(label("BindKey_Jump"), "Space");
  EXPECT_EQ(label("BindPad_Jump"), "A");

  // A press listens; the next key is the action's, and the one it took from is told.
  ASSERT_TRUE(Press("BindKey_Jump"));
  // A frame passes so that the page is listening before the next key arrives.
  StepFrames(1);
  EXPECT_EQ(label("BindKey_Jump"), "...");
  Key(KeyCode::C);
  EXPECT_EQ(label("BindKey_Jump"), "C");
  // Jump had Space and Crouch had C. The two change places, so neither action is left without a
  // key.
  EXPECT_EQ(label("BindKey_Crouch"), "Space");
  EXPECT_EQ(status(), "Swapped with Crouch");
  EXPECT_EQ(ControlBindings::Key("Jump"), KeyCode::C);

  // Return walks the menus: refused, and the action keeps its key.
  ASSERT_TRUE(Press("BindKey_Reload"));
  StepFrames(1);
  Key(KeyCode::Return);
  EXPECT_EQ(label("BindKey_Reload"), "R");
  EXPECT_EQ(status(), "Kept for moving and menus");

  // Escape stops listening and keeps what was there.
  ASSERT_TRUE(Press("BindKey_Grenade"));
  StepFrames(1);
  Key(KeyCode::Escape);
  EXPECT_EQ(label("BindKey_Grenade"), "G");
  EXPECT_EQ(ControlBindings::Key("Grenade"), KeyCode::G);

  // A pad button, through the pad.
  ASSERT_TRUE(Press("BindPad_Reload"));
  StepFrames(1);
  // Pad buttons are held and let go by hand, with a frame for each state, where TapKey does both
  // for a key.
  Input::Scripted().SetPadButton(PadButton::LeftShoulder, true);
  StepFrames(1);
  Input::Scripted().SetPadButton(PadButton::LeftShoulder, false);
  StepFrames(1);
  EXPECT_EQ(label("BindPad_Reload"), "LB");
  // LB belonged to the previous weapon, which gets the X that reload gave up: pad buttons swap
  // just as keys do.
  EXPECT_EQ(label("BindPad_Select Previous Weapon"), "X");

  // Shown again after a relaunch, and the reset puts every default back.
  Relaunch();
  OpenMenu();
  ASSERT_TRUE(Press("OptionButton"));
  ASSERT_TRUE(Press("SettingsTab_Keys"));
  EXPECT_EQ(label("BindKey_Jump"), "C");
  // Puts back keys and pad buttons together, as the checks on Jump and Reload show.
  ASSERT_TRUE(Press("ResetControls"));
  EXPECT_EQ(label("BindKey_Jump"), "Space");
  EXPECT_EQ(label("BindPad_Reload"), "X");
  EXPECT_EQ(ControlBindings::Pad("Select Previous Weapon"), PadButton::LeftShoulder);
}

TEST_F(SettingsScreenTest, TheKeysPageShowsTheVehiclesControlsByItsSwitchAndResetsThemApart) {
  OpenSettings();
  ASSERT_TRUE(Press("SettingsTab_Keys"));
  auto label = [](const char* name) { return FindObject(name)->GetComponentInChildren<Text>()->text; };
  EXPECT_TRUE(Shown("BindKey_Jump"));
  EXPECT_FALSE(Shown("BindKey_Handbrake"));
  EXPECT_EQ(label("KeysGroup"), "ON FOOT");
  // The same page holds both groups and this switch shows one at a time, so the on-foot rows go
  // away.
  ASSERT_TRUE(Press("KeysGroup"));
  EXPECT_EQ(label("KeysGroup"), "VEHICLE");
  EXPECT_FALSE(Shown("BindKey_Jump"));
  EXPECT_EQ(label("BindKey_Throttle"), "W");
  EXPECT_EQ(label("BindPad_Handbrake"), "A");

  // A vehicle key is taken and swapped within the vehicle's controls only.
  ASSERT_TRUE(Press("BindKey_Handbrake"));
  StepFrames(1);
  Key(KeyCode::C);
  EXPECT_EQ(label("BindKey_Handbrake"), "C");
  // The handbrake had Space and the vehicle camera had C, so taking C hands Space over.
  EXPECT_EQ(label("BindKey_Vehicle Camera"), "Space");
  // The message uses the name shown to the player, which here differs from the name the action is
  // bound under.
  EXPECT_EQ(FindObject("BindingStatus")->GetComponent<Text>()->text, "Swapped with Change view");
  // C now serves the handbrake and the crouch at once. That is allowed, because the two groups are
  // never checked against each other.
  EXPECT_EQ(ControlBindings::Key("Crouch"), KeyCode::C);
  // Gives the on-foot group a key other than its default, so a reset reaching too far would be
  // noticed at the end.
  ControlBindings::RebindKey("Jump", KeyCode::K);

  // Kept across a relaunch; this view's reset leaves the on-foot keys as they are.
  Relaunch();
  OpenMenu();
  ASSERT_TRUE(Press("OptionButton"));
  ASSERT_TRUE(Press("SettingsTab_Keys"));
  // The page opens on the on-foot group again after a relaunch, so the switch has to be pressed
  // once more.
  ASSERT_TRUE(Press("KeysGroup"));
  EXPECT_EQ(label("BindKey_Handbrake"), "C");
  ASSERT_TRUE(Press("ResetVehicleControls"));
  EXPECT_EQ(label("BindKey_Handbrake"), "Space");
  EXPECT_EQ(ControlBindings::Key("Jump"), KeyCode::K);
}

TEST_F(SettingsScreenTest, TheAccessibilityRowsStoreCaptionsTextSizeAndShakeAndShowThemAgain) {
  OpenSettings();
  ASSERT_TRUE(Press("SettingsTab_Accessibility"));
  EXPECT_EQ(FindObject("Captions")->GetComponentInChildren<Text>()->text, "OFF");
  ASSERT_TRUE(Press("Captions"));
  FindObject("HudTextSize")->GetComponent<Slider>()->SetValue(1.3f);
  // Zero is a real value here: it must come back as 0% and not be taken for a setting that was
  // never stored.
  FindObject("CameraShake")->GetComponent<Slider>()->SetValue(0);
  EXPECT_TRUE(GameSettings::On(Setting::Captions));
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::HudTextSize), 1.3f);
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::CameraShake), 0);

  Relaunch();
  OpenMenu();
  ASSERT_TRUE(Press("OptionButton"));
  ASSERT_TRUE(Press("SettingsTab_Accessibility"));
  EXPECT_EQ(FindObject("Captions")->GetComponentInChildren<Text>()->text, "ON");
  // The text size is shown as a plain factor and the shake as a percentage, so the two rows need
  // different texts.
  EXPECT_EQ(ValueText("HudTextSize").text, "1.3");
  EXPECT_EQ(ValueText("CameraShake").text, "0%");
}

}  // namespace
}  // namespace fs::test
