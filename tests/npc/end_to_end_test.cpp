// A soldier on a small baked level hears the player, walks up to him, turns and shoots him.
#include <algorithm>

#include "npc/NpcTest.h"

namespace fs::test {
namespace {

using EndToEndTest = NpcTest;

TEST_F(EndToEndTest, AnAlertedSoldierWalksToThePlayerTurnsAndHurtsHim) {
  // The soldier faces +Z; the player stands 34 m off to his right, beyond the sight range.
  AI& ai = Soldier({0, 0, -20});
  PlacePlayer({34, 0, -20});
  Step(1.5);
  ASSERT_FALSE(ai.target) << "too far to be taken for a target yet";
  // He fires once and steps 10 m closer: the soldier hears the shot.
  PlacePlayer({24, 0, -20});
  PlayerFires(false);

  double hurtAt = -1;
  float closest = 1e9f;
  for (int frame = 0; frame < 60 * 15 && hurtAt < 0; ++frame) {
    StepFrames(1);
    closest = std::min(closest, glm::distance(ai.transform().position(), player->transform().position()));
    if (player->hitPoints < 100) hurtAt = Time::time();
  }
  ASSERT_GT(hurtAt, 0) << "never hurt";
  EXPECT_TRUE(ai.heardPlayer);
  EXPECT_LT(closest, ai.shootRange + 1) << "closed in to shooting range";
  const glm::vec3 toPlayer = player->transform().position() - ai.transform().position();
  EXPECT_GT(glm::dot(ai.transform().forward(), glm::normalize(glm::vec3(toPlayer.x, 0, toPlayer.z))), 0.99f)
      << "turned to face him";
  EXPECT_GT(ai.NPCAttackComponent->shotsFired(), 0);
}

TEST_F(EndToEndTest, SoldiersOfALoadedLevelStartOnItsFreshMesh) {
  // The mesh of a loaded level is baked once the level is live, after its soldiers woke.
  runtime().scenes().Register("Outpost", [](Scene&) {
    SceneObject& floor = CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(glm::vec3(40, 1, 40));
    CreateObject("NPC Manager").AddComponent<NPCRegistry>();
    BuildSoldier().transform().SetPosition({0, 0, 5});
  });
  runtime().scenes().LoadScene("Outpost");
  StepFrames(3);
  AI* ai = FindObjectOfType<AI>();
  ASSERT_NE(ai, nullptr);
  EXPECT_TRUE(ai->agent->isOnNavMesh());
  EXPECT_TRUE(ai->IsRoutineRunning("StandWatch"));
  EXPECT_FALSE(Log::Contains("NPC can't find Navmesh"));
}

}  // namespace
}  // namespace fs::test
