/*
 * Checks how loot is placed and how objective pickups are taken. The placing tests swap the
 * scene's crates for plain tagged objects, so counting a tag tells how many were dropped. The
 * placer is a single shared instance that comes with the scene, so a level must be started before
 * it is used.
 */
#include "mission/props/LootSpawnPoints.h"
#include "mission/props/PickLoot.h"
#include "mission/props/PropsTest.h"
#include "mission/props/TriggerEnterCheckForPickUps.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/MissionProps.h"

namespace fs::test {
namespace {

class LootTest : public PropsTest {
 protected:
  // The scene's own placer, with test templates in place of its crates.
  PickLoot& ScenePlacer() {
    // Call this after StartPlaying, or there may be no instance to dereference. It wipes the loot
    // flags and spawn points, so only what a test adds afterwards can drop anything.
    PickLoot& loot = *PickLoot::instance;
    loot.loots = {[]() -> SceneObject& { return Tagged(CreateObject("LootA")); },
                  []() -> SceneObject& { return Tagged(CreateObject("LootB")); }};
    loot.isLootLevel = std::vector<bool>(21, false);
    for (LootSpawnPoints& points : loot.lootSpawnPoints) points.spawnPoints.clear();
    return loot;
  }
  static SceneObject& Tagged(SceneObject& loot) {
    loot.SetTag("Loot");
    return loot;
  }
  static size_t LootCount() { return FindObjectsWithTag("Loot").size(); }
};

TEST_F(LootTest, RecordsAreNamedByARunningLevelNumber) {
  // The number comes from a static counter that keeps running across tests, so it is reset to make
  // the first record "Level 1".
  LootSpawnPoints::instances = 0;
  const std::vector<LootSpawnPoints> points(3);
  EXPECT_EQ(points[0].levelName, "Level 1");
  EXPECT_EQ(points[2].levelName, "Level 3");
  EXPECT_EQ(PickLoot().lootSpawnPoints.size(), 10u);
}

TEST_F(LootTest, ALootLevelDropsOneLootAtEachSpawnPointAndNothingWithoutThem) {
  struct Case {
    bool lootLevel;
    int points;
    size_t dropped;
  };
  for (const Case& c : {Case{true, 3, 3}, Case{true, 0, 0}, Case{false, 3, 0}}) {
    SCOPED_TRACE(c.points);
    StartPlaying(0, 2, 1, 0);
    PickLoot& loot = ScenePlacer();
    // Index 2 matches the level index given to StartPlaying; flags or points under another index
    // would not belong to this level.
    loot.isLootLevel[2] = c.lootLevel;
    for (int i = 0; i < c.points; ++i) {
      Transform& point = CreateObject("LootPoint").transform();
      point.SetPosition({static_cast<float>(i) * 2, 0, 10});
      loot.lootSpawnPoints[2].spawnPoints.emplace_back(point);
    }
    loot.Instantiate_Loots();
    StepFrames(1);
    EXPECT_EQ(LootCount(), c.dropped);
  }
}

TEST_F(LootTest, ASecondLootPlacerRemovesItself) {
  StartPlaying(0, 2, 1, 0);
  PickLoot* first = PickLoot::instance.get();
  ASSERT_NE(first, nullptr);
  // A Ref turns empty when its component is destroyed, so it can be tested safely below where a
  // plain pointer would dangle.
  Ref<PickLoot> second = CreateObject("PickLoot").AddComponent<PickLoot>();
  StepFrames(2);
  EXPECT_EQ(PickLoot::instance.get(), first);
  EXPECT_FALSE(second);
}

TEST_F(LootTest, AnObjectivePickupIsTakenOnlyOnALevelWithAnObjective) {
  // Level index 1 asks for the time bomb; level index 0 has no objective.
  for (const int level : {1, 0}) {
    SCOPED_TRACE(level);
    StartPlaying(0, level, 1, 0);
    const bool objective = handler().levelObjectives[level].haveObjective;
    ASSERT_EQ(objective, level == 1);
    TriggerEnterCheckForPickUps& pickup = MakeObjectivePickup(ObjectivePickupKind::TimeBomb, {0, 0, 0});
    int told = 0;
    pickup.onPickUp.AddListener([&] { ++told; });
    // Put on the player before being switched on, so no walking is needed; 0.2 s leaves time for
    // the overlap to be noticed.
    pickup.transform().SetPosition(handler().fpsPlayer->transform().position());
    pickup.gameObject().SetActive(true);
    Step(0.2);
    EXPECT_EQ(pickup.gameObject().activeSelf(), !objective);
    EXPECT_EQ(handler().levelObjectives[level].isObjectiveCompleted, objective);
    EXPECT_EQ(told, objective ? 1 : 0);
  }
}

}  // namespace
}  // namespace fs::test
