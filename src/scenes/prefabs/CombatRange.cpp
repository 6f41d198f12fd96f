#include "scenes/prefabs/CombatRange.h"

#include "platform/pathmove/PathMover.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/ExplosiveObject.h"
#include "player/kit/MineExplosion.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/RangeTargets.h"

namespace fs {
namespace {

constexpr float kRow = 10;  // metres ahead of the player

SceneObject& Target(const char* name, float x, int layer, const char* tag, Transform* parent = nullptr) {
  SceneObject& o = CreateObject(name, parent);
  o.transform().SetPosition({x, 1, kRow});
  o.SetLayer(layer);
  o.SetTag(tag);
  return o;
}

// A body capsule with a head sphere above it, both on `layer`.
template <class Body>
Body& Figure(const char* name, float x, int layer, const char* bodyTag, const char* headTag) {
  SceneObject& body = Target(name, x, layer, bodyTag);
  body.AddComponent<CapsuleCollider>(0.35f, 1.6f);
  auto& target = body.AddComponent<Body>();
  SceneObject& head = CreateObject("Head", &body.transform());
  head.SetLayer(layer);
  head.SetTag(headTag);
  head.transform().SetLocalPosition({0, 1.0f, 0});
  head.AddComponent<SphereCollider>(0.15f);
  return target;
}

}  // namespace

void BuildCombatRange(Scene& /*scene*/) {
  SceneObject& floor = CreateObject("Floor");
  floor.SetTag("Stone");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>(glm::vec3(80, 1, 80));
  CreateObject("Directional Light").transform().SetEulerAngles({50, -30, 0});

  MakePlayerRig({0, 1, 0});

  // Layer 0: an explosive barrel, a mine and a fruit.
  SceneObject& barrel = Target("ExplosiveBarrel", -12, 0, "Metal");
  barrel.AddComponent<BoxCollider>(glm::vec3(0.6f, 1, 0.6f));
  barrel.AddComponent<ExplosiveObject>().blastRadius = 3;
  SceneObject& mine = Target("Mine", -10, 0, "Metal");
  mine.transform().SetPosition({-10, 0.05f, kRow});
  mine.AddComponent<BoxCollider>(glm::vec3(0.4f, 0.1f, 0.4f));
  mine.AddComponent<MineExplosion>();
  SceneObject& fruit = Target("Fruit", -8, 0, "Wood");
  fruit.AddComponent<SphereCollider>(0.2f);
  fruit.AddComponent<RangeFruit>();
  // Layer 1: a crate.
  SceneObject& crate = Target("Crate", -6, 1, "Wood");
  crate.AddComponent<BoxCollider>(glm::vec3(1, 1, 1));
  crate.AddComponent<RangeBreakable>();
  // Layer 10: the mission's explosive target.
  SceneObject& target = Target("ExplosiveTarget", -4, 10, "Metal");
  target.AddComponent<BoxCollider>(glm::vec3(1, 1.5f, 1));
  target.AddComponent<RangeMissionExplosive>();
  // Layer 13: a soldier with a limb, and a path runner.
  auto& soldier = Figure<RangeSoldier>("Soldier", -2, 13, "Flesh", "Head");
  SceneObject& arm = CreateObject("Arm", &soldier.transform());
  arm.SetLayer(13);
  arm.SetTag("Flesh");
  arm.transform().SetLocalPosition({0.5f, 0.3f, 0});
  arm.AddComponent<BoxCollider>(glm::vec3(0.2f, 0.6f, 0.2f));
  arm.AddComponent<RangeBodyPart>().owner = soldier;
  auto& runner = Figure<RangePathEnemy>("PathEnemy", 0, 13, "Flesh", "Head");
  runner.gameObject().AddComponent<PathMover>().playOnStart = false;
  // Layer 16: the cage.
  SceneObject& cage = Target("Cage", 2, 16, "Metal");
  cage.AddComponent<BoxCollider>(glm::vec3(1.5f, 2, 1.5f));
  cage.AddComponent<RangeCage>();
  // Layer 28 and 29: a zombie and a civilian.
  Figure<RangeZombie>("Zombie", 4, 28, "Zombie", "HeadZombie");
  Figure<RangeCivilian>("Civilian", 6, 29, "FreeCivilians", "HeadCivilian");
  // A companion the crosshair must not turn red on.
  SceneObject& companion = Target("Companion", 8, 13, "Flesh");
  companion.AddComponent<CapsuleCollider>(0.35f, 1.6f);
  // A time bomb, defused by holding the aim on it.
  SceneObject& bomb = Target("TimeBomb", 10, 0, "Metal");
  bomb.AddComponent<BoxCollider>(glm::vec3(0.5f, 0.3f, 0.3f));
  bomb.AddComponent<RangeTimeBomb>();

  // Pickups beside the player.
  MakeWeaponPickup(4).transform().SetPosition({3, 0.3f, 2});
  MakeAmmoPickup(30).transform().SetPosition({-3, 0.3f, 2});
}

}  // namespace fs
