/*
 * Checks what _GameManager resets when it is created, what it sets on Start and how its timed
 * activation counts time, and that starting a Constants component sets Constants::oneTime again.
 */
#include "core/Constants.h"
#include "core/_GameManager.h"
#include "platform/time/Time.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class GameManagerTest : public GameTest {};

TEST_F(GameManagerTest, CreationRunsTheGameAtNormalSpeedAndStartArmsTheIntroVideo) {
  Time::SetTimeScale(0);
  _GameManager::PlayerHealth = 20;
  auto& manager = CreateObject("GameManager").AddComponent<_GameManager>();
  // Wakes the component without stepping a frame, so the values reset on creation can be told
  // apart from isVideo, which turns true only in the frame below.
  runtime().WakePending();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(_GameManager::PlayerHealth, 100);
  EXPECT_EQ(_GameManager::Instance.get(), &manager);
  EXPECT_FALSE(_GameManager::isVideo);
  StepFrames(1);
  EXPECT_TRUE(_GameManager::isVideo);
}

TEST_F(GameManagerTest, TimedActivationWaitsScaledTime) {
  auto& manager = CreateObject("GameManager").AddComponent<_GameManager>();
  SceneObject& target = CreateObject("Target");
  target.SetActive(false);
  StepFrames(1);
  manager.StartRoutine(manager.Timer_To_Activate_Object(1.5f, target));
  Time::SetTimeScale(0);
  // At scale 0 these three seconds add nothing to the 1.5 s wait. Afterwards 1.4 s falls short and
  // 0.2 s more makes 1.6.
  Step(3);
  EXPECT_FALSE(target.activeSelf());
  Time::SetTimeScale(1);
  Step(1.4);
  EXPECT_FALSE(target.activeSelf());
  Step(0.2);
  EXPECT_TRUE(target.activeSelf());
}

TEST_F(GameManagerTest, ConstantsComponentReArmsTheReviveOffer) {
  Constants::oneTime = false;
  CreateObject("Constants").AddComponent<Constants>();
  StepFrames(1);
  EXPECT_TRUE(Constants::oneTime);
}

}  // namespace
}  // namespace fs::test
