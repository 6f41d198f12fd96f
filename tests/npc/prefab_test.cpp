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

#include "platform/animation/Animation.h"
#include "platform/render/ModelRenderer.h"

namespace fs::test {
namespace {

// The soldier wears the skinned model; its clips move the model's bones and the hit shapes
// together, and the hit shapes keep the places they had with the primitive body.
TEST_F(SoldierPrefabTest, TheModelWalksWithTheHitShapesWhichKeepTheirPlaces) {
  AI& soldier = Soldier({0, 0, 10}, 180);
  StepFrames(2);
  Transform& root = soldier.transform();
  Transform* model = root.Find("Model");
  ASSERT_TRUE(model);
  const auto* look = model->gameObject().GetComponent<ModelRenderer>();
  ASSERT_TRUE(look && look->model);
  EXPECT_FALSE(root.Find("Chest/Look")) << "no primitive body under the model";
  struct Rest {
    const char* part;
    glm::vec3 at;
  };
  for (const Rest& r : {Rest{"Hips", {0, 0.95f, 0}}, Rest{"Head", {0, 1.67f, 0}}, Rest{"LegL", {-0.1f, 0.44f, 0}}}) {
    EXPECT_NEAR(glm::distance(root.Find(r.part)->localPosition(), r.at), 0, 0.05f) << r.part;
  }
  auto* anim = soldier.gameObject().GetComponent<Animation>();
  ASSERT_TRUE(anim && anim->GetState("walk"));
  soldier.SetEnabled(false);  // standing still, the behaviour would fade back to "idle"
  anim->Play("walk");
  Transform* thigh = model->Find("SoldierRig/Hips/Thigh.L");
  ASSERT_TRUE(thigh);
  const glm::quat before = thigh->localRotation();
  const glm::quat legBefore = root.Find("LegL")->localRotation();
  Step(0.1);  // a tenth of a stride: both legs well off the upright idle pose
  EXPECT_LT(std::abs(glm::dot(before, thigh->localRotation())), 0.999f) << "the model's leg swings";
  EXPECT_LT(std::abs(glm::dot(legBefore, root.Find("LegL")->localRotation())), 0.999f) << "and the hit shape's with it";
}

}  // namespace
}  // namespace fs::test
