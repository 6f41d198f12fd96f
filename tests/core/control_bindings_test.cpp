// The player's keys and pad buttons: a rebound action fires from its new control and no longer
// from its old one, a control another action had swaps the two and names the other, the keys
// that walk and leave every screen are refused, and all of it is kept across a relaunch and
// undone by the reset.
#include <optional>

#include "core/ControlBindings.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class ControlBindingsTest : public GameTest {
 protected:
  /// Whether the named input goes down on a frame the key is pressed on.
  bool FiresFromKey(const char* name, KeyCode key) {
    Input::Scripted().HoldKey(key);
    StepFrames(1);
    const bool down = Input::GetButtonDown(name);
    Input::Scripted().ReleaseKey(key);
    StepFrames(1);
    return down;
  }
  bool FiresFromPad(const char* name, PadButton button) {
    Input::Scripted().SetPadButton(button, true);
    StepFrames(1);
    const bool down = Input::GetButtonDown(name);
    Input::Scripted().SetPadButton(button, false);
    StepFrames(1);
    return down;
  }
};

TEST_F(ControlBindingsTest, AReboundActionFiresFromItsNewControlAndNotItsOld) {
  struct Row {
    const char* action;
    KeyCode oldKey, newKey;
  };
  const Row keys[] = {{"Jump", KeyCode::Space, KeyCode::K}, {"Reload", KeyCode::R, KeyCode::LeftShift},
                      {"Grenade", KeyCode::G, KeyCode::F5}};
  for (const Row& r : keys) {
    ASSERT_TRUE(FiresFromKey(r.action, r.oldKey)) << r.action;
    ASSERT_TRUE(ControlBindings::RebindKey(r.action, r.newKey).done) << r.action;
    ControlBindings::ApplyNow();
    EXPECT_TRUE(FiresFromKey(r.action, r.newKey)) << r.action;
    EXPECT_FALSE(FiresFromKey(r.action, r.oldKey)) << r.action;
  }
  // A pad button, and the mouse's own binding of a rebound action stays.
  ASSERT_TRUE(FiresFromPad("Crouch", PadButton::B));
  ASSERT_TRUE(ControlBindings::RebindPad("Crouch", PadButton::RightStick).done);
  ControlBindings::ApplyNow();
  EXPECT_TRUE(FiresFromPad("Crouch", PadButton::RightStick));
  EXPECT_FALSE(FiresFromPad("Crouch", PadButton::B));
  // The use key carries boarding with it.
  ASSERT_TRUE(ControlBindings::RebindKey("Use", KeyCode::T).done);
  ControlBindings::ApplyNow();
  EXPECT_TRUE(FiresFromKey("Board", KeyCode::T));
  EXPECT_FALSE(FiresFromKey("Board", KeyCode::F));
}

TEST_F(ControlBindingsTest, AControlAnotherActionHadSwapsTheTwoAndNamesTheOther) {
  const Rebinding keys = ControlBindings::RebindKey("Jump", KeyCode::C);
  EXPECT_TRUE(keys.done);
  EXPECT_EQ(keys.swappedWith, "Crouch");
  EXPECT_EQ(ControlBindings::Key("Jump"), KeyCode::C);
  EXPECT_EQ(ControlBindings::Key("Crouch"), KeyCode::Space);

  const Rebinding pad = ControlBindings::RebindPad("Reload", PadButton::Y);
  EXPECT_EQ(pad.swappedWith, "Use");
  EXPECT_EQ(ControlBindings::Pad("Reload"), PadButton::Y);
  EXPECT_EQ(ControlBindings::Pad("Use"), PadButton::X);

  // An action without a pad button gives none to the one whose button it takes.
  const Rebinding fromNone = ControlBindings::RebindPad("Rocket", PadButton::Start);
  EXPECT_EQ(fromNone.swappedWith, "Pause");
  EXPECT_EQ(ControlBindings::Pad("Pause"), std::nullopt);
  ControlBindings::ApplyNow();
  EXPECT_FALSE(FiresFromPad("Pause", PadButton::Start));
  EXPECT_TRUE(FiresFromPad("Rocket", PadButton::Start));

  // A free control swaps nothing.
  EXPECT_EQ(ControlBindings::RebindKey("Lean Left", KeyCode::Z).swappedWith, "");
}

TEST_F(ControlBindingsTest, TheKeysThatWalkAndLeaveEveryScreenAreRefused) {
  const KeyCode refused[] = {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::UpArrow,
                             KeyCode::Escape, KeyCode::Return, KeyCode::Alpha3, KeyCode::None};
  for (KeyCode key : refused) {
    EXPECT_FALSE(ControlBindings::RebindKey("Jump", key).done) << static_cast<int>(key);
    EXPECT_EQ(ControlBindings::Key("Jump"), KeyCode::Space);
  }
  EXPECT_FALSE(ControlBindings::RebindPad("Jump", PadButton::Back).done);
  EXPECT_FALSE(ControlBindings::RebindKey("Jupm", KeyCode::K).done);
  // A hand-edited file naming a refused or unknown control reads as the default.
  Prefs::SetString("Bind.Key.Reload", "Escape");
  Prefs::SetString("Bind.Pad.Reload", "trigger");
  EXPECT_EQ(ControlBindings::Key("Reload"), KeyCode::R);
  EXPECT_EQ(ControlBindings::Pad("Reload"), PadButton::X);
}

TEST_F(ControlBindingsTest, BindingsSurviveARelaunchAndTheResetUndoesThem) {
  ControlBindings::RebindKey("Jump", KeyCode::K);
  ControlBindings::RebindPad("Grenade", PadButton::LeftShoulder);
  Relaunch();
  EXPECT_EQ(ControlBindings::Key("Jump"), KeyCode::K);
  EXPECT_EQ(ControlBindings::Pad("Grenade"), PadButton::LeftShoulder);
  EXPECT_EQ(ControlBindings::Pad("Select Previous Weapon"), PadButton::DpadUp);  // swapped
  // The relaunched game answers to them from its first frame.
  EXPECT_TRUE(FiresFromKey("Jump", KeyCode::K));
  EXPECT_FALSE(FiresFromKey("Jump", KeyCode::Space));
  EXPECT_TRUE(FiresFromPad("Grenade", PadButton::LeftShoulder));

  ControlBindings::ResetAll();
  ControlBindings::ApplyNow();
  for (const BindableAction& a : ControlBindings::All()) {
    EXPECT_EQ(ControlBindings::Key(a.name), a.key) << a.name;
  }
  EXPECT_TRUE(FiresFromKey("Jump", KeyCode::Space));
  EXPECT_TRUE(FiresFromPad("Select Previous Weapon", PadButton::LeftShoulder));
}

}  // namespace
}  // namespace fs::test
