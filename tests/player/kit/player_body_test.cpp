/*
 * Checks what happens to the player's body and what it sets off around it: armour, health, slowed
 * time, pickups, blasts, mines and bomb triggers. Tests act through direct calls, scripted buttons
 * or by moving the player into a trigger, then step time so the effect can run. Results are read
 * from the player, the recording HUD and the shared Constants, which loops over several cases
 * reset on each pass.
 */
#include "core/Constants.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "player/PlayerTest.h"
#include "player/kit/Blast.h"
#include "player/kit/MineExplosion.h"
#include "player/kit/MonsterTrigger.h"
#include "player/kit/PathTrigger.h"

namespace fs::test {
namespace {

class PlayerBodyTest : public RangeTest {};

TEST_F(PlayerBodyTest, ArmourTakesTheHitWhileWornAndDeathIsOnce) {
  LoadRange();
  FPSPlayer& body = player();
  // While this is set, the hit goes to the HUD's jacket record and hitPoints stays at 100.
  body.invulnerable = true;
  body.ApplyDamage({.amount = 30});
  EXPECT_FLOAT_EQ(body.hitPoints, 100);
  EXPECT_EQ(hud->jacketDamage, std::vector<float>{30});

  body.invulnerable = false;
  body.ApplyDamage({.amount = 30});
  EXPECT_FLOAT_EQ(body.hitPoints, 70);
  // 70 - 69.5 leaves 0.5, which already counts as dead, so death does not need zero. The next hit
  // of 10 is ignored and the 0.5 stays.
  body.ApplyDamage({.amount = 69.5f});
  EXPECT_TRUE(body.dead());
  body.ApplyDamage({.amount = 10});
  EXPECT_FLOAT_EQ(body.hitPoints, 0.5f);
}

TEST_F(PlayerBodyTest, RegenerationWaitsAfterAHitAndStopsAtFull) {
  LoadRange();
  FPSPlayer& body = player();
  body.regenerateHealth = true;
  body.ApplyDamage({.amount = 50});
  // Stops half a second short of the delay, when no health may have come back yet.
  Step(body.healthRegenDelay - 0.5);
  EXPECT_FLOAT_EQ(body.hitPoints, 50);
  Step(30);
  EXPECT_FLOAT_EQ(body.hitPoints, body.maximumHitPoints);
  // Healing at full health must clamp to the maximum, not add to it.
  body.HealPlayer(40);
  EXPECT_FLOAT_EQ(body.hitPoints, body.maximumHitPoints);
}

TEST_F(PlayerBodyTest, BulletTimeSlowsGameTimeUntilPressedAgain) {
  LoadRange();
  Input::Scripted().TapButton("Bullet Time");
  StepFrames(2);
  EXPECT_FLOAT_EQ(Time::TimeScale(), player().bulletTimeSpeed);
  Input::Scripted().TapButton("Bullet Time");
  StepFrames(2);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

TEST_F(PlayerBodyTest, TheUseActionPicksUpWhatIsInReachOnce) {
  LoadRange();
  Step(1.1);  // pickups set themselves up after a second
  SceneObject& pickup = Object("WeaponPickup 4");
  // Kinematic, so the pickup stays where it is put instead of falling out of view before the grab.
  pickup.GetComponent<Rigidbody>()->SetKinematic(true);
  pickup.transform().SetPosition(camera().position() + glm::vec3(0, 0, 1.2f));
  AimAt(pickup.transform().position());
  input().Grab(true);
  StepFrames(1);
  EXPECT_TRUE(weapons().Slot(4)->haveWeapon);
  EXPECT_TRUE(hud->grabHint);
}

TEST_F(PlayerBodyTest, BlastsReachNpcsPathEnemiesAndThePlayer) {
  LoadRange();
  SceneObject& soldier = Object("Soldier");
  // The 2.5 m radius takes in the soldier at its centre and the runner 2 m away, but not the
  // player.
  const BlastResult result = ApplyBlast(soldier.transform().position(), 2.5f, 100, 5, nullptr);
  EXPECT_EQ(result.npcsHit, 1);
  EXPECT_EQ(result.pathEnemiesKilled, 1);  // the runner stands 2 m away
  EXPECT_FALSE(result.playerHit);
  EXPECT_GT(Taken(soldier), 0);

  const BlastResult near = ApplyBlast(player().transform().position(), 1, 40, 0, nullptr);
  EXPECT_TRUE(near.playerHit);
  EXPECT_LT(player().hitPoints, 100);
}

TEST_F(PlayerBodyTest, AMineSetOffByAStepMarksTheDeathAsAMineDeath) {
  for (const bool stepped : {true, false}) {
    LoadRange();
    // Cleared on each pass; otherwise the true left by the stepped pass would still be there for
    // the mine that is shot.
    Constants::mine = false;
    SceneObject& mine = Object("Mine");
    auto& trigger = mine.AddComponent<BoxCollider>(glm::vec3(1, 1, 1));
    trigger.SetTrigger(true);
    runtime().WakePending();
    if (stepped) {
      player().transform().SetPosition(mine.transform().position());
    } else {
      mine.GetComponent<MineExplosion>()->ApplyDamage({.amount = 10});
    }
    Step(1);
    // The mine is gone either way, so it is looked up by name; the reference taken above must not
    // be used after the step.
    EXPECT_EQ(FindObject("Mine"), nullptr);
    EXPECT_EQ(Constants::mine, stepped);
    if (stepped) {
      EXPECT_LT(player().hitPoints, 100);
    }
  }
}

}  // namespace
}  // namespace fs::test

namespace fs::test {
namespace {

// Both triggers share one spot 40 m up, so moving the player there enters the two volumes
// together. The flag chooses whether the bomb counts for two kills or one.
TEST_F(PlayerBodyTest, ABombTriggerCountsItsEnemiesOnceWhenThePlayerReachesIt) {
  for (const bool two : {false, true}) {
    LoadRange();
    Constants::killCounter = 0;
    Constants::totalEnemies = 3;
    SceneObject& bomb = CreateObject("BombTrigger");
    bomb.SetTag("TimeBomb");
    bomb.transform().SetPosition({0, 40, 0});
    bomb.AddComponent<BoxCollider>(glm::vec3(2, 2, 2)).SetTrigger(true);
    auto& trigger = bomb.AddComponent<PathTrigger>();
    trigger.isEqualTo_Two_Enemies = two;
    int raised = 0;
    trigger.onTriggerEvent.AddListener([&] { ++raised; });
    auto& indicator = CreateObject("MonsterTrigger");
    indicator.transform().SetPosition({0, 40, 0});
    indicator.AddComponent<BoxCollider>(glm::vec3(2, 2, 2)).SetTrigger(true);
    indicator.AddComponent<MonsterTrigger>();
    runtime().WakePending();
    StepFrames(1);
    // Kinematic, so the player hangs inside the boxes for the whole step instead of dropping.
    player().GetComponent<Rigidbody>()->SetKinematic(true);
    player().transform().SetPosition({0, 40, 0});
    Step(0.2);
    EXPECT_TRUE(trigger.bombDefused);
    EXPECT_EQ(Constants::killCounter, two ? 2 : 1);
    // The player stays inside for 0.2 s, yet the event is raised once and the kills are added
    // once.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(hud->targetIndicatorHidden, 1);
  }
}

}  // namespace
}  // namespace fs::test
