// Night levels played in the real mission scene: a level builds the lights, the nest, the
// route of path enemies and the runners its data lays out, and the special glasses show on
// the levels that hand them out, outlining the enemies without taking their hit boxes away.
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "hud/TargetRenderer.h"
#include "mission/LevelData.h"
#include "mission/LevelTable.h"
#include "mission/MissionTest.h"
#include "mission/props/FireFlicker.h"
#include "mission/props/SearchlightSweep.h"
#include "npc/AI.h"
#include "npc/CustomRunEnemyToPoint.h"
#include "npc/EnemyAi.h"
#include "npc/MachineGunInstantiate.h"
#include "platform/physics/Collider.h"
#include "platform/render/Lamp.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace fs::test {
namespace {

constexpr int kNight = 2;

class NightMissionTest : public MissionTest {
 protected:
  NightMissionTest() { ResetSession(); }
  static const LevelEntry& Level(int index) {
    static const LevelData data = LoadLevelData("NightMode", kLevelsPerMode);
    return data.levels[static_cast<size_t>(index)];
  }
};

TEST_F(NightMissionTest, ALevelBuildsItsLightsNestRouteAndRunners) {
  const int level = 20;
  const LevelEntry& data = Level(level);
  ASSERT_FALSE(data.nests.empty());
  ASSERT_FALSE(data.routes.empty());
  StartMission(kNight, level);
  EXPECT_EQ(Constants::totalEnemies, LevelTableRow(kNight, level).totalEnemies);
  int fires = 0, searchlights = 0;
  for (const LevelLight& l : data.lights) {
    fires += l.kind == LevelLight::Kind::Fire ? 1 : 0;
    searchlights += l.kind == LevelLight::Kind::Searchlight ? 1 : 0;
  }
  EXPECT_GE(FindObjectsOfType<Lamp>().size(), data.lights.size());
  EXPECT_EQ(static_cast<int>(FindObjectsOfType<FireFlicker>().size()), fires);
  EXPECT_EQ(static_cast<int>(FindObjectsOfType<SearchlightSweep>().size()), searchlights);
  EXPECT_EQ(FindObjectsOfType<MachineGunInstantiate>().size(), 1u);
  EXPECT_EQ(static_cast<int>(FindObjectsOfType<EnemyAi>().size()), data.routes[0].placed);
  // The nest's first gunner is on his way to the gun, senses off.
  int gunnersRunning = 0;
  for (CustomRunEnemyToPoint* r : FindObjectsOfType<CustomRunEnemyToPoint>()) gunnersRunning += r->isMachineGunEnemy ? 1 : 0;
  EXPECT_EQ(gunnersRunning, 1);
}

TEST_F(NightMissionTest, TheGlassesShowOnTheLevelsThatHandThemOutAndOutlineTheEnemies) {
  struct Case {
    int level;
    bool glasses;
  };
  for (const Case c : {Case{4, false}, Case{5, true}}) {
    SCOPED_TRACE(c.level);
    ASSERT_EQ(Level(c.level).glasses, c.glasses);
    Relaunch();
    ResetSession();
    StartMission(kNight, c.level);
    EXPECT_EQ(Press("Glasses"), c.glasses);
    EXPECT_EQ(Constants::transparent, c.glasses);
    if (!c.glasses) continue;
    Step(1);
    int outlined = 0;
    for (AI* ai : FindObjectsOfType<AI>()) {
      if (ai->factionNum == 1) continue;
      for (MeshRenderer* look : ai->gameObject().GetComponentsInChildren<MeshRenderer>()) {
        if (look->GetComponent<TargetRenderer>()) outlined += look->material.outline ? 1 : 0;
      }
      for (ModelRenderer* look : ai->gameObject().GetComponentsInChildren<ModelRenderer>()) {
        if (look->GetComponent<TargetRenderer>()) outlined += look->materials.at(0).outline ? 1 : 0;
      }
      // The limbs still take the player's rounds.
      for (Collider* limb : ai->gameObject().GetComponentsInChildren<Collider>()) EXPECT_TRUE(limb->enabled());
    }
    EXPECT_GT(outlined, 0);
    // Off again: the looks are as they were.
    ASSERT_TRUE(Press("Glasses"));
    EXPECT_FALSE(Constants::transparent);
    StepFrames(1);
    for (TargetRenderer* look : FindObjectsOfType<TargetRenderer>()) {
      if (look->r) {
        EXPECT_FALSE(look->r->material.outline);
      }
      if (look->model) {
        for (const Material& part : look->model->materials) EXPECT_FALSE(part.outline);
      }
    }
  }
}

TEST(NightLightsTest, AFireFlickersWithinHalfItsBrightnessEitherWay) {
  float low = 1e9f, high = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const float i = FireFlicker::IntensityAt(2, static_cast<float>(frame) / 60);
    low = std::min(low, i);
    high = std::max(high, i);
  }
  EXPECT_GE(low, 1.0f);
  EXPECT_LE(high, 3.0f);
  // It does move, and both ways.
  EXPECT_LT(low, 1.6f);
  EXPECT_GT(high, 2.4f);
}

TEST(NightLightsTest, ASearchlightSwingsAcrossItsSweepAndBackInItsPeriod) {
  struct Case {
    float seconds;
    float offset;
  };
  for (const Case c : {Case{0, 0}, Case{3, 40}, Case{6, 0}, Case{9, -40}, Case{12, 0}}) {
    EXPECT_NEAR(SearchlightSweep::OffsetAt(40, 12, c.seconds), c.offset, 1e-3f) << c.seconds;
  }
  EXPECT_FLOAT_EQ(SearchlightSweep::OffsetAt(40, 0, 5), 0);
}

}  // namespace
}  // namespace fs::test

namespace fs::test {
namespace {

// The gun's damage bar of a nest shows below the kill count and the mission line; it used to
// lie over both.
TEST_F(NightMissionTest, TheNestGunsBarLeavesTheKillCountAndMissionLineInView) {
  StartMission(kNight, 7);
  Step(1);
  SceneObject* bar = nullptr;
  for (Image* image : FindObjectsOfType<Image>(true)) {
    if (image->gameObject().name() == "NestGunDamage") bar = &image->gameObject();
  }
  ASSERT_NE(bar, nullptr);
  // Shown as it is while the gun takes rounds, its canvas with it.
  for (Transform* t = &bar->transform(); t; t = t->parent()) t->gameObject().SetActive(true);
  UiSystem& system = *runtime().GetSystem<UiSystem>();
  system.Layout();
  const UiRect gun = RectTransform::Of(*bar).screenRect();
  ASSERT_GT(gun.size().x * gun.size().y, 0);
  for (const char* name : {"KillCounterText", "InGameMission"}) {
    SceneObject* top = FindObject(name);
    ASSERT_NE(top, nullptr) << name;
    const UiRect b = RectTransform::Of(*top).screenRect();
    const bool apart = gun.max.x <= b.min.x || b.max.x <= gun.min.x || gun.max.y <= b.min.y || b.max.y <= gun.min.y;
    EXPECT_TRUE(apart) << "the gun's bar lies over " << name;
  }
}

}  // namespace
}  // namespace fs::test
