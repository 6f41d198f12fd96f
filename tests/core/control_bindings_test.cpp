// The player's keys and pad buttons: a rebound action fires from its new control and no longer
// from its old one, a control another action had swaps the two and names the other, the keys
// that walk and leave every screen are refused, and all of it is kept across a relaunch and
// undone by the reset. The vehicle's controls are a group of their own: swapped among
// themselves only, free to take W A S D, never the pause's control.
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

TEST_F(ControlBindingsTest, AReboundVehicleActionFiresFromItsNewKeyAndKeepsItsSecondKey) {
  struct Row {
    const char* action;
    KeyCode oldKey, newKey;
    KeyCode keeps;  // a binding no one rebinds, still there afterwards (None: none)
  };
  const Row rows[] = {{"Handbrake", KeyCode::Space, KeyCode::K, KeyCode::None},
                      {"Throttle", KeyCode::W, KeyCode::I, KeyCode::UpArrow},
                      {"Steer Left", KeyCode::A, KeyCode::Z, KeyCode::LeftArrow},
                      // A key an on-foot action has is free here: no one rides and jumps at once.
                      {"Get Off", KeyCode::F, KeyCode::G, KeyCode::None}};
  for (const Row& r : rows) {
    ASSERT_TRUE(FiresFromKey(r.action, r.oldKey)) << r.action;
    const Rebinding result = ControlBindings::RebindKey(r.action, r.newKey);
    ASSERT_TRUE(result.done) << r.action;
    EXPECT_EQ(result.swappedWith, "") << r.action;
    ControlBindings::ApplyNow();
    EXPECT_TRUE(FiresFromKey(r.action, r.newKey)) << r.action;
    EXPECT_FALSE(FiresFromKey(r.action, r.oldKey)) << r.action;
    if (r.keeps != KeyCode::None) {
      EXPECT_TRUE(FiresFromKey(r.action, r.keeps)) << r.action;
    }
  }
  EXPECT_EQ(ControlBindings::Key("Grenade"), KeyCode::G);
  EXPECT_TRUE(FiresFromKey("Jump", KeyCode::Space)) << "the hand brake's old key stays the jump's";

  // A pad button too.
  ASSERT_TRUE(FiresFromPad("Vehicle Fire", PadButton::X));
  ASSERT_TRUE(ControlBindings::RebindPad("Vehicle Fire", PadButton::RightShoulder).done);
  ControlBindings::ApplyNow();
  EXPECT_TRUE(FiresFromPad("Vehicle Fire", PadButton::RightShoulder));
  EXPECT_FALSE(FiresFromPad("Vehicle Fire", PadButton::X));
  EXPECT_EQ(ControlBindings::Pad("Select Next Weapon"), PadButton::RightShoulder) << "no swap across groups";
}

TEST_F(ControlBindingsTest, VehicleControlsSwapWithinTheirGroupAndNeverTakeThePause) {
  // Within the group: the other vehicle action takes the old key.
  const Rebinding swap = ControlBindings::RebindKey("Vehicle Camera", KeyCode::Space);
  EXPECT_TRUE(swap.done);
  EXPECT_EQ(swap.swappedWith, "Handbrake");
  EXPECT_EQ(ControlBindings::Key("Handbrake"), KeyCode::C);
  EXPECT_EQ(ControlBindings::Key("Crouch"), KeyCode::C) << "the on-foot crouch is not touched";
  EXPECT_EQ(ControlBindings::Key("Jump"), KeyCode::Space);
  EXPECT_EQ(ControlBindings::RebindKey("Brake", KeyCode::W).swappedWith, "Throttle");
  EXPECT_EQ(ControlBindings::Key("Throttle"), KeyCode::S);

  // Refused: the pause (it works while riding), the arrows, Escape; the on-foot actions still
  // may not take W.
  struct Row {
    const char* action;
    KeyCode key;
  };
  const Row refused[] = {{"Handbrake", KeyCode::P}, {"Handbrake", KeyCode::UpArrow}, {"Get Off", KeyCode::Escape},
                         {"Jump", KeyCode::W}};
  for (const Row& r : refused) {
    const KeyCode before = ControlBindings::Key(r.action);
    EXPECT_FALSE(ControlBindings::RebindKey(r.action, r.key).done) << r.action << " " << static_cast<int>(r.key);
    EXPECT_EQ(ControlBindings::Key(r.action), before) << r.action;
  }
  EXPECT_FALSE(ControlBindings::RebindPad("Get Off", PadButton::Start).done);
  // A hand-edited file giving a vehicle action W reads as stored, an on-foot one as its default.
  Prefs::SetString("Bind.Key.Handbrake", "W");
  Prefs::SetString("Bind.Key.Jump", "W");
  EXPECT_EQ(ControlBindings::Key("Handbrake"), KeyCode::W);
  EXPECT_EQ(ControlBindings::Key("Jump"), KeyCode::Space);
}

TEST_F(ControlBindingsTest, EachGroupResetsAlone) {
  ControlBindings::RebindKey("Jump", KeyCode::K);
  ControlBindings::RebindKey("Handbrake", KeyCode::K);
  Relaunch();
  EXPECT_EQ(ControlBindings::Key("Handbrake"), KeyCode::K);
  EXPECT_TRUE(FiresFromKey("Handbrake", KeyCode::K));
  ControlBindings::ResetGroup(ActionGroup::Vehicle);
  ControlBindings::ApplyNow();
  EXPECT_EQ(ControlBindings::Key("Handbrake"), KeyCode::Space);
  EXPECT_EQ(ControlBindings::Key("Jump"), KeyCode::K);
  EXPECT_TRUE(FiresFromKey("Handbrake", KeyCode::Space));
  EXPECT_FALSE(FiresFromKey("Handbrake", KeyCode::K));
}

}  // namespace
}  // namespace fs::test
