// The pad's rumble on the combat range's real rig: a hit on the player and a blast near him
// ask the input facility for a short rumble, stronger the harder the hit or the nearer the
// blast; with the setting off, or with the mouse or touch in the player's hands, none.
#include "core/GameSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Runtime.h"
#include "player/PlayerTest.h"
#include "player/kit/Blast.h"

namespace fs::test {
namespace {

class PadRumbleTest : public RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    LoadRange();
    StepFrames(30);
    player().invulnerable = true;  // the armour takes the hits; the hands still feel them
    UseDevice(InputDevice::GamePad);
  }

  InputSystem& system() { return *runtime().GetSystem<InputSystem>(); }
  void UseDevice(InputDevice device) {
    system().NoteDevice(device);
    StepFrames(1);
  }
  void HitPlayer(float amount) { player().ApplyDamage({.amount = amount}); }
  /// A blast of 3 m radius `metres` ahead of the player's view, that damages nothing.
  void BlastAhead(float metres) {
    ApplyBlast(camera().position() + camera().forward() * metres, 3, 0, 0, nullptr, false);
  }
  /// The rumble the last call asked for, or a strength of 0 when it asked for none.
  template <typename F>
  InputSystem::RumbleRequest RumbleOf(F&& act) {
    const int before = system().rumbleCount();
    act();
    if (system().rumbleCount() == before) return {};
    EXPECT_EQ(system().rumbleCount(), before + 1) << "one rumble an event";
    return system().lastRumble();
  }
};

TEST_F(PadRumbleTest, HitsAndNearBlastsRumbleShortlyAndHarderTheHarderTheyAre) {
  struct Row {
    const char* name;
    bool blast;
    float value;  // the hit's hit points, or the blast's metres ahead
  };
  // Each row is felt more than the one before it, within the same family.
  const std::vector<std::vector<Row>> families = {
      {{"a graze of 2", false, 2}, {"a shot of 15", false, 15}, {"a blow of 40", false, 40}},
      {{"a blast 13 m away", true, 13}, {"a blast 8 m away", true, 8}, {"a blast 2 m away", true, 2}},
  };
  for (const auto& family : families) {
    InputSystem::RumbleRequest weaker;
    for (const Row& row : family) {
      SCOPED_TRACE(row.name);
      const InputSystem::RumbleRequest r = RumbleOf([&] { row.blast ? BlastAhead(row.value) : HitPlayer(row.value); });
      EXPECT_GT(r.strength, weaker.strength);
      EXPECT_LE(r.strength, 1);
      EXPECT_GE(r.seconds, 0.1f);
      EXPECT_LE(r.seconds, 0.3f);
      EXPECT_GE(r.seconds, weaker.seconds);
      weaker = r;
    }
  }
  // The heaviest hit rumbles in full, for the longest.
  const InputSystem::RumbleRequest full = RumbleOf([&] { HitPlayer(500); });
  EXPECT_FLOAT_EQ(full.strength, 1);
  EXPECT_FLOAT_EQ(full.seconds, 0.3f);
  // A blast beyond its reach (four radii, at least 15 m: 15 here) is not felt, nor is a hit of nothing.
  EXPECT_EQ(RumbleOf([&] { BlastAhead(20); }).strength, 0);
  EXPECT_EQ(RumbleOf([&] { HitPlayer(0); }).strength, 0);
}

TEST_F(PadRumbleTest, NothingRumblesWithTheSettingOffOrWithoutAPadInHand) {
  struct Row {
    const char* name;
    bool vibration;
    InputDevice device;
  };
  const Row rows[] = {
      {"vibration off", false, InputDevice::GamePad},
      {"the mouse in hand", true, InputDevice::KeyboardMouse},
      {"a finger on the screen", true, InputDevice::Touch},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameSettings::Set(Setting::PadVibration, row.vibration ? 1 : 0);
    UseDevice(row.device);
    const int before = system().rumbleCount();
    HitPlayer(30);
    BlastAhead(4);
    EXPECT_EQ(system().rumbleCount(), before);
  }
  // Back on the pad with the setting on, the same hit is felt again.
  GameSettings::Set(Setting::PadVibration, 1);
  UseDevice(InputDevice::GamePad);
  EXPECT_GT(RumbleOf([&] { HitPlayer(30); }).strength, 0);
}

}  // namespace
}  // namespace fs::test
