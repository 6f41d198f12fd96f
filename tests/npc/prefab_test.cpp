#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "npc/NpcTest.h"

namespace fs::test {
namespace {

class SoldierPrefabTest : public NpcTest {};

TEST_F(SoldierPrefabTest, ARayAtTheHeadMeetsTheHeadColliderFirstAndOneAtTheChestTheBody) {
  AI& soldier = Soldier({0, 0, 10}, 180);
  StepFrames(2);
  // Heights from the soldier's feet where the navigation agent has put them.
  const float feet = soldier.transform().position().y;
  struct Row {
    float height;
    const char* tag;
  };
  for (const Row& row : {Row{1.67f, "Head"}, Row{1.1f, "Flesh"}}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, feet + row.height, 0}, {0, 0, 1}, hit, 50.0f, LayerBit(13))) << row.tag;
    EXPECT_EQ(hit.gameObject()->tag(), row.tag) << "aimed at " << row.height << " m, hit " << hit.gameObject()->name() << " at " << hit.distance;
  }
}

}  // namespace
}  // namespace fs::test
