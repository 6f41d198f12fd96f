#include "scenes/prefabs/CombatRange.h"

#include <utility>

#include "core/HitLayers.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/ExplosiveObject.h"
#include "player/kit/MineExplosion.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/RangeTargets.h"
#include "scenes/prefabs/RocketLauncherPrefab.h"
#include "scenes/prefabs/Soldier.h"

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

// The drawn shape of a target: a child so its scale leaves the collider alone.
void Look(SceneObject& target, PrimitiveKind shape, glm::vec3 size, glm::vec4 colour) {
  SceneObject& look = CreateObject("Look", &target.transform());
  look.transform().SetLocalScale(size);
  look.AddComponent<MeshRenderer>(shape, Material::Opaque(colour));
}

// A body capsule with a head sphere above it, both on `layer`.
template <class Body>
Body& Figure(const char* name, float x, int layer, const char* bodyTag, const char* headTag, glm::vec4 colour) {
  SceneObject& body = Target(name, x, layer, bodyTag);
  body.AddComponent<CapsuleCollider>(0.35f, 1.6f);
  Look(body, PrimitiveKind::Capsule, {0.7f, 1.6f, 0.7f}, colour);
  auto& target = body.AddComponent<Body>();
  SceneObject& head = CreateObject("Head", &body.transform());
  head.SetLayer(layer);
  head.SetTag(headTag);
  head.transform().SetLocalPosition({0, 1.0f, 0});
  head.AddComponent<SphereCollider>(0.15f);
  Look(head, PrimitiveKind::Sphere, glm::vec3(0.3f), colour);
  return target;
}

}  // namespace

void BuildCombatRange(Scene& /*scene*/) {
  SceneObject& floor = CreateObject("Floor");
  floor.SetTag("Stone");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>(glm::vec3(80, 1, 80));
  Look(floor, PrimitiveKind::Box, {80, 1, 80}, {0.45f, 0.47f, 0.42f, 1});
  // The range's sun: the guns and targets lit and shadowed as in a mission.
  SceneObject& sun = CreateObject("Directional Light");
  sun.transform().SetEulerAngles({50, -30, 0});
  sun.AddComponent<Light>();

  const PlayerRig rig = MakePlayerRig();

  // Layer 0: an explosive barrel, a mine and a fruit.
  SceneObject& barrel = Target("ExplosiveBarrel", -12, LayerIndex(HitLayer::Default), TagName(HitTag::Metal));
  barrel.AddComponent<BoxCollider>(glm::vec3(0.6f, 1, 0.6f));
  Look(barrel, PrimitiveKind::Cylinder, glm::vec3{0.6f, 1, 0.6f}, {0.7f, 0.15f, 0.1f, 1});
  barrel.AddComponent<ExplosiveObject>().blastRadius = 3;
  SceneObject& mine = Target("Mine", -10, LayerIndex(HitLayer::Default), TagName(HitTag::Metal));
  mine.transform().SetPosition({-10, 0.05f, kRow});
  mine.AddComponent<BoxCollider>(glm::vec3(0.4f, 0.1f, 0.4f));
  Look(mine, PrimitiveKind::Cylinder, glm::vec3{0.4f, 0.1f, 0.4f}, {0.3f, 0.3f, 0.25f, 1});
  mine.AddComponent<MineExplosion>();
  SceneObject& fruit = Target("Fruit", -8, LayerIndex(HitLayer::Default), "Wood");
  fruit.AddComponent<SphereCollider>(0.2f);
  Look(fruit, PrimitiveKind::Sphere, glm::vec3{0.4f, 0.4f, 0.4f}, {0.9f, 0.5f, 0.1f, 1});
  fruit.AddComponent<RangeFruit>();
  // Layer 1: a crate.
  SceneObject& crate = Target("Crate", -6, LayerIndex(HitLayer::Breakable), "Wood");
  crate.AddComponent<BoxCollider>(glm::vec3(1, 1, 1));
  Look(crate, PrimitiveKind::Box, glm::vec3{1, 1, 1}, {0.55f, 0.4f, 0.2f, 1});
  crate.AddComponent<RangeBreakable>();
  // Layer 10: the mission's explosive target.
  SceneObject& target = Target("ExplosiveTarget", -4, LayerIndex(HitLayer::MissionTarget), TagName(HitTag::Metal));
  target.AddComponent<BoxCollider>(glm::vec3(1, 1.5f, 1));
  Look(target, PrimitiveKind::Box, glm::vec3{1, 1.5f, 1}, {0.8f, 0.7f, 0.1f, 1});
  target.AddComponent<RangeMissionExplosive>();
  // The NPC layer: a soldier who takes a long time to die and shoots blanks, and a path runner.
  SceneObject& soldier = BuildSoldier({.faction = 2, .hitPoints = kSoldierHitPoints, .shotDamage = 0});
  soldier.transform().SetPosition({-2, 0, kRow});
  soldier.transform().SetEulerAngles({0, 180, 0});
  auto& runner = Figure<RangePathEnemy>("PathEnemy", 0, LayerIndex(HitLayer::Npc), TagName(HitTag::Flesh), TagName(HitTag::Head),
                                       {0.55f, 0.2f, 0.2f, 1});
  runner.gameObject().AddComponent<PathMover>().playOnStart = false;
  // The cage layer.
  SceneObject& cage = Target("Cage", 2, LayerIndex(HitLayer::Cage), TagName(HitTag::Metal));
  cage.AddComponent<BoxCollider>(glm::vec3(1.5f, 2, 1.5f));
  Look(cage, PrimitiveKind::Box, glm::vec3{1.5f, 2, 1.5f}, {0.5f, 0.5f, 0.55f, 0.6f});
  cage.AddComponent<RangeCage>();
  // The zombie and civilian layers.
  Figure<RangeZombie>("Zombie", 4, LayerIndex(HitLayer::Zombie), TagName(HitTag::Zombie), TagName(HitTag::HeadZombie),
                      {0.35f, 0.5f, 0.3f, 1});
  Figure<RangeCivilian>("Civilian", 6, LayerIndex(HitLayer::FreeCivilian), TagName(HitTag::FreeCivilians), TagName(HitTag::HeadCivilian),
                        {0.7f, 0.6f, 0.45f, 1});
  // A companion the crosshair must not turn red on.
  SceneObject& companion = BuildSoldier({.faction = 1, .hitPoints = kSoldierHitPoints, .shotDamage = 0});
  companion.transform().SetPosition({8, 0, kRow});
  // A time bomb, defused by holding the aim on it.
  SceneObject& bomb = Target("TimeBomb", 10, LayerIndex(HitLayer::Default), TagName(HitTag::Metal));
  bomb.AddComponent<BoxCollider>(glm::vec3(0.5f, 0.3f, 0.3f));
  Look(bomb, PrimitiveKind::Box, glm::vec3{0.5f, 0.3f, 0.3f}, {0.2f, 0.2f, 0.2f, 1});
  bomb.AddComponent<RangeTimeBomb>();

  // Pickups beside the player.
  MakeWeaponPickup(4).transform().SetPosition({3, 0.3f, 2});
  MakeAmmoPickup(30).transform().SetPosition({-3, 0.3f, 2});

  // The rocket launcher, and beyond the targets a wall with a soldier in front of it, who
  // falls to a rocket, and one behind it, whom the wall shields.
  MakeRocketLauncher(rig);
  SceneObject& wall = CreateObject("RocketWall");
  wall.SetTag("Stone");
  wall.transform().SetPosition({0, 1.5f, 24});
  wall.AddComponent<BoxCollider>(glm::vec3(5, 3, 0.5f));
  Look(wall, PrimitiveKind::Box, {5, 3, 0.5f}, {0.6f, 0.58f, 0.52f, 1});
  for (const auto& [name, z] : {std::pair{"RocketSoldierFront", 21.0f}, std::pair{"RocketSoldierBehind", 26.0f}}) {
    SceneObject& s = BuildSoldier({.faction = 2, .hitPoints = 100, .shotDamage = 0});
    s.SetName(name);
    s.transform().SetPosition({1.2f, 0, z});
    s.transform().SetEulerAngles({0, 180, 0});
  }
}

}  // namespace fs
