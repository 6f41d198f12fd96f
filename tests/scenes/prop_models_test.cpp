/*
 * Tests that dressing props, vehicles and level scenery with models changes how they are drawn but
 * not what play reads. A snapshot helper turns an object tree into text lines, and one test
 * compares the lines from before and after DressWithModel. The others build prefabs and look up
 * their ModelRenderer, blow up a helicopter, and match level blocks to models. They rely on one
 * layout: a renderer's nodes run parallel to its model's nodes, and its shown flags to the model's
 * parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "mission/props/TimeBomb.h"
#include "platform/kits/vehicle/CarController.h"
#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/model/Model.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/CarPrefab.h"
#include "scenes/prefabs/CivilianPrefabs.h"
#include "scenes/prefabs/ExplosiveTargets.h"
#include "scenes/prefabs/JeepPrefab.h"
#include "scenes/prefabs/MachineGunNest.h"
#include "scenes/prefabs/MissionProps.h"
#include "scenes/prefabs/MotorbikePrefab.h"
#include "scenes/prefabs/NestGun.h"
#include "scenes/prefabs/ParkedCarPrefab.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"
#include "scenes/prefabs/SceneryModels.h"
#include "core/Hit.h"
#include "mission/props/BarrelDestroy.h"
#include "mission/props/MyExplosiveObject.h"
#include "modes/CageCivilians.h"
#include "npc/MachineGunInstantiate.h"
#include "support/RuntimeTest.h"
#include "vehicles/JeepLogic.h"

namespace fs::test {
namespace {

using PropModelsTest = RuntimeTest;

// Everything of a tree that play reads: names and order, activity, layers, tags, placement
// and colliders. The model's own "Look" tree and its nodes hung under other objects are left out.
void Describe(const Transform& t, const std::string& path, const std::vector<const Transform*>& model,
              std::vector<std::string>& out) {
  const SceneObject& o = t.gameObject();
  const glm::vec3 p = t.localPosition(), s = t.localScale();
  out.push_back(fmt::format("{} active={} layer={} tag={} at=({:.3f},{:.3f},{:.3f}) scale=({:.3f},{:.3f},{:.3f})", path,
                            o.activeSelf(), o.layer(), o.tag(), p.x, p.y, p.z, s.x, s.y, s.z));
  for (const BoxCollider* box : o.GetComponents<BoxCollider>()) {
    const glm::vec3 size = box->size(), c = box->center();
    out.push_back(fmt::format("{} box ({:.3f},{:.3f},{:.3f}) at ({:.3f},{:.3f},{:.3f}) trigger={}", path, size.x, size.y,
                              size.z, c.x, c.y, c.z, box->isTrigger()));
  }
  // The index also counts children skipped below, so paths stay equal only if model objects come
  // after the existing siblings. In the first test the tyre's path is Prop/4:Wheel FL/0:Tyre.
  for (size_t i = 0; i < t.childCount(); ++i) {
    const Transform& child = t.GetChild(i);
    // Skipping a child drops its whole subtree. The first condition catches the object holding the
    // renderer, the second the model nodes hung elsewhere in the tree, matched by address.
    if (child.gameObject().GetComponent<ModelRenderer>() || std::find(model.begin(), model.end(), &child) != model.end()) {
      continue;
    }
    Describe(child, fmt::format("{}/{}:{}", path, i, child.gameObject().name()), model, out);
  }
}

// Gathers the nodes of each ModelRenderer under the root, then walks the tree with that list. On
// an undressed tree the list is empty and everything is described, so results from before and
// after dressing compare directly.
std::vector<std::string> Describe(const Transform& root) {
  std::vector<const Transform*> model;
  for (const ModelRenderer* r : root.gameObject().GetComponentsInChildren<ModelRenderer>(true)) {
    for (const Ref<Transform>& node : r->nodes) model.push_back(node.get());
  }
  std::vector<std::string> out;
  Describe(root, root.gameObject().name(), model, out);
  return out;
}

// A prefab-like tree: a solid body on its own layer, a glowing lamp, a smoke puff switched off
// until later, a brake light kept, and a wheel pivot that carries the jeep's "Wheel FL".
TEST_F(PropModelsTest, DressingChangesOnlyWhatIsDrawn) {
  SceneObject& root = CreateObject("Prop");
  root.SetLayer(10);
  root.SetTag("Metal");
  root.AddComponent<BoxCollider>(glm::vec3(1.8f, 1.5f, 4), glm::vec3(0, 0.7f, 0));
  SceneObject& body = MakePart(root.transform(), "Body", PrimitiveKind::Box, {0, 0.3f, 0}, {1.8f, 0.5f, 4}, Material::Opaque({0.3f, 0.4f, 0.2f, 1}), true);
  SceneObject& lamp = MakePart(root.transform(), "Lamp", PrimitiveKind::Sphere, {0, 1, 2}, glm::vec3(0.2f), Material::Emissive({1, 1, 0.8f, 1}));
  SceneObject& smoke = MakePart(root.transform(), "Smoke", PrimitiveKind::Sphere, {0, 2, 0}, glm::vec3(1), Material::Transparent({0.2f, 0.2f, 0.2f, 0.5f}));
  smoke.SetActive(false);
  SceneObject& brake = MakePart(root.transform(), "Brake", PrimitiveKind::Box, {0, 0.5f, -2}, {0.2f, 0.1f, 0.05f}, Material::Opaque({0.3f, 0, 0, 1}));
  SceneObject& pivot = CreateObject("Wheel FL", &root.transform());
  pivot.transform().SetLocalPosition({-0.78f, -0.2f, 1.35f});
  SceneObject& tyre = MakePart(pivot.transform(), "Tyre", PrimitiveKind::Cylinder, {0, 0, 0}, {0.68f, 0.3f, 0.68f}, Material::Opaque({0, 0, 0, 1}), false, {0, 0, 90});
  const std::vector<std::string> before = Describe(root.transform());

  // The name in mounts serves twice: it picks the model's node and the object that node is hung
  // under. The brake is opaque like the body, so it is listed in keep to stay drawn.
  ModelRenderer* model = DressWithModel(root.transform(), "jeep", {.keep = {&brake}, .mounts = {"Wheel FL"}, .offset = {}});
  ASSERT_NE(model, nullptr);
  // The lines say nothing of MeshRenderer, so hiding a shape leaves them equal; the enabled flags
  // are therefore checked one by one below.
  EXPECT_EQ(Describe(root.transform()), before);
  EXPECT_FALSE(body.GetComponent<MeshRenderer>()->enabled);
  EXPECT_FALSE(tyre.GetComponent<MeshRenderer>()->enabled);
  EXPECT_TRUE(lamp.GetComponent<MeshRenderer>()->enabled) << "glowing shapes stay";
  EXPECT_TRUE(smoke.GetComponent<MeshRenderer>()->enabled) << "shapes shown later stay";
  EXPECT_TRUE(brake.GetComponent<MeshRenderer>()->enabled) << "kept shapes stay";
  // The model's wheel hangs under the pivot at the axle, so it spins and steers with it.
  const Model& m = *model->model;
  // Stays false if the model has no node of that name, so a missing wheel fails the test instead
  // of passing unnoticed.
  bool mounted = false;
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    if (m.nodes[n].name != "Wheel FL") continue;
    mounted = model->nodes[n]->parent() == &pivot.transform();
    // The position is local to the pivot, so it must be almost zero. The pivot itself lies about
    // 1.57 from the root, so a node left at the root's origin would miss by far more than 0.02.
    EXPECT_LT(glm::length(model->nodes[n]->localPosition()), 0.02f);
  }
  EXPECT_TRUE(mounted);
  // Without the model nothing changes.
  EXPECT_EQ(DressWithModel(body.transform(), "no-such-prop"), nullptr);
}

// Every prop and vehicle prefab is drawn by its model, textured, with its moving parts under
// the objects that move them; no collider comes with it.
TEST_F(PropModelsTest, EveryPropAndVehiclePrefabIsDrawnByItsModel) {
  struct Case {
    const char* model;
    // Runs only when its row is reached. The lambdas spell out SceneObject& as their return type
    // because a deduced one would drop the reference and mean a copy.
    std::function<SceneObject&()> build;
    std::vector<const char*> mounts;  // model nodes and the objects they hang under
  };
  // One model can serve two prefabs with different mounts: the driven car hangs its four wheels,
  // the parked one its Body. The loop does not remove earlier prefabs, and the positions given lie
  // at least ten apart.
  const Case cases[] = {
      {"jeep", [] () -> SceneObject& { return MakeJeep({}, {0, 1, 0}, glm::quat(1, 0, 0, 0), 0, 5).gameObject(); },
       {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}},
      {"car", [] () -> SceneObject& { return MakeCar("Car", {10, 1, 0}).car->gameObject(); },
       {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}},
      {"car", [] () -> SceneObject& { return MakeParkingCar({20, 0, 0}, 0, 1); }, {"Body"}},
      {"motorbike", [] () -> SceneObject& { return MakeMotorbike("Bike", {30, 1, 0}).bike->gameObject(); },
       {"Wheel Front", "Wheel Rear"}},
      {"motorbike", [] () -> SceneObject& { return MakeParkedBike({40, 0, 0}, 0); }, {"Wheel Front", "Wheel Rear"}},
      {"barrel", [] () -> SceneObject& { return MakeBridgeBarrel({0, 0, 10}, nullptr, false).gameObject(); }, {}},
      {"crate", [] () -> SceneObject& { return MakeLootCrate(); }, {}},
      {"lorry", [] () -> SceneObject& { return MakeTargetVehicle({0, 0, 20}, 0, false); }, {}},
      {"time_bomb", [] () -> SceneObject& { return MakeTimeBomb({0, 0, 30}, 60, true, false).gameObject(); }, {}},
      {"helicopter", [] () -> SceneObject& { return MakeHelicopter({.position = {0, 12, 40}}).gameObject(); },
       {"Tail", "Rotor"}},
      {"gun_post", [] () -> SceneObject& { return MakeMachineGunPost({.position = {0, 0, 50}}).gameObject(); }, {"Gun"}},
      {"nest_gun", [] () -> SceneObject& { return BuildNestGun(100, false).gameObject(); }, {"Barrel"}},
      {"sandbags", [] () -> SceneObject& { return BuildMachineGunNest({.position = {0, 0, 60}}).gameObject(); }, {}},
      {"cage", [] () -> SceneObject& { return MakeCage({0, 0, 70}, 0, 0).gameObject(); }, {"Door", "Lock"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    const std::shared_ptr<const Model> wanted = GameModel(c.model);
    ASSERT_TRUE(wanted);
    SceneObject& prefab = c.build();
    const ModelRenderer* look = nullptr;
    for (const ModelRenderer* r : prefab.GetComponentsInChildren<ModelRenderer>(true)) {
      // Compared by pointer: the prefab must hold the very instance GameModel returned above.
      // Renderers of other models in the same prefab are passed over.
      if (r->model == wanted) look = r;
    }
    ASSERT_NE(look, nullptr);
    for (const ModelPart& part : wanted->parts) {
      const bool seeThrough = part.color.a < 1;  // glass has no image
      EXPECT_TRUE(part.texture || seeThrough) << part.material;
    }
    for (const char* mount : c.mounts) {
      bool found = false;
      // The renderer's nodes share their index with the model's, so an n found by name in the
      // model gives the placed Transform. A match needs a parent of the same name, such as node
      // Rotor under an object called Rotor.
      for (size_t n = 0; n < wanted->nodes.size(); ++n) {
        if (wanted->nodes[n].name != mount) continue;
        const Transform* parent = look->nodes[n]->parent();
        found = parent && parent->gameObject().name() == mount;
      }
      EXPECT_TRUE(found) << mount;
    }
    EXPECT_TRUE(look->gameObject().GetComponentsInChildren<BoxCollider>(true).empty());
    // One frame runs with the new prefab in the scene while this row's trace is still in scope, so
    // a failure raised there names its model.
    StepFrames(1);
  }
}

// Blown up, a target's model goes with its shapes, but the parts the blast throws fly on.
TEST_F(PropModelsTest, ABlownUpHelicopterHidesItsModelButForTheThrownParts) {
  MyExplosiveObject& heli = MakeHelicopter({.position = {0, 12, 0}, .yaw = 0, .hitPoints = 10, .countAsEnemy = false});
  heli.enableOtherEnemies.emplace_back(CreateObject("Held back"));  // keeps the helicopter's object
  StepFrames(1);
  heli.ApplyDamage({.amount = 100});
  Step(0.5);
  // The reference to the helicopter is used again after the blast, so its object must still exist
  // here; the entry in enableOtherEnemies above sees to that.
  const ModelRenderer* look = heli.GetComponentInChildren<ModelRenderer>(true);
  ASSERT_NE(look, nullptr);
  int shown = 0, hidden = 0;
  for (size_t i = 0; i < look->model->parts.size(); ++i) {
    // Names belong to nodes and visibility to parts, so each part is traced back through its node
    // index; several parts may share one node.
    const std::string& node = look->model->nodes[static_cast<size_t>(look->model->parts[i].node)].name;
    const bool thrown = node == "Tail" || node == "Rotor";
    EXPECT_EQ(look->shown[i], thrown) << node;
    (look->shown[i] ? shown : hidden)++;
  }
  // Without these two counts the loop would also pass on a model whose parts were all thrown, or
  // none of them.
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
}

TEST_F(PropModelsTest, TreesAndRocksOfTheLevelDataGetTheirModels) {
  // Shape, size and colour decide together: the same grey sphere is a rock at 4 by 3 by 4 but not
  // at 12 across, while crowns 3 and 5 across share one model.
  struct Case {
    const char* shape;
    glm::vec3 size;
    glm::vec3 colour;
    const char* model;
  };
  const Case cases[] = {
      {"sphere", {3, 3, 3}, {0.2f, 0.4f, 0.18f}, "tree_crown"},       // chapter 1's crowns
      {"sphere", {5, 5, 5}, {0.16f, 0.4f, 0.15f}, "tree_crown"},      // the free mode's
      {"cylinder", {0.5f, 3, 0.5f}, {0.35f, 0.25f, 0.15f}, "tree_trunk"},
      {"sphere", {4, 3, 4}, {0.42f, 0.41f, 0.38f}, "rock"},
      {"sphere", {15, 6.7f, 12}, {0.86f, 0.73f, 0.5f}, ""},          // a dune stays a shape
      {"sphere", {12, 12, 12}, {0.42f, 0.41f, 0.38f}, ""},           // too big for a rock
      {"cylinder", {0.16f, 4, 0.16f}, {0.2f, 0.2f, 0.22f}, ""},      // a lamp post
      {"cylinder", {8, 0.6f, 8}, {0.55f, 0.3f, 0.18f}, ""},          // a round platform
      {"box", {8, 4, 6}, {0.72f, 0.66f, 0.55f}, ""},                 // a house's walls
  };
  for (const Case& c : cases) {
    LevelBlock block;
    block.shape = c.shape;
    block.size = c.size;
    block.colour = c.colour;
    EXPECT_EQ(SceneryModelFor(block), c.model) << c.shape << " " << c.size.x;
  }
  // Dressed, the block keeps its collider and draws the model in the level's colour.
  LevelBlock trunk;
  // The size is that of the trunk row above but the colour is darker, with red 0.3 instead of
  // 0.35, so the last check shows that the block's own colour is drawn.
  trunk.shape = "cylinder";
  trunk.size = {0.5f, 3, 0.5f};
  trunk.colour = {0.3f, 0.2f, 0.1f};
  SceneObject& object = MakePart(CreateObject("Place").transform(), "Block", PrimitiveKind::Cylinder, {0, 1.5f, 0}, {0.5f, 1.5f, 0.5f},
                                 Material::Opaque(glm::vec4(trunk.colour, 1)), true);
  DressLevelBlock(object, trunk);
  EXPECT_TRUE(object.GetComponent<BoxCollider>());
  EXPECT_FALSE(object.GetComponent<MeshRenderer>()->enabled);
  const auto* model = object.GetComponentInChildren<ModelRenderer>();
  ASSERT_NE(model, nullptr);
  ASSERT_FALSE(model->materials.empty());
  EXPECT_FLOAT_EQ(model->materials[0].color.r, 0.3f);
}

}  // namespace
}  // namespace fs::test
