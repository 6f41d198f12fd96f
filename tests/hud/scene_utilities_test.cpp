// The small scene components that scene events and scene content use: the activation relays,
// the spinning and following movers, and the scene-data holder that must do nothing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "hud/FollowPlayer.h"
#include "hud/OnDisable_.h"
#include "hud/OnEnable_.h"
#include "hud/RotatObject.h"
#include "hud/TempScript.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class SceneUtilityTest : public RuntimeTest {};

TEST_F(SceneUtilityTest, TheRelaysFireOnEveryActivationAndDeactivation) {
  SceneObject& o = CreateObject("relay");
  int shown = 0, hidden = 0;
  o.AddComponent<OnEnable_>().m_MyEvent.AddListener([&] { ++shown; });
  o.AddComponent<OnDisable_>().m_MyEvent.AddListener([&] { ++hidden; });
  StepFrames(1);
  EXPECT_EQ(shown, 1) << "an object made active is shown once as it wakes";
  for (int i = 0; i < 3; ++i) {
    o.SetActive(false);
    o.SetActive(true);
  }
  EXPECT_EQ(hidden, 3);
  EXPECT_EQ(shown, 4);
}

TEST_F(SceneUtilityTest, TheSpinnerTurnsAboutItsOwnAxesByHalfItsSettingTimesTenDegreesAFrame) {
  SceneObject& o = CreateObject("spinner");
  o.transform().SetEulerAngles({0, 0, 90});  // tipped over: its own y axis lies along the world's -x
  const glm::vec3 up = o.transform().up();
  const glm::vec3 forward = o.transform().forward();
  o.AddComponent<RotatObject>().rotateAxes = {0, 1, 0};
  StepFrames(6);  // 6 frames of 5 degrees
  EXPECT_NEAR(glm::length(o.transform().up() - up), 0, 1e-5f) << "the turn is about its own y";
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(o.transform().forward(), forward))), 30, 1e-3f);
}

TEST_F(SceneUtilityTest, TheFollowerTakesTheTargetsGroundPositionAfterEverythingHasMoved) {
  struct Walker : Behaviour {
    void Update() override { transform().SetPosition(transform().position() + glm::vec3(1, 0.5f, -2)); }
  };
  SceneObject& follower = CreateObject("follower");
  follower.transform().SetPosition({0, 7, 0});
  SceneObject& target = CreateObject("target");  // made later: it moves after the follower's Update
  target.AddComponent<Walker>();
  follower.AddComponent<FollowPlayer>().target = target.transform();
  StepFrames(2);
  EXPECT_EQ(follower.transform().position(), glm::vec3(2, 7, -4));
}

TEST_F(SceneUtilityTest, TheSceneDataHolderMakesNothingOfItsTemplates) {
  SceneObject& holder = CreateObject("plants");
  SceneObject& spot = CreateObject("spot");
  auto& data = holder.AddComponent<TempScript>();
  data.plantsPrefabs.push_back([]() -> SceneObject& { return CreateObject("plant"); });
  data.positions.push_back(spot.transform());
  const size_t objects = runtime().objectCount();
  StepFrames(10);
  EXPECT_EQ(runtime().objectCount(), objects);
}

}  // namespace
}  // namespace fs::test
