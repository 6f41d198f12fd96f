#include <gtest/gtest.h>

#include "npc/NpcTest.h"
#include "platform/input/Input.h"
#include "platform/kits/vehicle/AiDriver.h"
#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/pathmove/WaypointPath.h"
#include "scenes/prefabs/JeepPrefab.h"
#include "scenes/prefabs/MotorbikePrefab.h"
#include "vehicles/JeepLogic.h"
#include "vehicles/WheelModels.h"

namespace fs::test {
namespace {

using NpcContact = NpcTest;

// The ridden bike running into a soldier kills him outright; the kill counts, and (being a
// bike kill) wakes no hunters even with few enemies left.
TEST_F(NpcContact, ASoldierTouchedByTheBikeDiesAndCounts) {
  Constants::totalEnemies = 3;  // this kill leaves 2: any other kill would wake the hunters
  int wakes = 0;
  const auto listener = CharacterDamage::OnKill.AddListener([&] { ++wakes; });
  AI& soldier = Soldier({0, 0, 12}, 180, {.hitPoints = 100, .shotDamage = 0});
  const Ref<CharacterDamage> damage(soldier.GetComponent<CharacterDamage>());
  MakeMotorbike("Bike", {0, 0.6f, 0});
  StepFrames(30);
  // The rider's throttle, through the controls as a player gives it.
  Input::Scripted().SetAxis("Throttle", 1);
  for (int frame = 0; frame < 6 * 60 && Constants::killCounter == 0; ++frame) StepFrames(1);
  Input::Scripted().ClearAxis("Throttle");
  CharacterDamage::OnKill.RemoveListener(listener);
  EXPECT_EQ(Constants::killCounter, 1);
  EXPECT_TRUE(!damage || damage->hitPoints <= 0);
  EXPECT_EQ(wakes, 0);
}

// A jeep on a short path with three soldiers in the back: passive while riding, set down and
// fighting when the driver stops at the path's end.
TEST_F(NpcContact, TheJeepUnloadsItsRidersWhoThenFight) {
  SceneObject& route = CreateObject("Route");
  auto& path = route.AddComponent<WaypointPath>();
  path.points = {{-20, 0, -10}, {-20, 0, 10}, {-10, 0, 25}};
  path.curved = true;
  JeepLogic& jeep = MakeJeep(path, {-20, 0.6f, -14}, glm::quat(1, 0, 0, 0), 3, 7);
  const Ref<JeepLogic> logic(&jeep);
  PlacePlayer({-10, 0, 38});
  StepFrames(2);
  ASSERT_EQ(jeep.enemies.size(), 3u);
  for (const auto& senses : jeep.enemies_AI) EXPECT_TRUE(senses) << "every soldier rider has senses";
  for (size_t i = 0; i < jeep.enemies.size(); ++i) {
    AI& ai = *jeep.enemies[i]->gameObject().GetComponent<AI>();
    EXPECT_FALSE(ai.enabled());
    EXPECT_EQ(ai.listenRange, 0);
    EXPECT_EQ(ai.attackRange, 50000);
    EXPECT_FALSE(ai.GetComponent<CharacterDamage>()->enabled());
    EXPECT_FALSE(ai.GetComponent<NPCAttack>()->enabled());
    EXPECT_EQ(jeep.enemies[i]->parent(), &jeep.transform());
  }
  EXPECT_EQ(jeep.gameObject().layer(), JeepLogic::kRidingLayer);

  // Riding: the riders go with the jeep, which stays upright.
  Step(3);
  ASSERT_TRUE(logic);
  EXPECT_GT(glm::distance(jeep.transform().position(), glm::vec3(-20, 0.6f, -14)), 10) << "the jeep drives";
  EXPECT_LT(glm::distance(jeep.enemies[0]->position(), jeep.transform().position()), 3) << "the riders ride along";
  EXPECT_NEAR(glm::dot(jeep.transform().up(), glm::vec3(0, 1, 0)), 1, 1e-3f);

  // The end of the path.
  for (int frame = 0; frame < 30 * 60 && !jeep.unloaded(); ++frame) StepFrames(1);
  ASSERT_TRUE(jeep.unloaded()) << "the jeep reached the end of its path";
  Step(1.2);
  const glm::vec3 stop = jeep.transform().position();
  EXPECT_LT(glm::distance(glm::vec2(stop.x, stop.z), glm::vec2(-10, 25)), 3);
  EXPECT_FALSE(jeep.driver->enabled());
  EXPECT_FALSE(jeep.tyresAnimator.front()->enabled());
  EXPECT_FALSE(jeep.fakeEnemy->activeSelf());
  EXPECT_EQ(jeep.gameObject().layer(), JeepLogic::kUnloadedLayer);
  for (size_t i = 0; i < jeep.enemies.size(); ++i) {
    SCOPED_TRACE(i);
    AI& ai = *jeep.enemies[i]->gameObject().GetComponent<AI>();
    EXPECT_EQ(jeep.enemies[i]->parent(), nullptr);
    EXPECT_TRUE(ai.enabled());
    EXPECT_TRUE(ai.standWatch);
    EXPECT_EQ(ai.listenRange, 20000);
    EXPECT_TRUE(ai.GetComponent<CharacterDamage>()->enabled());
    EXPECT_TRUE(ai.GetComponent<NPCAttack>()->enabled());
    EXPECT_TRUE(ai.GetComponent<NavAgent>()->isOnNavMesh()) << "set down on the ground";
    const glm::vec3 local = jeep.transform().InverseTransformPoint(jeep.enemies[i]->position());
    EXPECT_GT(std::abs(local.x), 1.2f) << "beside the jeep, clear of its body";
    EXPECT_LT(jeep.enemies[i]->position().y, 0.3f);
  }
  // They fight: the player, in the open 13 m away, is shot at.
  const float before = player->hitPoints;
  Step(8);
  EXPECT_LT(player->hitPoints, before);
}

// A rider without a behaviour is still set down and shown; an inactive one is woken.
TEST_F(NpcContact, ARiderWithoutBehaviourIsSetDownAndAnInactiveOneWoken) {
  SceneObject& route = CreateObject("Route");
  auto& path = route.AddComponent<WaypointPath>();
  path.points = {{0, 0, 0}, {0, 0, 10}};
  JeepLogic& jeep = MakeJeep(path, {0, 0.6f, -2}, glm::quat(1, 0, 0, 0), 1, 5);
  SceneObject& plain = CreateObject("Crate", &jeep.transform());
  plain.transform().SetLocalPosition({0, 0.8f, -1});
  jeep.enemies.emplace_back(plain.transform());
  SceneObject& asleep = jeep.enemies.front()->gameObject();
  asleep.SetActive(false);
  StepFrames(2);
  EXPECT_FALSE(jeep.enemies_AI[1]);
  for (int frame = 0; frame < 20 * 60 && !jeep.unloaded(); ++frame) StepFrames(1);
  ASSERT_TRUE(jeep.unloaded());
  Step(1.2);
  EXPECT_EQ(plain.transform().parent(), nullptr);
  EXPECT_TRUE(plain.activeSelf());
  EXPECT_TRUE(asleep.activeSelf());
  EXPECT_EQ(asleep.transform().parent(), nullptr);
}

}  // namespace
}  // namespace fs::test
