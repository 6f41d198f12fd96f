#include "mission/LevelHandler.h"
#include "mission/SceneUIManager.h"
#include "mission/props/BarrelDestroy.h"
#include "mission/props/ExplosionEffect.h"
#include "mission/props/PropsTest.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/ExplosiveObject.h"

namespace fs::test {
namespace {

// The level of the first chapter whose rule wants the bridge blown, as its level file lays it
// out: the barrel stands on the deck, and its blast drops both halves of the bridge into the
// river as the rule completes the level.
TEST_F(PropsTest, TheBarrelOnTheBridgeBringsTheBridgeDownAndCompletesItsLevel) {
  StartPlaying(0, 2, 2, 2);
  BarrelDestroy* barrel = FindObjectOfType<BarrelDestroy>();
  ASSERT_NE(barrel, nullptr);
  Transform& bridge = handler().Bridge->transform();
  Transform* spans[] = {bridge.Find("SpanNear"), bridge.Find("SpanFar")};
  ASSERT_NE(spans[0], nullptr);
  ASSERT_NE(spans[1], nullptr);
  // On the middle of the deck, not on the ground beside it.
  const glm::vec3 at = barrel->transform().position();
  EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(bridge.position().x, bridge.position().z)), 1.0f);
  EXPECT_NEAR(at.y, spans[0]->position().y, 0.05f);

  barrel->GetComponent<ExplosiveObject>()->ApplyDamage({.amount = 1000});
  StepFrames(1);
  EXPECT_NE(FindObjectOfType<ExplosionEffect>(), nullptr);
  Step(1);
  // Each half still hangs from its bank while its inner end lies down in the river.
  const float inner[] = {7, -7};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(spans[i]->position().y, 1.0f, 0.01f);
    EXPECT_LT(spans[i]->TransformPoint({0, 0, inner[i]}).y, 0.0f);
  }
  EXPECT_TRUE(CompletionStarted());
}

// The level whose second kill takes the bridge away: the player sees it lying broken in the
// river where it stood, not a river with nothing over it.
TEST_F(PropsTest, WhereTheStoryDropsTheBridgeItsRuinsFallInItsPlace) {
  StartPlaying(0, 3, 2, 0);
  SceneObject& bridge = *handler().Bridge;
  ASSERT_TRUE(bridge.activeInHierarchy());
  Kill(2);
  StepFrames(1);
  EXPECT_FALSE(bridge.activeSelf());
  SceneObject* ruins = FindObject("BrokenRoad");
  ASSERT_NE(ruins, nullptr);
  EXPECT_TRUE(ruins->activeInHierarchy());
  EXPECT_LT(glm::distance(ruins->transform().position(), bridge.transform().position()), 0.01f);
  Step(1);
  Transform* near = ruins->transform().Find("SpanNear");
  ASSERT_NE(near, nullptr);
  EXPECT_LT(near->TransformPoint({0, 0, 7}).y, 0.0f);
}

}  // namespace
}  // namespace fs::test
