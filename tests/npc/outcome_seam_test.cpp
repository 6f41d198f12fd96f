// What an NPC's death tells the mission through the outcome seam, with no mission controller
// in the scene: a recorder stands in for it, and without one the death still counts.
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/MissionOutcome.h"
#include "npc/NpcTest.h"
#include "npc/RecordingMission.h"

namespace fs::test {
namespace {

// Kills one frozen soldier per scenario through CharacterDamage and checks what reaches the
// mission seam. Target sets up the victim and Kill deals a fatal hit credited to the player. The
// static kill counter and enemy total in Constants must be set before the hit, because the outcome
// calls are made inside ApplyDamage, with no frame run in between.
class OutcomeSeamTest : public NpcTest {
 protected:
  CharacterDamage& Target() {
    PlacePlayer({0, 0, 38});
    AI& ai = Soldier({0, 0, -20}, 0);
    StepFrames(1);
    Freeze(ai);
    return *ai.GetComponent<CharacterDamage>();
  }
  void Kill(CharacterDamage& npc) {
    npc.ApplyDamage({.amount = 1000,
                     .direction = {0, 0, 1},
                     .point = npc.transform().position() - glm::vec3(0, 0, 10),
                     .attacker = &player->transform(),
                     .byPlayer = true});
  }
};

TEST_F(OutcomeSeamTest, AKillReportsItsFeedbackAndOnlyTheLastKillAsksForTheLevelsRule) {
  struct Case {
    int totalEnemies;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {5, {"SimpleKIllImage", "EnemyKilled"}},
      {1, {"SimpleKIllImage", "EnemyKilled", "LastEnemyKilled"}},
  };
  for (const Case& c : cases) {
    auto& outcome = CreateObject("Outcome").AddComponent<RecordingMission>();
    MissionOutcome::Attach(outcome, outcome);
    // The counter is static and outlives a row: without this reset the second row's kill would
    // leave it at 2.
    Constants::killCounter = 0;
    // One kill brings the counter to 1, short of a total of 5 but equal to a total of 1, which
    // adds the third call.
    Constants::totalEnemies = c.totalEnemies;
    CharacterDamage& npc = Target();
    Kill(npc);
    EXPECT_EQ(outcome.calls, c.expected) << "enemies " << c.totalEnemies;
    EXPECT_EQ(Constants::killCounter, 1);
    Destroy(outcome.gameObject());
    StepFrames(2);
  }
}

TEST_F(OutcomeSeamTest, WithoutAMissionTheDeathStillCountsAndNothingIsCalled) {
  EXPECT_EQ(MissionOutcome::Current(), nullptr);
  Constants::killCounter = 0;
  Constants::totalEnemies = 1;
  CharacterDamage& npc = Target();
  Kill(npc);
  EXPECT_TRUE(npc.dead);
  EXPECT_EQ(Constants::killCounter, 1);
}

}  // namespace
}  // namespace fs::test
