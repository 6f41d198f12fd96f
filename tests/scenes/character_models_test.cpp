// The zombies and townspeople wear their skinned figures: the model under "Model" in the
// outfit of the template, no primitive body beside it, the head's collider where it was, the
// prefab's clips moving the figure's bones, and the death fall tipping the figure over.
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "modes/CivilianController.h"
#include "modes/FreeModeCivilians.h"
#include "modes/ZombieController.h"
#include "platform/animation/Animator.h"
#include "platform/model/Model.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ModelRenderer.h"
#include "player/PlayerTest.h"
#include "scenes/prefabs/CivilianPrefabs.h"
#include "scenes/prefabs/FreeCivilianPrefab.h"
#include "scenes/prefabs/ZombiePrefab.h"

namespace fs::test {
namespace {

constexpr glm::vec3 kSpot{40, 0, 30};

class CharacterModelTest : public RangeTest {
 protected:
  void SetUp() override { LoadRange(); }

  // Puts the character at the spot, standing where it is: the behaviours would walk it off and
  // change its state.
  SceneObject& Stand(SceneObject& root) {
    root.transform().SetPosition(kSpot);
    if (auto* zombie = root.GetComponent<ZombieController>()) zombie->SetEnabled(false);
    if (auto* civilian = root.GetComponent<CivilianController>()) civilian->SetEnabled(false);
    if (auto* civilian = root.GetComponent<FreeModeCivilians>()) civilian->SetEnabled(false);
    runtime().WakePending();
    return root;
  }

  static const ModelRenderer* Figure(SceneObject& root) {
    Transform* model = root.transform().Find("Model");
    return model ? model->gameObject().GetComponent<ModelRenderer>() : nullptr;
  }
  // Whether any part of material `name` is drawn, and with what.
  static const Material* Drawn(const ModelRenderer& figure, const std::string& name) {
    for (size_t i = 0; i < figure.model->parts.size(); ++i) {
      if (figure.model->parts[i].material == name && figure.shown[i]) return &figure.materials[i];
    }
    return nullptr;
  }
};

struct Character {
  const char* name;
  SceneObject& (*make)();
  const char* rig;          // the model's armature node
  const char* primitive;    // a part of the primitive body, absent with the figure
  const char* head;         // the head collider's object, "" for none
  glm::vec3 headRest;
  size_t headIndex;         // its place among the root's children (the modes count on it)
};

SceneObject& Zombie0() { return MakeZombie(0); }
SceneObject& Zombie1() { return MakeZombie(1); }
SceneObject& FreeCivilian() { return MakeFreeCivilian(2); }
SceneObject& Civilian() { return MakeCivilian(kSpot, {}).gameObject(); }

const Character kCharacters[] = {
    {"zombie 0", Zombie0, "ZombieRig", "Model/ArmL", "Head", {0, 1.68f, 0.02f}, 1},
    {"zombie 1", Zombie1, "ZombieRig", "Model/ArmL", "Head", {0, 1.68f, 0.02f}, 1},
    {"free civilian", FreeCivilian, "CivilianRig", "Model/ArmL", "Head", {0, 1.68f, 0}, 2},
    {"civilian", Civilian, "CivilianRig", "Body", "", {}, 0},
};

TEST_F(CharacterModelTest, EachWearsItsFigureKeepsItsHeadColliderAndMovesTheFiguresBones) {
  for (const Character& c : kCharacters) {
    SCOPED_TRACE(c.name);
    SceneObject& root = Stand(c.make());
    const ModelRenderer* figure = Figure(root);
    ASSERT_TRUE(figure && figure->model);
    EXPECT_EQ(&root.transform().GetChild(0), root.transform().Find("Model")) << "the figure is the first child";
    EXPECT_FALSE(root.transform().Find(c.primitive)) << "no primitive body beside the figure";
    if (*c.head) {
      Transform* head = root.transform().Find(c.head);
      ASSERT_TRUE(head);
      EXPECT_EQ(&root.transform().GetChild(c.headIndex), head);
      EXPECT_TRUE(head->gameObject().GetComponent<SphereCollider>());
      EXPECT_NEAR(glm::distance(head->localPosition(), c.headRest), 0, 1e-4f);
      EXPECT_EQ(head->childCount(), 0u) << "the figure draws the head";
    }
    Transform* arm = root.transform().Find(std::string("Model/") + c.rig + "/Hips/Spine/UpperArm.R");
    Transform* thigh = root.transform().Find(std::string("Model/") + c.rig + "/Hips/Thigh.R");
    ASSERT_TRUE(arm && thigh);
    const glm::quat armBefore = arm->localRotation(), thighBefore = thigh->localRotation();
    if (auto* animator = root.GetComponent<Animator>(); animator && root.GetComponent<ZombieController>()) {
      animator->SetBool("Walk", true);
    }
    Step(0.4);
    const bool armMoved = std::abs(glm::dot(armBefore, arm->localRotation())) < 0.9999f;
    const bool thighMoved = std::abs(glm::dot(thighBefore, thigh->localRotation())) < 0.9999f;
    EXPECT_TRUE(armMoved || thighMoved) << "the prefab's clip moves the figure";
    Destroy(root);
    StepFrames(1);
  }
}

TEST_F(CharacterModelTest, TheOutfitsTintAndTrimTheOneFigure) {
  // The zombie's left sleeve is torn away on the even templates; its eyes glow.
  for (int variant : {0, 1}) {
    SceneObject& zombie = MakeZombie(variant);
    const ModelRenderer& figure = *Figure(zombie);
    EXPECT_EQ(Drawn(figure, "Sleeve") != nullptr, variant % 2 == 1) << variant;
    ASSERT_TRUE(Drawn(figure, "Eyes"));
    EXPECT_EQ(Drawn(figure, "Eyes")->mode, Material::Mode::Emissive);
    Destroy(zombie);
  }
  // Template 2 of the free mode wears a skirt (bare legs, long hair), no cap; template 1 a cap
  // and trousers.
  SceneObject& skirted = MakeFreeCivilian(2);
  SceneObject& capped = MakeFreeCivilian(1);
  const ModelRenderer& a = *Figure(skirted);
  const ModelRenderer& b = *Figure(capped);
  EXPECT_TRUE(Drawn(a, "Skirt") && Drawn(a, "LongHair"));
  EXPECT_FALSE(Drawn(a, "Cap"));
  EXPECT_EQ(Drawn(a, "Trousers")->color, Drawn(a, "Skin")->color) << "bare legs under the skirt";
  EXPECT_TRUE(Drawn(b, "Cap"));
  EXPECT_FALSE(Drawn(b, "Skirt") || Drawn(b, "LongHair"));
  EXPECT_NE(Drawn(a, "Top")->color, Drawn(b, "Top")->color);
}

TEST_F(CharacterModelTest, TheDeathFallTipsTheFigureOverWithTheHead) {
  struct Case {
    const char* name;
    SceneObject& (*make)();
    float pitch;  // degrees the figure ends turned about its feet
  };
  for (const Case& c : {Case{"zombie", Zombie0, -88}, Case{"free civilian", FreeCivilian, 85}}) {
    SCOPED_TRACE(c.name);
    SceneObject& root = Stand(c.make());
    StepFrames(1);
    root.GetComponent<Animator>()->SetTrigger("Dead");
    Step(1.2);
    const Transform& model = *root.transform().Find("Model");
    const glm::vec3 up = model.localRotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(glm::degrees(std::asin(std::clamp(std::abs(up.z), 0.0f, 1.0f))), std::abs(c.pitch), 3);
    EXPECT_LT(root.transform().Find("Head")->position().y - kSpot.y, 0.5f) << "the head lies with the body";
    Destroy(root);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace fs::test

namespace fs::test {
namespace {

// Each figure's clip is joined to the prefab's own clip of its name, which sets the length: a
// figure's clip authored at another length would fall out of step (the zombie's hands must come
// down at the strike's blow, 1.2 s in).
TEST(CharacterClips, AreAuthoredAtTheLengthsOfThePrefabsClips) {
  struct Row {
    const char* model;
    const char* clip;
    float seconds;
  };
  const Row rows[] = {{"zombie", "idle", 2},       {"zombie", "walk", 1.4f},    {"zombie", "attack", 2.18f},
                      {"zombie", "dead", 0.8f},    {"civilian", "idle", 1},     {"civilian", "walk", 1},
                      {"civilian", "run", 0.55f},  {"civilian", "dead", 0.7f}};
  for (const Row& r : rows) {
    const auto model = GameModel(r.model);
    ASSERT_TRUE(model) << r.model;
    const auto clip = model->Clip(r.clip);
    ASSERT_TRUE(clip) << r.model << " " << r.clip;
    EXPECT_NEAR(clip->length(), r.seconds, 1.0f / 30) << r.model << " " << r.clip;
  }
}

}  // namespace
}  // namespace fs::test
