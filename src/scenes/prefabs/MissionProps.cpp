#include "scenes/prefabs/MissionProps.h"

#include "mission/props/BarrelDestroy.h"
#include "mission/props/BeepingLight.h"
#include "mission/props/GameOverTrigger.h"
#include "mission/props/TimeBomb.h"
#include "mission/props/TriggerEnterCheckForPickUps.h"
#include "mission/props/VehicleDestroy.h"
#include "mission/props/VehicleDestroySecond.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "player/kit/ExplosiveObject.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

const Material kDark = Material::Opaque({0.12f, 0.12f, 0.13f, 1});
const Material kRed = Material::Opaque({0.75f, 0.12f, 0.1f, 1});
const Material kTruck = Material::Opaque({0.45f, 0.4f, 0.3f, 1});
const Material kArrow = Material::Emissive({1.0f, 0.85f, 0.1f, 1});
const Material kLamp = Material::Emissive({1.0f, 0.1f, 0.05f, 1});
const Material kDanger = Material::Transparent({1.0f, 0.15f, 0.05f, 0.5f});
const Material kRoad = Material::Opaque({0.22f, 0.22f, 0.22f, 1});
const Material kCrate = Material::Opaque({0.45f, 0.35f, 0.15f, 1});
const Material kGold = Material::Emissive({0.98f, 0.78f, 0.2f, 1});

// The kit's explosive that every blowing-up prop carries.
ExplosiveObject& AddExplosive(SceneObject& object, float hitPoints) {
  auto& explosive = object.AddComponent<ExplosiveObject>();
  explosive.hitPoints = hitPoints;
  explosive.explosionDamage = 250;
  explosive.blastRadius = 6;
  return explosive;
}

}  // namespace

TimeBomb& MakeTimeBomb(glm::vec3 position, float detonateTime, bool isEnemy, bool isChapterTwo) {
  SceneObject& root = CreateObject("TimeBomb");
  root.SetTag("Metal");
  root.transform().SetPosition(position);
  root.AddComponent<BoxCollider>(glm::vec3(0.8f, 0.5f, 0.5f), glm::vec3(0, 0.25f, 0));
  auto& trigger = root.AddComponent<SphereCollider>(1.2f);
  trigger.SetTrigger(true);
  AddExplosive(root, 100);
  Transform& t = root.transform();
  // Children in order: body, minimap marker, beeping lamp.
  MakePart(t, "Body", PrimitiveKind::Box, {0, 0.25f, 0}, {0.8f, 0.5f, 0.5f}, kDark);
  // The marker: a red disc high above for the eye, and its icon on the minimap's rim.
  SceneObject& marker = MakePart(t, "MiniMapEffect", PrimitiveKind::Cylinder, {0, 12, 0}, {2.5f, 0.05f, 2.5f}, kLamp);
  auto& icon = marker.AddComponent<MinimapItem>();
  icon.color = {1, 0.15f, 0.1f, 1};
  icon.size = 16;
  icon.clampToEdge = true;
  SceneObject& lamp = MakePart(t, "BeepingEffect", PrimitiveKind::Sphere, {0, 0.56f, 0}, glm::vec3(0.12f), kLamp);
  lamp.AddComponent<BeepingLight>();

  auto& bomb = root.AddComponent<TimeBomb>();
  bomb.detonateTime = detonateTime;
  bomb.isEnemy = isEnemy;
  bomb.isChapterTwo = isChapterTwo;
  bomb.triggerCollider = trigger;
  Image& bar = MakeScreenBar(t, "DefusingBar", "DEFUSING", {0.3f, 0.9f, 0.4f, 1}, 3);
  bomb.defusingImage = bar;
  bar.gameObject().SetActive(false);
  return bomb;
}

BarrelDestroy& MakeBridgeBarrel(glm::vec3 position, SceneObject* brokenRoad, bool isEnemyCounter) {
  SceneObject& barrel = CreateObject("BridgeBarrel");
  barrel.SetTag("Metal");
  barrel.transform().SetPosition(position);
  barrel.AddComponent<BoxCollider>(glm::vec3(0.6f, 0.9f, 0.6f), glm::vec3(0, 0.45f, 0));
  MakePart(barrel.transform(), "Drum", PrimitiveKind::Cylinder, {0, 0.45f, 0}, {0.6f, 0.9f, 0.6f}, kRed);
  AddExplosive(barrel, 30).blastRadius = 8;
  auto& bridge = barrel.AddComponent<BarrelDestroy>();
  bridge.breakedRoadPlan = brokenRoad;
  bridge.isEnemyCounter = isEnemyCounter;
  return bridge;
}

SceneObject& MakeBrokenRoad(glm::vec3 position, float yaw) {
  SceneObject& road = CreateObject("BrokenRoad");
  road.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  Transform& t = road.transform();
  MakePart(t, "NearEnd", PrimitiveKind::Box, {0, 0, -4}, {5, 0.3f, 5}, kRoad, true, {6, 0, 0});
  MakePart(t, "FarEnd", PrimitiveKind::Box, {0, 0, 4}, {5, 0.3f, 5}, kRoad, true, {-6, 0, 0});
  road.SetActive(false);
  return road;
}

SceneObject& MakeTargetVehicle(glm::vec3 position, float yaw, bool second) {
  SceneObject& truck = CreateObject(second ? "TargetVehicle2" : "TargetVehicle1");
  truck.SetTag("Metal");
  truck.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  truck.AddComponent<BoxCollider>(glm::vec3(2.2f, 2.4f, 5), glm::vec3(0, 1.2f, 0));
  Transform& t = truck.transform();
  MakePart(t, "Cargo", PrimitiveKind::Box, {0, 1.4f, -0.8f}, {2.2f, 2, 3.2f}, kTruck);
  MakePart(t, "Cab", PrimitiveKind::Box, {0, 1.1f, 1.7f}, {2.1f, 1.6f, 1.4f}, kTruck);
  for (float z : {1.6f, -1.6f}) {
    for (float x : {-1.1f, 1.1f}) {
      MakePart(t, "Wheel", PrimitiveKind::Cylinder, {x, 0.45f, z}, {0.9f, 0.25f, 0.9f}, kDark, false, {0, 0, 90});
    }
  }
  AddExplosive(truck, 150);
  if (!second) {
    truck.AddComponent<VehicleDestroy>();
    return truck;
  }
  auto& target = truck.AddComponent<VehicleDestroySecond>();
  // Three arrows stacked above the truck, pointing down at it.
  Ref<SceneObject>* arrows[] = {&target.arrow1, &target.arrow2, &target.arrow3};
  for (int i = 0; i < 3; ++i) {
    SceneObject& arrow = CreateObject("Arrow" + std::to_string(i + 1));
    arrow.transform().SetPosition(position + glm::vec3(0, 4.5f + 1.2f * static_cast<float>(i), 0));
    MakePart(arrow.transform(), "Shaft", PrimitiveKind::Box, {0, 0.55f, 0}, {0.2f, 0.7f, 0.2f}, kArrow);
    // The head: two bars meeting at the tip below the shaft, a "V".
    MakePart(arrow.transform(), "HeadL", PrimitiveKind::Box, {-0.15f, 0.12f, 0}, {0.15f, 0.45f, 0.15f}, kArrow, false,
             {0, 0, 40});
    MakePart(arrow.transform(), "HeadR", PrimitiveKind::Box, {0.15f, 0.12f, 0}, {0.15f, 0.45f, 0.15f}, kArrow, false,
             {0, 0, -40});
    *arrows[i] = arrow;
  }
  return truck;
}

GameOverTrigger& MakeDeadlyVolume(glm::vec3 position, glm::vec3 size) {
  SceneObject& volume = CreateObject("DeadlyVolume");
  volume.transform().SetPosition(position);
  volume.AddComponent<BoxCollider>(size).SetTrigger(true);
  MakePart(volume.transform(), "Look", PrimitiveKind::Box, {0, 0, 0}, size, kDanger);
  return volume.AddComponent<GameOverTrigger>();
}

SceneObject& MakeLootCrate() {
  SceneObject& crate = MakeAmmoPickup(30);
  MakePart(crate.transform(), "Crate", PrimitiveKind::Box, {0, 0, 0}, {0.6f, 0.4f, 0.4f}, kCrate);
  MakePart(crate.transform(), "Band", PrimitiveKind::Box, {0, 0.21f, 0}, {0.62f, 0.03f, 0.1f}, kGold);
  return crate;
}

TriggerEnterCheckForPickUps& MakeObjectivePickup(ObjectivePickupKind kind, glm::vec3 position) {
  const char* names[] = {"TimeBombPickUp", "SniperPickUp", "KeyPickUp"};
  SceneObject& pickup = CreateObject(names[static_cast<int>(kind)]);
  pickup.transform().SetPosition(position);
  pickup.AddComponent<SphereCollider>(1.0f).SetTrigger(true);
  Transform& t = pickup.transform();
  switch (kind) {
    case ObjectivePickupKind::TimeBomb:
      MakePart(t, "Bomb", PrimitiveKind::Box, {0, 0.3f, 0}, {0.6f, 0.35f, 0.4f}, kDark);
      MakePart(t, "Lamp", PrimitiveKind::Sphere, {0, 0.52f, 0}, glm::vec3(0.1f), kLamp);
      break;
    case ObjectivePickupKind::SniperRifle:
      MakePart(t, "Stock", PrimitiveKind::Box, {0, 0.4f, -0.35f}, {0.08f, 0.16f, 0.5f}, kCrate);
      MakePart(t, "Barrel", PrimitiveKind::Cylinder, {0, 0.42f, 0.45f}, {0.04f, 0.55f, 0.04f}, kDark, false,
               {90, 0, 0});
      MakePart(t, "Scope", PrimitiveKind::Cylinder, {0, 0.52f, 0}, {0.07f, 0.2f, 0.07f}, kDark, false, {90, 0, 0});
      break;
    case ObjectivePickupKind::Key:
      MakePart(t, "Ring", PrimitiveKind::Cylinder, {0, 0.6f, 0}, {0.25f, 0.03f, 0.25f}, kGold, false, {90, 0, 0});
      MakePart(t, "Blade", PrimitiveKind::Box, {0, 0.3f, 0}, {0.06f, 0.45f, 0.03f}, kGold);
      break;
  }
  // A glowing ring on the ground marks it from afar.
  MakePart(t, "Glow", PrimitiveKind::Cylinder, {0, 0.02f, 0}, {1.6f, 0.02f, 1.6f},
           Material::Transparent({1.0f, 0.85f, 0.1f, 0.35f}));
  pickup.SetActive(false);
  return pickup.AddComponent<TriggerEnterCheckForPickUps>();
}

}  // namespace fs
