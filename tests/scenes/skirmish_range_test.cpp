// The skirmish range stages each scripted fight once, and the player's rounds still land on
// it after the friendly soldier's set-up has taken the player's body out of the enemies' sight.
#include "core/Constants.h"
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

}  // namespace
}  // namespace fs::test
