// The record of one NPC wave: parallel lists by NPC type, whose templates are the soldier
// prefabs a wave manager instantiates.
#include <gtest/gtest.h>

#include "npc/NpcTest.h"
#include "npc/kit/MultiDimensionalInt.h"

namespace fs::test {
namespace {

class WaveRecordTest : public NpcTest {};

TEST_F(WaveRecordTest, AWavesTemplatesBringTheirCountsOfLivingNpcsOfEachType) {
  MultiDimensionalInt wave;
  wave.NpcTypes = {SoldierPrefab({.faction = 2}), SoldierPrefab({.faction = 1})};
  wave.NpcCounts = {2, 1};
  wave.NpcLoads = {0, 0};
  wave.NpcDelay = {1.5f, 3.0f};
  ASSERT_EQ(wave.NpcCounts.size(), wave.NpcTypes.size());
  for (size_t type = 0; type < wave.NpcTypes.size(); ++type) {
    for (int i = 0; i < wave.NpcCounts[type]; ++i) {
      Instantiate(wave.NpcTypes[type], {static_cast<float>(3 * i), 0, 10.0f + 5 * type}, glm::quat(1, 0, 0, 0));
    }
  }
  StepFrames(2);
  const auto* registry = FindObjectOfType<NPCRegistry>();
  ASSERT_NE(registry, nullptr);
  ASSERT_EQ(registry->Npcs.size(), 3u);
  int hostile = 0, friendly = 0;
  for (const Ref<AI>& npc : registry->Npcs) {
    ASSERT_TRUE(npc);
    (npc->factionNum == 1 ? friendly : hostile) += 1;
  }
  EXPECT_EQ(hostile, 2);
  EXPECT_EQ(friendly, 1);
}

}  // namespace
}  // namespace fs::test
