#include <gtest/gtest.h>

#include "npc/AI.h"
#include "npc/kit/NPCAttack.h"
#include "platform/navigation/NavAgent.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/FPSPlayer.h"
#include "vehicles/JeepLogic.h"
#include "VehicleRangeTest.h"

namespace fs::test {
namespace {

using RangeJeep = VehicleRangeTest;

// On the range the enemy jeep drives its path down the west side, stops near the start and
// sets down its soldiers, who shoot at the player standing there.
TEST_F(RangeJeep, TheJeepArrivesNearTheStartAndItsSoldiersFightThePlayer) {
  Open();
  JeepLogic* jeep = FindObjectOfType<JeepLogic>();
  ASSERT_TRUE(jeep);
  const Ref<JeepLogic> logic(jeep);
  for (int frame = 0; frame < 60 * 60 && logic && !logic->unloaded(); ++frame) StepFrames(1);
  ASSERT_TRUE(logic && logic->unloaded()) << "the jeep reached the end of its path";
  const glm::vec3 stop = logic->transform().position();
  EXPECT_LT(glm::distance(glm::vec2(stop.x, stop.z), glm::vec2(kRangeJeepStop.x, kRangeJeepStop.z)), 3);
  Step(1.5);
  FPSPlayer& player = *body().GetComponent<FPSPlayer>();
  const float before = player.hitPoints;
  for (const Ref<Transform>& rider : logic->enemies) {
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->parent(), nullptr);
    EXPECT_TRUE(rider->gameObject().GetComponent<AI>()->enabled());
    EXPECT_TRUE(rider->gameObject().GetComponent<NavAgent>()->isOnNavMesh());
  }
  Step(8);
  EXPECT_LT(player.hitPoints, before) << "the soldiers shoot at the player";
}

}  // namespace
}  // namespace fs::test
