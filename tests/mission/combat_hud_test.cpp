/*
 * Checks both directions of the link between the player's body and the mission screen: states
 * written through CombatHud are read back from the mission controller, and damage is steered to
 * armour or body. While the body is invulnerable a hit costs jacketPower instead of hitPoints,
 * until the armour runs out.
 */
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "mission/MissionTest.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/FPSPlayer.h"

namespace fs::test {
namespace {

class CombatHudTest : public MissionTest {};

// The player's weapons and body reach the mission screen through CombatHud; the mission
// controller must be that screen, or armour, reload and auto fire are silently skipped.
TEST_F(CombatHudTest, TheMissionControllerIsTheScreenTheWeaponsTalkTo) {
  StartMission(0, 1);
  ASSERT_EQ(CombatHud::instance.get(), SceneUIManager::instance.get());
  CombatHud& hud = *CombatHud::instance;
  hud.SetReloading(true);
  EXPECT_TRUE(ui().isReloading);
  hud.SetReloading(false);
  EXPECT_FALSE(ui().isReloading);
  ui().autoFire.autoShoot = true;
  EXPECT_TRUE(hud.IsAutoShooting());

  FPSPlayer* body = FindObjectOfType<FPSPlayer>();
  ASSERT_NE(body, nullptr);
  // Set by hand here; the next test gets it through ShieldOn.
  body->invulnerable = true;
  const float hitPoints = body->hitPoints;
  const float armour = ui().armour.jacketPower;
  body->ApplyDamage({.amount = 30});
  EXPECT_EQ(body->hitPoints, hitPoints);
  EXPECT_LT(ui().armour.jacketPower, armour) << "the armour takes the hit while it is worn";
}

TEST_F(CombatHudTest, PuttingOnArmourMakesTheRealBodyInvulnerableUntilTheArmourIsSpent) {
  // Written before the mission loads, so that both the setup and ShieldOn find it.
  Prefs::SetInt(Constants::jacket, 1);
  StartMission(0, 1);
  FPSPlayer* body = FindObjectOfType<FPSPlayer>();
  ASSERT_NE(body, nullptr);
  ui().ShieldOn();
  EXPECT_TRUE(body->invulnerable);
  const float hitPoints = body->hitPoints;
  // One point more than the armour holds spends it in a single hit; the extra point does not reach
  // the body.
  body->ApplyDamage({.amount = ui().armour.jacketPower + 1});
  EXPECT_EQ(body->hitPoints, hitPoints);
  EXPECT_FALSE(body->invulnerable) << "spent armour hands the damage back to the body";
}

}  // namespace
}  // namespace fs::test
