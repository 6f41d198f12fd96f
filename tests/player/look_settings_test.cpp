// The player's look settings on the combat range's real rig: the mouse turns the view by the
// sensitivity times its counts, the invert setting flips the vertical turn, the zoomed
// sensitivity applies only while zoomed, the field of view is the camera's at rest, and every
// one of them is still there after a relaunch.
#include <cmath>

#include "core/Constants.h"
#include "core/GameSettings.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/prefs/Prefs.h"
#include "player/PlayerTest.h"

namespace fs::test {
namespace {

// "Mouse X"/"Mouse Y" read 0.1 per mouse count.
constexpr float kAxisPerCount = 0.1f;

class LookSettingsTest : public RangeTest {
 protected:
  /// The range with the mouse captured; `gun` in hand (5: the scoped rifle).
  void Begin(int gun = -1) {
    if (gun >= 0) {
      Constants::levelSelected = 1;
      Constants::gunSelected = gun;
    }
    LoadRange();
    StepFrames(180);  // past the gun's draw
    Input::SetPointerCaptureWanted(true);
    Input::Scripted().MoveMouse({640, 360});
    StepFrames(2);
  }

  /// The view's yaw and pitch turn, in degrees, of one frame's mouse move by `counts`.
  glm::vec2 TurnOf(glm::vec2 counts) {
    const float yaw = look().rotationX, pitch = look().rotationY;
    // Screen y grows downward: a move up is a negative count there.
    Input::Scripted().MoveMouseBy({counts.x, -counts.y});
    StepFrames(1);
    float dYaw = std::fmod(look().rotationX - yaw + 540.0f, 360.0f) - 180.0f;
    return {dYaw, look().rotationY - pitch};
  }

  void Zoom(bool on) {
    if (player().zoomed != on) input().ZoomOn();
    // Past the easing of the field of view, so the narrowing is the sights' own.
    StepFrames(60);
  }
};

TEST_F(LookSettingsTest, MouseTurnsBySensitivityTimesCounts) {
  Begin();
  struct Row {
    float sensitivity;
    glm::vec2 counts;
  };
  const Row rows[] = {{2, {10, 0}}, {4, {-10, 0}}, {0.5f, {20, 0}}, {3, {0, 10}}, {1, {0, -20}}};
  for (const Row& r : rows) {
    GameSettings::Set(Setting::LookSensitivity, r.sensitivity);
    const glm::vec2 turn = TurnOf(r.counts);
    const glm::vec2 wanted = r.counts * (kAxisPerCount * r.sensitivity);
    EXPECT_NEAR(turn.x, wanted.x, 1e-3) << r.sensitivity;
    EXPECT_NEAR(turn.y, wanted.y, 1e-3) << r.sensitivity;
  }
}

TEST_F(LookSettingsTest, InvertFlipsOnlyTheVerticalTurn) {
  Begin();
  GameSettings::Set(Setting::LookSensitivity, 2);
  const glm::vec2 plain = TurnOf({10, 10});
  GameSettings::Set(Setting::InvertLook, 1);
  const glm::vec2 inverted = TurnOf({10, 10});
  EXPECT_GT(plain.y, 0.5f);
  EXPECT_NEAR(inverted.y, -plain.y, 1e-3);
  EXPECT_NEAR(inverted.x, plain.x, 1e-3);
}

TEST_F(LookSettingsTest, ZoomedSensitivityAppliesOnlyWhileZoomed) {
  GameSettings::Set(Setting::LookSensitivity, 2);
  GameSettings::Set(Setting::ZoomSensitivity, 4);
  Begin(5);
  ASSERT_EQ(weapons().CurrentWeaponBehaviorComponent->weaponNumber, 5);
  const float atRest = TurnOf({10, 0}).x;
  EXPECT_NEAR(atRest, 10 * kAxisPerCount * 2, 1e-3);

  Zoom(true);
  ASSERT_TRUE(player().zoomed);
  const CameraControl& cam = *camera().gameObject().GetComponent<CameraControl>();
  ASSERT_LT(cam.fieldOfView, cam.defaultFov) << "the sights narrow the view";
  const float narrowing = cam.fieldOfView / cam.defaultFov;
  EXPECT_NEAR(TurnOf({10, 0}).x, 10 * kAxisPerCount * 4 * narrowing, 1e-2);
  // The look sensitivity does not reach the zoomed view.
  GameSettings::Set(Setting::LookSensitivity, 0.5f);
  EXPECT_NEAR(TurnOf({10, 0}).x, 10 * kAxisPerCount * 4 * narrowing, 1e-2);

  Zoom(false);
  ASSERT_FALSE(player().zoomed);
  EXPECT_NEAR(TurnOf({10, 0}).x, 10 * kAxisPerCount * 0.5f, 1e-3);
}

TEST_F(LookSettingsTest, FieldOfViewIsTheCamerasAtRestAtOnce) {
  Begin();
  const CameraControl& cam = *camera().gameObject().GetComponent<CameraControl>();
  EXPECT_FLOAT_EQ(cam.fieldOfView, 60);
  GameSettings::Set(Setting::FieldOfView, 90);
  StepFrames(60);
  EXPECT_NEAR(cam.fieldOfView, 90, 0.1f);
  EXPECT_NEAR(camera().gameObject().GetComponent<Camera>()->fieldOfView, 90, 0.1f);
}

TEST_F(LookSettingsTest, TheRecoilSettingScalesTheViewsKickPerShot) {
  Begin(2);
  auto kickOfOneShot = [&](float share) {
    GameSettings::Set(Setting::RecoilKick, share);
    StepFrames(90);  // the last kick recovered, the gun ready
    look().recoilY = 0;
    input().Fire(true);
    StepFrames(1);
    input().Fire(false);
    const float kick = look().recoilY;
    StepFrames(30);
    return kick;
  };
  const float full = kickOfOneShot(1);
  ASSERT_GT(full, 0);
  EXPECT_NEAR(kickOfOneShot(0.5f), full * 0.5f, full * 0.05f);
  EXPECT_FLOAT_EQ(kickOfOneShot(0), 0);
}

TEST_F(LookSettingsTest, EverySettingSurvivesARelaunch) {
  Begin();
  struct Row {
    Setting setting;
    float value;
  };
  const Row rows[] = {{Setting::LookSensitivity, 3.25f},
                      {Setting::ZoomSensitivity, 0.75f},
                      {Setting::InvertLook, 1},
                      {Setting::FieldOfView, 95}};
  for (const Row& r : rows) GameSettings::Set(r.setting, r.value);
  Relaunch();
  for (const Row& r : rows) EXPECT_FLOAT_EQ(GameSettings::Get(r.setting), r.value) << GameSettings::Info(r.setting).key;
  // And the relaunched rig takes them up.
  LoadRange();
  EXPECT_NEAR(camera().gameObject().GetComponent<CameraControl>()->fieldOfView, 95, 0.1f);
}

}  // namespace
}  // namespace fs::test
