/*
 * Drives the player's input on the range with scripted axes and buttons, then reads back the
 * fields the rest of the rig works from. Scripted values take effect when a frame is stepped,
 * whereas ZoomOn and RocketFire are called directly and checked at once. Settings, the rocket
 * count and the time scale are static state, so the order of steps within a test matters.
 */
#include "core/Constants.h"
#include "core/GameSettings.h"
#include "player/PlayerTest.h"
#include "player/kit/RocketLauncher.h"

namespace fs::test {
namespace {

class InputTest : public RangeTest {
 protected:
  ScriptedInput& scripted() { return Input::Scripted(); }
};

// Counts the shots in place of firing rockets, and can stand in input().weapon because it is a
// RocketLauncher.
class CountingLauncher final : public RocketLauncher {
 public:
  int shots = 0;
  void Shoot() override { ++shots; }
};

TEST(DeadzoneTest, TheRadialDeadZoneRescalesTheRest) {
  struct Case {
    glm::vec2 stick;
    float length;
  };
  // With a dead zone of 0.15, a push of 0.575 gives (0.575 - 0.15) / (1 - 0.15) = 0.5, and exactly
  // 0.15 still gives 0. The diagonal has length 1 and must stay 1; rescaling each axis by itself
  // would give about 0.93.
  const Case cases[] = {{{0.1f, 0}, 0}, {{0, -0.1f}, 0}, {{0.575f, 0}, 0.5f}, {{0, 0.575f}, 0.5f}, {{1, 0}, 1},
                        {{0.7071068f, 0.7071068f}, 1}, {{0.15f, 0}, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(glm::length(InputControl::ApplyDeadzone(c.stick, 0.15f)), c.length, 1e-5f)
        << c.stick.x << "," << c.stick.y;
  }
}

TEST_F(InputTest, SticksAndDirectionButtonsMakeTheMovement) {
  LoadRange();
  struct Case {
    const char* name;
    float stickX;
    std::vector<const char*> held;
    float moveXButton, moveX;
  };
  // The expected values are the stick after its dead zone plus the buttons, held within 1: left
  // with the stick half right is -1 + 0.5 = -0.5, and right with the stick fully right is 1, not
  // 2. Opposite buttons cancel.
  const Case cases[] = {
      {"stick a little", 0.1f, {}, 0, 0},
      {"stick half way", 0.575f, {}, 0, 0.5f},
      {"left and right held", 0, {"Left", "Right"}, 0, 0},
      {"both held and the stick fully right", 1, {"Left", "Right"}, 0, 1},
      {"right held and the stick right", 1, {"Right"}, 1, 1},
      {"left held and the stick half right", 0.575f, {"Left"}, -1, -0.5f},
  };
  for (const Case& c : cases) {
    scripted().SetAxis("Horizontal", c.stickX);
    for (const char* b : c.held) scripted().HoldButton(b);
    StepFrames(1);
    EXPECT_FLOAT_EQ(input().moveXButton, c.moveXButton) << c.name;
    EXPECT_NEAR(input().moveX, c.moveX, 1e-5f) << c.name;
    for (const char* b : c.held) scripted().ReleaseButton(b);
  }
}

TEST_F(InputTest, APadDirectionIsPressedOnItsFirstFrameOnly) {
  LoadRange();
  scripted().SetAxis("Xbox Dpad X", 1);
  std::vector<bool> presses;
  for (int frame = 0; frame < 3; ++frame) {
    StepFrames(1);
    presses.push_back(input().xboxDpadRightPress);
    EXPECT_TRUE(input().xboxDpadRightHold);
  }
  EXPECT_EQ(presses, (std::vector<bool>{true, false, false}));
  // The axis has to be seen back at rest for a frame, which clears xbdpRstate, before another push
  // counts as a new press.
  scripted().SetAxis("Xbox Dpad X", 0);
  StepFrames(1);
  EXPECT_FALSE(input().xboxDpadRightHold);
  EXPECT_FALSE(input().xbdpRstate);
  scripted().SetAxis("Xbox Dpad X", 1);
  StepFrames(1);
  EXPECT_TRUE(input().xboxDpadRightPress);
}

TEST_F(InputTest, ZoomTogglesAndRocketsRunOut) {
  LoadRange();
  input().ZoomOn();
  EXPECT_TRUE(input().zoomHold);
  EXPECT_TRUE(input().zoomPress);
  // Set by hand so that the second ZoomOn, which leaves the sights, has a crouch to clear.
  input().crouchHold = true;
  input().ZoomOn();
  EXPECT_FALSE(input().zoomHold);
  EXPECT_FALSE(input().zoomPress);
  EXPECT_FALSE(input().crouchHold);
  EXPECT_TRUE(input().sprintHold);

  input().weapon = {};  // as in a scene without a launcher
  input().RocketFire();  // no launcher: nothing, and no rocket used
  EXPECT_EQ(Constants::rocketfire, 4);
  auto& launcher = CreateObject("Launcher").AddComponent<CountingLauncher>();
  input().weapon = launcher;
  // The fifth call finds the count at 0, so it neither shoots nor takes the count below zero.
  for (int i = 0; i < 5; ++i) input().RocketFire();
  EXPECT_EQ(launcher.shots, 4);
  EXPECT_EQ(Constants::rocketfire, 0);
}

TEST_F(InputTest, LeavingTheSightsStandsAToggledCrouchUpButNotAHeldOne) {
  LoadRange();
  for (const bool toggle : {true, false}) {
    SCOPED_TRACE(toggle ? "toggled" : "held");
    GameSettings::Set(Setting::CrouchToggle, toggle ? 1 : 0);
    scripted().HoldButton("Crouch");
    StepFrames(2);
    ASSERT_TRUE(input().crouchHold);
    // The first call enters the sights and the second leaves them, with the crouch button down
    // throughout. A held crouch must outlast that, while a toggled one is cleared and the button,
    // still down, is no new press.
    input().ZoomOn();
    input().ZoomOn();
    StepFrames(1);
    EXPECT_EQ(input().crouchHold, !toggle);
    scripted().ReleaseButton("Crouch");
    StepFrames(1);
    input().crouchHold = false;
  }
}

TEST_F(InputTest, TheLookPadTurnsTheCameraUnlessThirdPersonOrPaused) {
  LoadRange();
  const glm::quat before = camera().localRotation();
  scripted().SetAxis("Mouse X", 0.5f);
  StepFrames(1);
  EXPECT_GT(look().horizontalDelta, 0);
  // The dot product of two unit quaternions is the cosine of half the angle between them, so this
  // asks for a turn of more than about half a degree.
  EXPECT_LT(glm::dot(camera().localRotation(), before), 0.99999f);

  look().thirdPerson = true;
  const glm::quat held = camera().localRotation();
  StepFrames(1);
  EXPECT_GT(look().horizontalDelta, 0);
  EXPECT_EQ(camera().localRotation(), held);

  look().thirdPerson = false;
  // The axis still reads 0.5 here, so only the stopped clock can keep the yaw where it is.
  Time::SetTimeScale(0);
  const float yaw = look().rotationX;
  StepFrames(3);
  EXPECT_EQ(look().rotationX, yaw);
  Time::SetTimeScale(1);
}

TEST_F(InputTest, TheLookClampsThePitch) {
  LoadRange();
  scripted().SetAxis("Mouse Y", 1);
  Step(3);
  // The bound lets the pitch pass maximumY by up to one YSensitivity, so this does not pin the
  // clamp exactly.
  EXPECT_LE(look().rotationY, look().maximumY + look().YSensitivity + 1e-3f);
}

}  // namespace
}  // namespace fs::test
