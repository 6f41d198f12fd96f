// The registry's choice of target, the NPC attack, the body-part relay and the spawner.
#include <vector>

#include "npc/NpcTest.h"
#include "npc/kit/BodyPartDamage.h"
#include "npc/kit/HudLinks.h"
#include "npc/kit/NPCSpawner.h"

namespace fs::test {
namespace {

using AttackTest = NpcTest;

/// Records what the marker was asked to show.
class RecordingMarker : public HitDirectionMarker {
 public:
  // Calls are kept in the order they arrive, so `calls.back()` is the latest request. The stored
  // pointer doesn't keep the attacker alive, so read it only while that soldier exists.
  void showHitDirection(Transform& attacker, bool show) override { calls.push_back({&attacker, show}); }
  struct Call {
    Transform* attacker;
    bool show;
  };
  std::vector<Call> calls;
};

TEST_F(AttackTest, TheRegistryPicksTheNearestFoeAndSeesASneakingPlayerLater) {
  struct Case {
    const char* name;
    float playerDistance;
    bool crouched, prone, heard;
    bool targetsPlayer;  // else the enemy soldier 15 m away
  };
  // The other soldier stands 15 m off, so the player has to be nearer than that and also within
  // the range his stance allows. Crouching at 13 m he is nearer than 15 but outside 12, so the
  // soldier wins; once he is heard the 12 m limit no longer holds and 13 beats 15.
  const Case cases[] = {
      {"standing at 20 m", 20, false, false, false, false},
      {"standing at 10 m", 10, false, false, false, true},
      {"crouching at 10 m: range 12", 10, true, false, false, true},
      {"prone at 10 m: range 9", 10, false, true, false, false},
      {"crouching at 13 m", 13, true, false, false, false},
      {"crouching at 13 m, heard", 13, true, false, true, true},
  };
  AI& ai = Soldier({0, 0, -20});
  AI& friendly = Soldier({15, 0, -20}, 0, {.faction = 1});
  StepFrames(2);
  // Both soldiers have woken by now. With their routines stopped, only the direct calls below
  // choose a target.
  Freeze(ai);
  Freeze(friendly);
  for (const Case& c : cases) {
    // The player is set back along -Z, so 13 m puts him at z = -33, still on the floor, which ends
    // at -40.
    PlacePlayer({0, 0, -20 - c.playerDistance});
    link->crouched = c.crouched;
    link->prone = c.prone;
    ai.heardPlayer = c.heard;
    // Cleared so that a choice left from the previous case can't pass for this one.
    ai.target.Reset();
    ai.NPCRegistryComponent->FindClosestTarget(ai, 30, ai.factionNum);
    EXPECT_TRUE(ai.target == (c.targetsPlayer ? ai.playerTransform.get() : &friendly.transform())) << c.name;
    // The AI link is filled only when the target is a soldier; for the player it has to be empty,
    // even right after a case that set it.
    EXPECT_EQ(bool(ai.TargetAIComponent), !c.targetsPlayer) << c.name;
  }
  // A friendly soldier looks only for enemies, never for the player.
  friendly.NPCRegistryComponent->FindClosestTarget(friendly, 30, 1);
  EXPECT_TRUE(friendly.target == &ai.transform());
}

TEST_F(AttackTest, EveryShotTurnsTheHitDirectionMarkerFirst) {
  auto& marker = CreateObject("hitDirection").AddComponent<RecordingMarker>();
  // Yaw 180 faces -Z, towards the player 8 m away, so the soldier needs no search before it fires.
  AI& ai = Soldier({0, 0, -30}, 180);
  PlacePlayer({0, 0, -38});
  Step(4);
  const int shots = ai.NPCAttackComponent->shotsFired();
  ASSERT_GT(shots, 0);
  // No frame passes between reading the shot count and this check, so the two numbers must match
  // exactly: one marker call for each shot, and none hiding it yet.
  ASSERT_EQ(int(marker.calls.size()), shots);
  for (const auto& call : marker.calls) {
    EXPECT_EQ(call.attacker, &ai.transform());
    EXPECT_TRUE(call.show);
  }
  // The damage arrives through the `onHit` listener that the fixture puts on the player's link.
  EXPECT_LT(player->hitPoints, 100);
  // Its death hides the marker.
  ai.GetComponent<CharacterDamage>()->ApplyDamage({.amount = 500,
                                                   .direction = {0, 0, 1},
                                                   .point = {0, 1, -38},
                                                   .attacker = &player->transform(),
                                                   .byPlayer = true});
  // The hide request comes from within the killing `ApplyDamage` call, since no frame is stepped
  // in between.
  EXPECT_FALSE(marker.calls.back().show);
}

TEST_F(AttackTest, ASoldierShootsASoldierOfAnotherFaction) {
  // The fixture leaves the player at z = -40, only 10 m from the first soldier. Moved to the far
  // end, he is no longer the nearest foe.
  PlacePlayer({0, 0, 38});
  AI& enemy = Soldier({0, 0, -30});
  // Turned to face the enemy 10 m away, while the enemy at yaw 0 looks back along +Z, so each has
  // the other in front of it and both lose health.
  AI& friendly = Soldier({0, 0, -20}, 180, {.faction = 1});
  Step(5);
  EXPECT_TRUE(friendly.target == &enemy.transform());
  EXPECT_LT(enemy.GetComponent<CharacterDamage>()->hitPoints, 100);
  EXPECT_LT(friendly.GetComponent<CharacterDamage>()->hitPoints, 100);
}

TEST_F(AttackTest, LimbsPassHitsOnByTheirFactor) {
  struct Case {
    const char* part;
    float left;
  };
  PlacePlayer({0, 0, 38});
  // A hit of 20 on 100 points shows the factor: the chest takes all of it (80 left), the arm half
  // (90 left) and the leg 0.6, or 12 (88 left). Each part gets a fresh soldier so that losses
  // don't add up.
  for (const Case c : {Case{"Chest", 80}, Case{"ArmL", 90}, Case{"LegR", 88}}) {
    AI& ai = Soldier({0, 0, -20});
    StepFrames(1);
    Freeze(ai);
    auto* relay = ai.transform().Find(c.part)->GetComponent<BodyPartDamage>();
    ASSERT_NE(relay, nullptr) << c.part;
    EXPECT_TRUE(relay->ownerAiEnabled());
    relay->ApplyDamage({.amount = 20,
                        .direction = {0, 0, 1},
                        .point = {0, 1, -30},
                        .attacker = &player->transform(),
                        .byPlayer = true});
    EXPECT_EQ(ai.GetComponent<CharacterDamage>()->hitPoints, c.left) << c.part;
    Destroy(ai.gameObject());
    // The frame lets the destroyed soldier go before the next one is made on the same spot.
    StepFrames(1);
  }
}

TEST_F(AttackTest, TheSpawnerStartsItsSoldiersAndReplacesTheDeadUpToItsTotal) {
  PlacePlayer({0, 0, 38});
  SceneObject& spawnerObject = CreateObject("Spawner");
  spawnerObject.transform().SetPosition({0, 0, -20});
  auto& spawner = spawnerObject.AddComponent<NPCSpawner>();
  // The spawner's settings go in before the first frame, because it fills up to `maxActiveNpcs` as
  // it starts.
  spawner.NPCPrefab = SoldierPrefab();
  spawner.maxActiveNpcs = 2;
  spawner.totalToSpawn = 3;
  spawner.spawnDelay = 1;
  StepFrames(2);
  ASSERT_EQ(spawner.NPCs.size(), 2u);
  for (const Ref<AI>& ai : spawner.NPCs) {
    EXPECT_TRUE(ai->spawned);
    EXPECT_TRUE(ai->IsRoutineRunning("StandWatch")) << "started once, by the spawner";
    EXPECT_TRUE(ai->NPCSpawnerComponent == &spawner);
  }
  auto kill = [&](AI& ai) {
    ai.GetComponent<CharacterDamage>()->ApplyDamage({.amount = 500,
                                                     .direction = {0, 0, 1},
                                                     .point = {0, 1, -30},
                                                     .attacker = &player->transform(),
                                                     .byPlayer = true});
  };
  kill(*spawner.NPCs[0]);
  // The dead soldier leaves the list within the kill itself, so `NPCs[0]` is a living one at the
  // next kill.
  EXPECT_EQ(spawner.NPCs.size(), 1u);
  // Just longer than the `spawnDelay` of 1 s, so there is time for one replacement. It is the
  // third soldier and uses up the total.
  Step(1.2);
  EXPECT_EQ(spawner.NPCs.size(), 2u);
  EXPECT_EQ(spawner.spawnedCount(), 3);
  kill(*spawner.NPCs[0]);
  Step(1.2);
  EXPECT_EQ(spawner.NPCs.size(), 1u) << "its total is reached";
}

}  // namespace
}  // namespace fs::test
