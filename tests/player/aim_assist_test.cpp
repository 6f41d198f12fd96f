// Aim assistance on the combat range's real rig and physics: a pad's stick and the touch look
// pad turn slower while the view rests on an enemy, by the setting's level; an enemy behind a
// wall, a body that is no enemy and the mouse get none of it; the setting is kept across a
// relaunch.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/GameSettings.h"
#include "core/HitLayers.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/AimAssist.h"
#include "player/PlayerTest.h"

namespace fs::test {
namespace {

class AimAssistTest : public RangeTest {
 protected:
  void SetUp() override {
    LoadRange();
    StepFrames(120);
    // Up over the range's own targets, so nothing but what a test puts there is in the view.
    look().rotationY = 45;
    look().transform().SetLocalRotation(Euler({-45, look().rotationX, 0}));
    StepFrames(1);
  }

  /// A body on `layer` standing `metres` ahead of the view's centre.
  SceneObject& BodyAhead(float metres, HitLayer layer = HitLayer::Npc) {
    SceneObject& body = CreateObject("AssistTarget");
    body.SetLayer(LayerIndex(layer));
    body.transform().SetPosition(camera().position() + camera().forward() * metres);
    body.AddComponent<CapsuleCollider>(0.4f, 1.8f);
    return body;
  }
  SceneObject& WallAhead(float metres) {
    SceneObject& wall = CreateObject("AssistWall");
    wall.transform().SetPosition(camera().position() + camera().forward() * metres);
    wall.AddComponent<BoxCollider>(glm::vec3(3, 3, 0.2f));
    return wall;
  }

  /// The yaw turned in one frame by `device` pushing right: the pad's right stick half over,
  /// the look pad's axis, or a mouse move of 10 counts.
  float TurnBy(InputDevice device) {
    runtime().GetSystem<InputSystem>()->NoteDevice(device);
    const float before = look().rotationX;
    switch (device) {
      case InputDevice::GamePad: Input::Scripted().SetPadAxis(PadAxis::RightX, 0.5f); break;
      case InputDevice::Touch: Input::Scripted().SetAxisForFrame("Mouse X", 0.5f); break;
      case InputDevice::KeyboardMouse: Input::Scripted().MoveMouseBy({10, 0}); break;
    }
    StepFrames(1);
    Input::Scripted().SetPadAxis(PadAxis::RightX, 0);
    const float turned = std::fmod(look().rotationX - before + 540.0f, 360.0f) - 180.0f;
    // Back where it was, so the next row aims at the same body.
    look().rotationX = before;
    look().transform().SetLocalRotation(Euler({-look().rotationY, before, 0}));
    StepFrames(1);
    return turned;
  }
};

TEST_F(AimAssistTest, TheThumbsTurnSlowerOverAnEnemyAndTheMouseDoesNot) {
  Input::SetPointerCaptureWanted(true);
  StepFrames(1);
  struct Row {
    InputDevice device;
    int level;
    float kept;
  };
  const Row rows[] = {
      {InputDevice::GamePad, 0, 1},    {InputDevice::GamePad, 1, 0.65f}, {InputDevice::GamePad, 2, 0.4f},
      {InputDevice::Touch, 2, 0.4f},   {InputDevice::Touch, 1, 0.65f},   {InputDevice::KeyboardMouse, 2, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(r.device) << " level " << r.level);
    GameSettings::Set(Setting::AimAssist, static_cast<float>(r.level));
    const float free = TurnBy(r.device);
    ASSERT_GT(free, 0.1f);
    SceneObject& enemy = BodyAhead(4);
    StepFrames(1);
    EXPECT_NEAR(TurnBy(r.device), free * r.kept, 1e-3f * free + 1e-4f);
    Destroy(enemy);
    StepFrames(1);
  }
}

TEST_F(AimAssistTest, NoneOverAnEnemyBehindAWallOrABodyThatIsNoEnemy) {
  GameSettings::Set(Setting::AimAssist, 2);
  const float free = TurnBy(InputDevice::GamePad);
  SceneObject& enemy = BodyAhead(8);
  SceneObject& wall = WallAhead(4);
  StepFrames(1);
  EXPECT_NEAR(TurnBy(InputDevice::GamePad), free, 1e-4f);
  Destroy(wall);
  StepFrames(1);
  EXPECT_LT(TurnBy(InputDevice::GamePad), free * 0.5f);
  Destroy(enemy);
  // A zombie is an enemy; a crate on the default layer is not.
  SceneObject& zombie = BodyAhead(5, HitLayer::Zombie);
  StepFrames(1);
  EXPECT_LT(TurnBy(InputDevice::GamePad), free * 0.5f);
  Destroy(zombie);
  BodyAhead(5, HitLayer::Default);
  StepFrames(1);
  EXPECT_NEAR(TurnBy(InputDevice::GamePad), free, 1e-4f);
}

TEST_F(AimAssistTest, ZoomingInPullsTheViewTowardAnEnemyInSightButNotForTheMouse) {
  // The angle between the view's centre and a body 4 degrees to its right, after zooming in.
  auto angleAfterZoom = [&](InputDevice device, int level, bool wall) {
    GameSettings::Set(Setting::AimAssist, static_cast<float>(level));
    runtime().GetSystem<InputSystem>()->NoteDevice(device);
    const glm::vec3 eye = camera().position();
    const glm::vec3 aside = glm::angleAxis(glm::radians(-4.0f), glm::vec3(0, 1, 0)) * camera().forward();
    SceneObject& enemy = CreateObject("PullTarget");
    enemy.SetLayer(LayerIndex(HitLayer::Npc));
    enemy.transform().SetPosition(eye + aside * 10.0f);
    enemy.AddComponent<CapsuleCollider>(0.4f, 1.8f);
    SceneObject* cover = wall ? &WallAhead(5) : nullptr;
    StepFrames(1);
    input().ZoomOn();
    StepFrames(30);
    const glm::vec3 to = glm::normalize(enemy.transform().position() - camera().position());
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(to, camera().forward()), -1.0f, 1.0f)));
    input().ZoomOn();  // out again
    StepFrames(30);
    Destroy(enemy);
    if (cover) Destroy(*cover);
    look().rotationX = 0;
    look().transform().SetLocalRotation(Euler({-look().rotationY, 0, 0}));
    StepFrames(2);
    return angle;
  };
  look().rotationX = 0;
  look().transform().SetLocalRotation(Euler({-look().rotationY, 0, 0}));
  StepFrames(2);
  // The sights move the eye a little, so the angle unassisted is the measure.
  const float unassisted = angleAfterZoom(InputDevice::GamePad, 0, false);
  ASSERT_GT(unassisted, 2);
  EXPECT_NEAR(angleAfterZoom(InputDevice::KeyboardMouse, 2, false), unassisted, 0.05f) << "the mouse is never pulled";
  EXPECT_LT(angleAfterZoom(InputDevice::GamePad, 2, false), unassisted * 0.3f);
  EXPECT_LT(angleAfterZoom(InputDevice::Touch, 1, false), unassisted * 0.6f);
  EXPECT_NEAR(angleAfterZoom(InputDevice::GamePad, 2, true), unassisted, 0.05f) << "not through a wall";
}

TEST_F(AimAssistTest, TheLevelIsKeptAcrossARelaunch) {
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::AimAssist), 1);
  GameSettings::Set(Setting::AimAssist, 2);
  Relaunch();
  EXPECT_FLOAT_EQ(GameSettings::Get(Setting::AimAssist), 2);
}

}  // namespace
}  // namespace fs::test
