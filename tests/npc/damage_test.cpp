// Wounds, retaliation, backstabs, deaths and what the last kills decide.
#include "mission/SceneUIManager.h"
#include "npc/NpcTest.h"
#include "npc/kit/RemoveBody.h"
#include "platform/physics/Rigidbody.h"

namespace fs::test {
namespace {

// Runs hits through CharacterDamage::ApplyDamage and checks what follows for the soldier, the kill
// counters, the level verdict and the waiting hunters. Most tests take a fresh soldier from
// Target(), set the static Constants, and then call ApplyDamage directly or through PlayerShot().
// Part of the outcome is readable at once, while removal of the living model, thrown bodies and
// expiring bullet time need frames to run. Table tests share one scene and the same statics, so
// each case sets the values it depends on and clears its soldier away before the next.
class DamageTest : public NpcTest {
 protected:
  /// A soldier far from the player, its behaviour stopped, awake.
  CharacterDamage& Target(SoldierSpec spec = {}) {
    PlacePlayer({0, 0, 38});
    AI& ai = Soldier({0, 0, -20}, 0, spec);
    // He has to run a frame before Freeze, so that he is awake when his behaviour stops.
    StepFrames(1);
    Freeze(ai);
    return *ai.GetComponent<CharacterDamage>();
  }
  /// A shot of the player's weapon from 10 m behind the soldier.
  void PlayerShot(CharacterDamage& npc, float damage) {
    // Subtracting a negative y raises the point: a soldier at (0, 0, -20) is shot from (0, 1.5,
    // -30). The player's own position plays no part, only his transform is named as the attacker.
    const glm::vec3 from = npc.transform().position() - glm::vec3(0, -1.5f, 10);
    npc.ApplyDamage({.amount = damage,
                     .direction = {0, 0, 1},
                     .point = from,
                     .attacker = &player->transform(),
                     .byPlayer = true});
  }
};

TEST_F(DamageTest, RetaliationJudgesTheHealthBeforeTheHitAndHappensOnce) {
  struct Case {
    const char* name;
    std::vector<float> hits;
    std::vector<bool> turnsAfter;  // damaged after each hit
  };
  // Health before each hit decides. 30, 20, 10 meets 100, 70 and 50, so the third hit turns him;
  // 35, 10, 10 meets 100, 65 and 55, which shows that 65 itself is still too healthy. The blast
  // case reaches 50 and he still does not turn.
  const Case cases[] = {
      {"70 % then 50 %: the third hit turns him", {30, 20, 10}, {false, false, true}},
      {"exactly 65 % does not", {35, 10, 10}, {false, false, true}},
      {"an explosion never does", {50, 10}, {false, false}},
  };
  for (const Case& c : cases) {
    CharacterDamage& npc = Target();
    AI& ai = *npc.AIComponent;
    // The hit source hangs on the wording of the case name, so renaming that case would turn its
    // explosion into bullets.
    const bool blast = std::string_view(c.name).starts_with("an explosion");
    for (size_t i = 0; i < c.hits.size(); ++i) {
      npc.ApplyDamage({.amount = c.hits[i],
                       .direction = {0, 0, 1},
                       .point = {0, 1.5f, -30},
                       .attacker = &player->transform(),
                       .source = blast ? HitSource::Explosion : HitSource::Bullet,
                       .byPlayer = true});
      EXPECT_EQ(ai.damaged, c.turnsAfter[i]) << c.name << " hit " << i;
      EXPECT_EQ(ai.playerAttacked, c.turnsAfter[i]) << c.name << " hit " << i;
    }
    if (ai.damaged) {
      EXPECT_TRUE(ai.target == &player->transform()) << c.name;
      // With the target emptied, a second retaliation would show up as a target set again by the
      // next hit.
      ai.target.Reset();
      PlayerShot(npc, 1);
      EXPECT_FALSE(ai.target) << c.name << ": turns only once";
    }
    Destroy(npc.gameObject());
    StepFrames(1);
  }
}

TEST_F(DamageTest, AHitFromAnotherFactionTurnsHimOnTheShooter) {
  CharacterDamage& npc = Target();
  AI& shooter = Soldier({5, 0, -20}, 0, {.faction = 1});
  StepFrames(1);
  // Puts him under the 65 limit directly, so the single hit of 5 is enough to turn him.
  npc.hitPoints = 60;
  npc.ApplyDamage({.amount = 5, .point = shooter.transform().position(), .attacker = &shooter.transform()});
  EXPECT_TRUE(npc.AIComponent->target == &shooter.transform());
  EXPECT_TRUE(npc.AIComponent->TargetAIComponent == &shooter);
  EXPECT_EQ(npc.AIComponent->targetEyeHeight, shooter.eyeHeight);
}

TEST_F(DamageTest, AZeroDamageHitOnAFullHealthSoldierChangesNothing) {
  CharacterDamage& npc = Target();
  // The point lies off the origin so that a recorded attacker position would differ from the zero
  // vector expected below.
  npc.ApplyDamage({.amount = 0,
                   .direction = {0, 0, 1},
                   .point = {3, 4, 5},
                   .attacker = &player->transform(),
                   .byPlayer = true});
  EXPECT_EQ(npc.hitPoints, 100);
  EXPECT_EQ(npc.attackerPos2, glm::vec3(0));
  EXPECT_EQ(npc.AIComponent->attackedTime, -16);
}

TEST_F(DamageTest, AMeleeHitFromBehindTakes32Times) {
  struct Case {
    bool behind;
    bool melee;
    float left;
    bool slowMotion;
  };
  // Only both flags together multiply the damage: 2 becomes 64 and leaves 36, while either flag
  // alone leaves 98 and normal speed.
  for (const Case c : {Case{true, true, 100 - 32 * 2, true}, Case{true, false, 98, false},
                       Case{false, true, 98, false}}) {
    CharacterDamage& npc = Target();
    // No frame runs between setting the two flags and the shot, so the hit sees exactly these
    // values.
    npc.AIComponent->playerIsBehind = c.behind;
    link->meleeSwing = c.melee;
    PlayerShot(npc, 2);
    EXPECT_EQ(npc.hitPoints, c.left) << c.behind << c.melee;
    EXPECT_EQ(link->bulletTimeActive(), c.slowMotion) << c.behind << c.melee;
    EXPECT_EQ(Time::TimeScale(), c.slowMotion ? link->bulletTimeSpeed : 1.0f);
    Step(1.2);  // bullet time runs out in real time
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    Destroy(npc.gameObject());
    StepFrames(1);
  }
}

TEST_F(DamageTest, ADeathLeavesADeadBodyThrownAwayFromTheShot) {
  // One kill out of five leaves four, which keeps the last-kill rule out of this test.
  Constants::totalEnemies = 5;
  CharacterDamage& npc = Target();
  // A Ref turns false once its object is destroyed, which makes the removal testable after the
  // frame below.
  const Ref<SceneObject> living = npc.gameObject();
  const glm::vec3 at = npc.transform().position();
  PlayerShot(npc, 150);
  // 150 damage on 100 health ends at 0, not at -50.
  EXPECT_EQ(npc.hitPoints, 0);
  EXPECT_EQ(Constants::killCounter, 1);
  EXPECT_TRUE(Log::Contains("KillCounter 1"));
  EXPECT_TRUE(Log::Contains("CONSTANTS.KILLCOUNTER: 1"));
  EXPECT_TRUE(Log::Contains("CONSTANTS.TOTALENEMIES: 5"));
  ASSERT_TRUE(npc.dead);
  // Copied out because npc belongs to the living model and must not be touched once that is gone.
  const Ref<Transform> dead = npc.dead;
  EXPECT_TRUE(dead->gameObject().GetComponent<RemoveBody>()->enabled());
  StepFrames(1);
  EXPECT_FALSE(living);  // the living model is gone
  Step(0.3);
  // The shot came from behind (−Z): the body flies forward.
  const Transform* chest = dead->Find("Chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_GT(chest->GetComponent<Rigidbody>()->position().z - at.z, 0.3f);
  Step(15);
  EXPECT_FALSE(dead) << "removed after its stay time";
}

TEST_F(DamageTest, TheLastKillAppliesTheLevelRule) {
  // A mission controller of its own, so completion and failure can be told apart.
  CreateObject("SceneUIManager").AddComponent<SceneUIManager>();
  StepFrames(1);
  struct Case {
    int level;
    int mode;
    int headShots;
    bool bridge;
    const char* outcome;  // trace of the verdict, "" for none
  };
  // Level 2 waits for the bridge in mode 0 but not in mode 5. Level 9 in mode 2 brackets its
  // target of 4: three headshots fail, four complete.
  const Case cases[] = {
      {0, 0, 0, false, "level rule: level complete"},
      {2, 0, 0, false, ""},
      {2, 0, 0, true, "level rule: level complete"},
      {2, 5, 0, false, "level rule: level complete"},
      {3, 0, 0, false, "level rule: Headshot target is not met"},
      {4, 1, 1, false, "level rule: level complete"},
      {9, 2, 3, false, "level rule: Headshot target was 4 you achieved only 3"},
      {9, 2, 4, false, "level rule: level complete"},
      {12, 0, 0, false, ""},
      {17, 0, 0, false, "level rule: level complete"},
  };
  for (const Case& c : cases) {
    Constants::levelSelected = c.level;
    Prefs::SetInt("ChapterSelected", c.mode);
    Constants::headShotCounter = c.headShots;
    SceneUIManager::isMainBridgeDestroyed = c.bridge;
    // Two of three are already dead, so the shot below is the last kill.
    Constants::totalEnemies = 3;
    Constants::killCounter = 2;
    Constants::missionFailDetails.clear();
    CharacterDamage& npc = Target();
    // Cleared right before the shot, otherwise the verdict logged by the previous case could
    // satisfy this one.
    Log::ClearRecent();
    PlayerShot(npc, 200);
    if (*c.outcome) {
      EXPECT_TRUE(Log::Contains(c.outcome)) << c.level << "/" << c.mode;
    } else {
      EXPECT_FALSE(Log::Contains("level rule:")) << c.level << "/" << c.mode;
    }
    const std::string text(c.outcome);
    // "level rule: " is 12 characters long, so a failing case leaves just the text the fail screen
    // details must hold, such as "Headshot target is not met".
    const std::string fail = text.find("Headshot") != std::string::npos ? text.substr(12) : "";
    EXPECT_EQ(Constants::missionFailDetails, fail) << c.level;
    StepFrames(1);
  }
  // The flag is static and outlives this test, so it goes back to false whichever case ran last.
  SceneUIManager::isMainBridgeDestroyed = false;
}

TEST_F(DamageTest, TheLastEnemiesWakeTheHunters) {
  struct Case {
    const char* name;
    int killsBefore;
    int level;
    bool bike;
    bool wakes;
  };
  // With ten enemies, 5, 6 and 7 earlier kills leave 4, 3 and 2 after this one. Three left is
  // enough on level index 4 but not on 3; two left is enough even on index 0, unless the bike made
  // the kill.
  const Case cases[] = {
      {"leaves 4", 5, 9, false, false},
      {"leaves 3 on level index 3", 6, 3, false, false},
      {"leaves 3 on level index 4", 6, 4, false, true},
      {"leaves 2 on level index 0", 7, 0, false, true},
      {"leaves 2, killed by the bike", 7, 0, true, false},
  };
  for (const Case& c : cases) {
    Constants::totalEnemies = 10;
    Constants::killCounter = c.killsBefore;
    Constants::levelSelected = c.level;
    AI& hunter = Soldier({10, 0, 20});
    hunter.huntOnCallFlag = true;
    CharacterDamage& npc = Target();
    if (c.bike) {
      // A bike rides into him.
      SceneObject& bike = CreateObject("Bike");
      bike.SetTag("Bike");
      // Starts 3 m behind him at 12 m/s, so it arrives in about a quarter of a second, well within
      // the 60 frames allowed.
      bike.transform().SetPosition(npc.transform().position() + glm::vec3(0, 0.9f, -3));
      bike.AddComponent<BoxCollider>(glm::vec3(0.6f, 1, 1.8f));
      bike.AddComponent<Rigidbody>(150.0f).SetVelocity({0, 0, 12});
      // The loop watches this Ref because the plain npc reference dangles as soon as the blow
      // removes him.
      const Ref<CharacterDamage> struck = npc;
      for (int f = 0; f < 60 && struck; ++f) StepFrames(1);
      EXPECT_FALSE(struck) << c.name << ": the bike's blow kills him";
      Destroy(bike);
    } else {
      PlayerShot(npc, 200);
    }
    EXPECT_EQ(Constants::killCounter, c.killsBefore + 1) << c.name;
    EXPECT_EQ(hunter.huntPlayer, c.wakes) << c.name;
    // A hunter left over would still be in the scene, already awake, during the next case.
    Destroy(hunter.gameObject());
    StepFrames(1);
  }
}

TEST_F(DamageTest, AWokenHunterChargesThePlayer) {
  Constants::totalEnemies = 2;
  AI& hunter = Soldier({0, 0, 20}, 90);
  hunter.huntOnCallFlag = true;
  CharacterDamage& npc = Target();
  // Must come after Target(), which itself moves the player to z = 38. Here he stands 30 m from
  // the hunter.
  PlacePlayer({0, 0, -10});
  PlayerShot(npc, 200);
  // The call reaches the hunter within the shot itself; the changes to his faction, range and
  // target are checked after half a second.
  ASSERT_TRUE(hunter.huntPlayer);
  Step(0.5);
  EXPECT_EQ(hunter.factionNum, 2);
  EXPECT_EQ(hunter.attackRange, 2048);
  EXPECT_TRUE(hunter.target == hunter.playerTransform);
  EXPECT_TRUE(hunter.IsRoutineRunning("AttackTarget"));
  const float before = glm::distance(hunter.transform().position(), player->transform().position());
  Step(2);
  EXPECT_LT(glm::distance(hunter.transform().position(), player->transform().position()), before - 3);
}

TEST_F(DamageTest, ASoldierWithARagdollBodyFallsInPlace) {
  PlacePlayer({0, 0, 38});
  // Built by hand because Target() already runs a frame, and the extra bodies have to be on him
  // before his first one.
  AI& ai = Soldier({0, 0, -20});
  // Two rigid bodies of its own make it a ragdoll soldier.
  for (const char* part : {"Chest", "Hips"}) ai.transform().Find(part)->gameObject().AddComponent<Rigidbody>(10.0f);
  StepFrames(2);
  CharacterDamage& npc = *ai.GetComponent<CharacterDamage>();
  ASSERT_EQ(npc.bodies.size(), 2u);
  EXPECT_TRUE(npc.bodies[0]->isKinematic()) << "alive, the bodies follow the animation";
  const int kills = Constants::killCounter;
  PlayerShot(npc, 200);
  // The switch to ragdoll and the stopped AI show at once, but the bodies are checked for release
  // from the animation only after two more frames.
  EXPECT_TRUE(npc.ragdollActive);
  EXPECT_FALSE(ai.enabled());
  EXPECT_FALSE(npc.dead);
  StepFrames(2);
  EXPECT_FALSE(npc.bodies[0]->isKinematic());
  EXPECT_EQ(Constants::killCounter, kills) << "a ragdoll death counts no kill";
  EXPECT_TRUE(ai.gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace fs::test
