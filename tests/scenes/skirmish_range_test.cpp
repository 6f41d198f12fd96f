// The skirmish range stages each scripted fight once, and the player's rounds still land on
// it after the friendly soldier's set-up has taken the player's body out of the enemies' sight;
// the range's fire stings but never brings him down.
#include <algorithm>

#include "core/Constants.h"
#include "mission/props/MyExplosiveObject.h"
#include "npc/CustomRunEnemyToPoint.h"
#include "npc/EnemiesHandler.h"
#include "npc/EnemyAi.h"
#include "npc/Good_NPC_Behaivour_Setting.h"
#include "npc/KillCamera.h"
#include "npc/MachineGunInstantiate.h"
#include "npc/ZombiesHandler.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "player/PlayerWeapons.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/WeaponBehavior.h"
#include "scenes/prefabs/SkirmishRange.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class SkirmishRangeTest : public GameTest {};

TEST_F(SkirmishRangeTest, EachSetUpIsStagedOnceAndThePlayersRoundsStillLand) {
  Load("SkirmishRange");
  Step(1);
  EXPECT_EQ(Constants::totalEnemies, skirmish::kEnemies);
  EXPECT_EQ(FindObjectsOfType<EnemyAi>().size(), 2u);
  EXPECT_TRUE(EnemiesHandler::instance);
  EXPECT_TRUE(ZombiesHandler::instance);
  EXPECT_EQ(Constants::totalCovers, 2);
  EXPECT_EQ(FindObjectsOfType<CustomRunEnemyToPoint>().size(), size_t(skirmish::kRunners) + 1);  // the squad and the first gunner
  EXPECT_TRUE(Good_NPC_Behaivour_Setting::instance);
  ASSERT_TRUE(MachineGunInstantiate::instance);
  EXPECT_EQ(MachineGunInstantiate::instance->machineGunPrefabs.size(), size_t(skirmish::kCrews));
  EXPECT_TRUE(FinishingShot::instance);

  // A round at a path enemy kills it, through the real weapon and rays.
  EnemyAi& enemy = *FindObjectsOfType<EnemyAi>()[0];
  Ref<EnemyAi> alive(&enemy);
  WeaponBehavior& gun = *FindObjectOfType<PlayerWeapons>()->CurrentWeaponBehaviorComponent;
  gun.gun.spread = 0;
  Transform& eye = FindWithTag("MainCamera")->transform();
  eye.LookAt(enemy.transform().position() + glm::vec3(0, 1.2f, 0));
  gun.Fire();
  StepFrames(1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Constants::killCounter, 1);
}

// The whole range fires at a player who stands in the open after his first shot: the rounds
// sting (he is hit again and again) but never bring him down, as nothing would get him up.
TEST_F(SkirmishRangeTest, TheRangesFireStingsButNeverBringsThePlayerDown) {
  Load("SkirmishRange");
  Step(1);
  FPSPlayer& player = *FindObjectOfType<FPSPlayer>();
  WeaponBehavior& gun = *FindObjectOfType<PlayerWeapons>()->CurrentWeaponBehaviorComponent;
  FindWithTag("MainCamera")->transform().LookAt({0, 1.5f, 28});
  gun.Fire();
  // Out into the middle of the range, in sight of every set-up.
  player.transform().SetPosition({0, 0.1f, 14});
  float lowest = player.hitPoints;
  for (int second = 0; second < 120 && !player.dead(); ++second) {
    Step(1);
    lowest = std::min(lowest, player.hitPoints);
  }
  EXPECT_FALSE(player.dead());
  EXPECT_LT(lowest, player.maximumHitPoints) << "the enemies did fire on him";
  EXPECT_GE(lowest, 1);
}

// Blowing the gun up with its first crew leaves no gun for the other two: the range stops
// waiting for them, so its last enemy can still be reached.
TEST_F(SkirmishRangeTest, ADestroyedGunTakesTheCrewsStillWaitingOffTheRangesTotal) {
  Load("SkirmishRange");
  Step(1);
  ASSERT_EQ(MachineGunInstantiate::instance->currentMachineGunInstance, 1);
  MyExplosiveObject* gun = FindObjectOfType<MyExplosiveObject>();
  ASSERT_NE(gun, nullptr);
  gun->ApplyDamage({.amount = gun->hitPoints + 1});
  Step(0.5);
  EXPECT_EQ(Constants::totalEnemies, skirmish::kEnemies - (skirmish::kCrews - 1));
  Step(5);
  EXPECT_EQ(MachineGunInstantiate::instance->currentMachineGunInstance, 1) << "nobody comes for a wrecked gun";
}

}  // namespace
}  // namespace fs::test
