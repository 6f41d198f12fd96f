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
#include "npc/MachineGunLogic.h"
#include "npc/CharacterDamage.h"
#include "platform/physics/Physics.h"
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

// The nest's last gunner, the range's last enemy, shot from a little left of the start: the
// eye's line to his head passes just over the friendly soldier at his post, the muzzle's line
// below it goes through him. The slow bullet flies past the friend and the gunner falls (it
// used to end on the friend, 1000 of friendly fire, and every further round did the same).
TEST_F(SkirmishRangeTest, TheNestsLastGunnerFallsToTheSlowBulletFiredPastTheFriendlySoldier) {
  Load("SkirmishRange");
  Step(1);
  MachineGunInstantiate& nest = *MachineGunInstantiate::instance;
  for (int crew = 1; crew <= skirmish::kCrews; ++crew) {
    for (int frame = 0; frame < 60 * 30; ++frame) {
      if (MachineGunLogic::instance && MachineGunLogic::instance->manned() && nest.currentMachineGunInstance == crew) break;
      StepFrames(1);
    }
    ASSERT_TRUE(MachineGunLogic::instance && MachineGunLogic::instance->manned()) << "crew " << crew;
    if (crew == skirmish::kCrews) break;
    MachineGunLogic::instance->machineGunSoldier_Real->GetComponent<CharacterDamage>()->ApplyDamage({.amount = 1000, .byPlayer = true});
  }
  Ref<SceneObject> gunner = MachineGunLogic::instance->machineGunSoldier_Real;
  SceneObject& friendly = *Good_NPC_Behaivour_Setting::instance->goodNPC;
  // The rest of the range counts as fought.
  Constants::killCounter = Constants::totalEnemies - 1;

  FindObjectOfType<FPSPlayer>()->transform().SetPosition({-4.4f, 0.1f, 0});
  StepFrames(2);
  WeaponBehavior& gun = *FindObjectOfType<PlayerWeapons>()->CurrentWeaponBehaviorComponent;
  gun.gun.spread = 0;
  Transform& eye = FindWithTag("MainCamera")->transform();
  eye.LookAt(gunner->transform().position() + glm::vec3(0, 1.67f, 0));
  RaycastHit sight;
  ASSERT_TRUE(Physics::Raycast(eye.position(), eye.forward(), sight, 100));
  ASSERT_TRUE(sight.gameObject()->transform().IsChildOf(gunner->transform())) << "the eye sees the gunner";
  const glm::vec3 muzzle = gun.muzzleFlash->transform().position();
  bool throughFriend = false;
  for (const RaycastHit& h : Physics::RaycastAll(muzzle, glm::normalize(sight.point - muzzle), glm::distance(muzzle, sight.point))) {
    throughFriend = throughFriend || h.gameObject()->transform().IsChildOf(friendly.transform());
  }
  ASSERT_TRUE(throughFriend) << "the muzzle's line crosses the friend at " << friendly.transform().position().z;
  const float friendHitPoints = friendly.GetComponent<CharacterDamage>()->hitPoints;

  gun.Fire();
  auto& finish = *FindObjectOfType<KillCamera>();
  ASSERT_TRUE(finish.isFollowing());
  Step(finish.maxFlightSeconds + 1);
  EXPECT_FALSE(finish.isFollowing());
  EXPECT_FALSE(gunner) << "the last gunner fell";
  // (The friend goes on fighting the enemies this test left standing, and may count one more.)
  EXPECT_GE(Constants::killCounter, Constants::totalEnemies);
  // The enemies' rounds sting him meanwhile; the bullet's 1000 did not.
  EXPECT_GT(friendly.GetComponent<CharacterDamage>()->hitPoints, friendHitPoints - 500);
}

}  // namespace
}  // namespace fs::test
