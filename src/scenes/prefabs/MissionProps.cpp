#include "scenes/prefabs/MissionProps.h"

#include "core/HitLayers.h"
#include "hud/PaletteTint.h"
#include "mission/props/BarrelDestroy.h"
#include "mission/props/BeepingLight.h"
#include "mission/props/ExplosionEffect.h"
#include "mission/props/GameOverTrigger.h"
#include "mission/props/TimeBomb.h"
#include "mission/props/TriggerEnterCheckForPickUps.h"
#include "mission/props/VehicleDestroy.h"
#include "mission/props/VehicleDestroySecond.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "player/kit/ExplosiveObject.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

// The layer of the time bomb.
constexpr int kBombLayer = LayerIndex(HitLayer::Breakable);

const Material kDark = Material::Opaque({0.12f, 0.12f, 0.13f, 1});
const Material kRed = Material::Opaque({0.75f, 0.12f, 0.1f, 1});
const Material kTruck = Material::Opaque({0.34f, 0.4f, 0.22f, 1});
const Material kCanvas = Material::Opaque({0.46f, 0.44f, 0.3f, 1});
const Material kGlass = Material::Opaque({0.2f, 0.3f, 0.38f, 1});
const Material kHeadlamp = Material::Emissive({1.0f, 0.95f, 0.7f, 1});
const Material kRearLamp = Material::Emissive({0.9f, 0.1f, 0.05f, 1});
const Material kCharred = Material::Opaque({0.08f, 0.07f, 0.07f, 1});
const Material kSmoke = Material::Transparent({0.2f, 0.2f, 0.2f, 0.55f});
const Material kHazard = Material::Opaque({0.95f, 0.75f, 0.1f, 1});
const Material kTimber = Material::Opaque({0.45f, 0.33f, 0.22f, 1});
const Material kTimberDark = Material::Opaque({0.3f, 0.22f, 0.15f, 1});
const Material kStone = Material::Opaque({0.42f, 0.41f, 0.39f, 1});
const Material kArrow = Material::Emissive({1.0f, 0.85f, 0.1f, 1});
const Material kLamp = Material::Emissive({1.0f, 0.1f, 0.05f, 1});
const Material kDanger = Material::Transparent({1.0f, 0.15f, 0.05f, 0.5f});
const Material kCrate = Material::Opaque({0.45f, 0.35f, 0.15f, 1});
const Material kGold = Material::Emissive({0.98f, 0.78f, 0.2f, 1});

// The kit's explosive that every blowing-up prop carries. The kit's blast only hurts, so the
// prop shows its own fireball `lift` metres above its root.
ExplosiveObject& AddExplosive(SceneObject& object, float hitPoints, float lift, float fireball) {
  auto& explosive = object.AddComponent<ExplosiveObject>();
  explosive.hitPoints = hitPoints;
  explosive.explosionDamage = 250;
  explosive.blastRadius = 6;
  explosive.OnDetonate.AddListener([at = Ref<Transform>(object.transform()), lift, fireball] {
    if (at) ExplosionEffect::Play(at->position() + glm::vec3(0, lift, 0)).radius = fireball;
  });
  return explosive;
}

// What a blown-up truck leaves: a burnt chassis with its wheels and a column of smoke.
void MakeTruckWreck(glm::vec3 position, glm::quat rotation) {
  SceneObject& wreck = CreateObject("TruckWreck");
  wreck.transform().SetPositionAndRotation(position, rotation);
  Transform& t = wreck.transform();
  MakePart(t, "Chassis", PrimitiveKind::Box, {0, 0.55f, 0}, {2.1f, 0.5f, 4.8f}, kCharred, false, {0, 0, 4});
  MakePart(t, "Cab", PrimitiveKind::Box, {0, 1.05f, 1.7f}, {2.0f, 1.0f, 1.3f}, kCharred, false, {0, 6, -3});
  MakePart(t, "Frame", PrimitiveKind::Box, {0.3f, 1.2f, -1.0f}, {1.6f, 0.12f, 2.6f}, kCharred, false, {8, 0, 12});
  for (float z : {1.6f, -1.6f}) {
    for (float x : {-1.05f, 1.05f}) {
      MakePart(t, "Wheel", PrimitiveKind::Cylinder, {x, 0.42f, z}, {0.84f, 0.25f, 0.84f}, kDark, false, {0, 0, 90});
    }
  }
  MakePart(t, "Smoke", PrimitiveKind::Sphere, {0, 3.2f, 0}, {2.2f, 3.5f, 2.2f}, kSmoke);
}

// One half of the bridge deck, hinged at its bank end so that it can drop into the river.
// `toward` is +1 for the half that reaches out along +Z from its hinge, -1 for the other.
Animator& MakeSpan(Transform& bridge, const char* name, float hingeZ, float toward, float dropDegrees) {
  constexpr float kSpan = 7, kTop = 1.0f;
  SceneObject& hinge = CreateObject(name, &bridge);
  hinge.transform().SetLocalPosition({0, kTop, hingeZ});
  Transform& h = hinge.transform();
  const float mid = toward * kSpan / 2;
  MakePart(h, "Deck", PrimitiveKind::Box, {0, -0.15f, mid}, {4, 0.3f, kSpan}, kTimber);
  for (float x : {-1.9f, 1.9f}) {
    MakePart(h, "Rail", PrimitiveKind::Box, {x, 0.85f, mid}, {0.12f, 0.12f, kSpan}, kTimberDark);
    for (int i = 0; i < 4; ++i) {
      MakePart(h, "Post", PrimitiveKind::Box, {x, 0.42f, toward * (0.4f + 2.1f * static_cast<float>(i))},
               {0.14f, 0.85f, 0.14f}, kTimberDark);
    }
  }
  // The inner end falls: a positive turn about X tips +Z down.
  auto fall = std::make_shared<AnimationClip>("fall", 0.7f, WrapMode::ClampForever);
  fall->AddKey("", CurveProperty::LocalRotation, 0, {0, 0, 0})
      .AddKey("", CurveProperty::LocalRotation, 0.7f, {toward * dropDegrees, 0, toward * 4});
  auto standing = std::make_shared<AnimationClip>("standing", 1.0f, WrapMode::Loop);
  standing->AddKey("", CurveProperty::LocalRotation, 0, {0, 0, 0});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Fall", AnimatorParameterType::Bool)
      .AddState("Standing", standing)
      .AddState("Fallen", fall)
      .AddTransition({.from = "Standing", .to = "Fallen", .conditions = {{"Fall", ConditionMode::If}}});
  controller->SetDefaultState("Standing");
  auto& animator = hinge.AddComponent<Animator>();
  animator.SetController(controller);
  return animator;
}

}  // namespace

TimeBomb& MakeTimeBomb(glm::vec3 position, float detonateTime, bool isEnemy, bool isChapterTwo) {
  SceneObject& root = CreateObject("TimeBomb");
  root.SetTag("Metal");
  // The aim ray still finds it there, but a shot's hit breaks only breakables: holding the
  // sights (and the trigger) on the bomb defuses it, it never blows it up.
  root.SetLayer(kBombLayer);
  root.transform().SetPosition(position);
  root.AddComponent<BoxCollider>(glm::vec3(0.8f, 0.6f, 0.5f), glm::vec3(0, 0.3f, 0));
  auto& trigger = root.AddComponent<SphereCollider>(1.2f);
  trigger.SetTrigger(true);
  AddExplosive(root, 100, 0.3f, 3);
  Transform& t = root.transform();
  // Children in order: body, minimap marker, beeping lamp.
  MakePart(t, "Body", PrimitiveKind::Box, {0, 0.12f, 0}, {0.8f, 0.24f, 0.5f}, kDark);
  // The marker: a red disc high above for the eye, and its icon on the minimap's rim.
  SceneObject& marker = MakePart(t, "MiniMapEffect", PrimitiveKind::Cylinder, {0, 12, 0}, {2.5f, 0.05f, 2.5f}, kLamp);
  auto& icon = marker.AddComponent<MinimapItem>();
  icon.color = {1, 0.15f, 0.1f, 1};
  icon.size = 16;
  icon.clampToEdge = true;
  marker.AddComponent<PaletteTint>().role = PaletteRole::Objective;
  SceneObject& lamp = MakePart(t, "BeepingEffect", PrimitiveKind::Sphere, {0.09f, 0.57f, -0.05f}, glm::vec3(0.1f), kLamp);
  lamp.AddComponent<BeepingLight>();
  // On the case: a bundle of red charges under two straps, the timer with its glowing
  // read-out facing the way the player comes, and its wires.
  for (int i = 0; i < 4; ++i) {
    MakePart(t, "Charge", PrimitiveKind::Cylinder, {-0.27f + 0.18f * static_cast<float>(i), 0.31f, 0},
             {0.15f, 0.45f, 0.15f}, kRed, false, {90, 0, 0});
  }
  for (float z : {-0.13f, 0.13f}) MakePart(t, "Strap", PrimitiveKind::Box, {0, 0.31f, z}, {0.76f, 0.17f, 0.04f}, kDark);
  MakePart(t, "Timer", PrimitiveKind::Box, {0, 0.45f, -0.05f}, {0.26f, 0.15f, 0.14f}, kDark);
  MakePart(t, "Display", PrimitiveKind::Box, {0, 0.46f, -0.05f}, {0.2f, 0.09f, 0.16f}, kLamp);
  // A dull red ring on the ground finds it in the dark; it turns green once the bomb is safe.
  SceneObject& ring = MakePart(t, "Ring", PrimitiveKind::Cylinder, {0, 0.03f, 0}, {1.8f, 0.01f, 1.8f},
                               Material::Emissive({0.45f, 0.05f, 0.03f, 1}));
  SceneObject& red = MakePart(t, "Wire", PrimitiveKind::Box, {-0.16f, 0.42f, 0.05f}, {0.02f, 0.02f, 0.22f}, kHazard,
                              false, {-25, 20, 0});
  SceneObject& blue = MakePart(t, "Wire", PrimitiveKind::Box, {0.16f, 0.42f, 0.05f}, {0.02f, 0.02f, 0.22f},
                               Material::Opaque({0.2f, 0.4f, 0.9f, 1}), false, {-25, -20, 0});
  DressWithModel(t, "time_bomb", {.keep = {&red, &blue}, .mounts = {}, .offset = {}});

  auto& bomb = root.AddComponent<TimeBomb>();
  bomb.detonateTime = detonateTime;
  bomb.isEnemy = isEnemy;
  bomb.isChapterTwo = isChapterTwo;
  bomb.triggerCollider = trigger;
  bomb.onBombDefuseEvent.AddListener([look = Ref<MeshRenderer>(ring.GetComponent<MeshRenderer>())] {
    if (look) look->material.color = {0.1f, 0.55f, 0.15f, 1};
  });
  Image& bar = MakeScreenBar(t, "DefusingBar", "DEFUSING", {0.3f, 0.9f, 0.4f, 1}, 3);
  bomb.defusingImage = bar;
  bar.gameObject().SetActive(false);
  return bomb;
}

BarrelDestroy& MakeBridgeBarrel(glm::vec3 position, SceneObject* brokenRoad, bool isEnemyCounter) {
  SceneObject& barrel = CreateObject("BridgeBarrel");
  barrel.SetTag("Metal");
  barrel.transform().SetPosition(position);
  barrel.AddComponent<BoxCollider>(glm::vec3(0.7f, 1.0f, 0.7f), glm::vec3(0, 0.5f, 0));
  Transform& t = barrel.transform();
  // A fuel drum: ribbed, capped, with a hazard band that reads from across the river.
  MakePart(t, "Drum", PrimitiveKind::Cylinder, {0, 0.5f, 0}, {0.7f, 1.0f, 0.7f}, kRed);
  for (float y : {0.3f, 0.7f}) MakePart(t, "Rib", PrimitiveKind::Cylinder, {0, y, 0}, {0.74f, 0.04f, 0.74f}, kDark);
  MakePart(t, "Band", PrimitiveKind::Cylinder, {0, 0.5f, 0}, {0.72f, 0.12f, 0.72f}, kHazard);
  MakePart(t, "Lid", PrimitiveKind::Cylinder, {0, 1.0f, 0}, {0.66f, 0.03f, 0.66f}, kDark);
  MakePart(t, "Cap", PrimitiveKind::Cylinder, {0.18f, 1.03f, 0}, {0.1f, 0.05f, 0.1f}, kDark);
  DressWithModel(t, "barrel");
  AddExplosive(barrel, 30, 0.6f, 4).blastRadius = 8;
  auto& bridge = barrel.AddComponent<BarrelDestroy>();
  bridge.breakedRoadPlan = brokenRoad;
  bridge.isEnemyCounter = isEnemyCounter;
  return bridge;
}

void MakeBridge(Transform& bridge) {
  MakeSpan(bridge, "SpanNear", -7, 1, 16);
  MakeSpan(bridge, "SpanFar", 7, -1, 12);
  // Stone abutments on the banks, the approach ramps and two pairs of piers in the water.
  for (float end : {-1.0f, 1.0f}) {
    MakePart(bridge, "Abutment", PrimitiveKind::Box, {0, 0.45f, end * 7.4f}, {4.6f, 0.9f, 0.8f}, kStone);
    MakePart(bridge, "Ramp", PrimitiveKind::Box, {0, 0.45f, end * 9.3f}, {4, 0.3f, 3.2f}, kTimber, false,
             {end * 17, 0, 0});
    for (float x : {-1.6f, 1.6f}) {
      MakePart(bridge, "Pier", PrimitiveKind::Cylinder, {x, 0.35f, end * 2.6f}, {0.45f, 0.9f, 0.45f}, kTimberDark);
    }
  }
}

void CollapseBridge(Transform& bridge) {
  for (const char* span : {"SpanNear", "SpanFar"}) {
    if (Transform* hinge = bridge.Find(span)) {
      if (auto* animator = hinge->gameObject().GetComponent<Animator>()) animator->SetBool("Fall", true);
    }
  }
  // The piers under the middle go with the blast.
  for (size_t i = 0; i < bridge.childCount(); ++i) {
    SceneObject& part = bridge.GetChild(i).gameObject();
    if (part.name() == "Pier") part.SetActive(false);
  }
}

SceneObject& MakeBrokenRoad(glm::vec3 position, float yaw) {
  SceneObject& road = CreateObject("BrokenRoad");
  road.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  // The same bridge, told to fall: shown, it drops into the river before the player's eyes.
  MakeBridge(road.transform());
  CollapseBridge(road.transform());
  road.SetActive(false);
  return road;
}

SceneObject& MakeTargetVehicle(glm::vec3 position, float yaw, bool second) {
  SceneObject& truck = CreateObject(second ? "TargetVehicle2" : "TargetVehicle1");
  truck.SetTag("Metal");
  truck.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  truck.AddComponent<BoxCollider>(glm::vec3(2.2f, 2.6f, 5.4f), glm::vec3(0, 1.3f, 0));
  Transform& t = truck.transform();
  // An army lorry, nose along +Z: chassis, cab with windscreen and lamps, canvas-covered bed.
  MakePart(t, "Chassis", PrimitiveKind::Box, {0, 0.75f, 0}, {2.0f, 0.35f, 5.2f}, kDark);
  MakePart(t, "Bed", PrimitiveKind::Box, {0, 1.1f, -0.9f}, {2.2f, 0.4f, 3.3f}, kTruck);
  MakePart(t, "Canvas", PrimitiveKind::Box, {0, 1.95f, -0.9f}, {2.14f, 1.3f, 3.2f}, kCanvas);
  MakePart(t, "CanvasTop", PrimitiveKind::Cylinder, {0, 2.6f, -0.9f}, {2.14f, 3.2f, 0.6f}, kCanvas, false,
           {90, 0, 0});
  MakePart(t, "Cab", PrimitiveKind::Box, {0, 1.55f, 1.55f}, {2.1f, 1.3f, 1.3f}, kTruck);
  MakePart(t, "Bonnet", PrimitiveKind::Box, {0, 1.2f, 2.45f}, {1.9f, 0.6f, 0.7f}, kTruck);
  MakePart(t, "Windscreen", PrimitiveKind::Box, {0, 1.85f, 2.21f}, {1.8f, 0.5f, 0.03f}, kGlass);
  for (float x : {-1.06f, 1.06f}) {
    MakePart(t, "SideWindow", PrimitiveKind::Box, {x, 1.85f, 1.55f}, {0.03f, 0.45f, 0.8f}, kGlass);
    MakePart(t, "Headlamp", PrimitiveKind::Box, {x * 0.75f, 1.15f, 2.81f}, {0.28f, 0.2f, 0.03f}, kHeadlamp);
    MakePart(t, "RearLamp", PrimitiveKind::Box, {x * 0.9f, 0.95f, -2.61f}, {0.2f, 0.12f, 0.03f}, kRearLamp);
  }
  MakePart(t, "Bumper", PrimitiveKind::Box, {0, 0.8f, 2.85f}, {2.1f, 0.22f, 0.12f}, kDark);
  for (float z : {1.75f, -1.4f, -2.35f}) {
    for (float x : {-1.05f, 1.05f}) {
      MakePart(t, "Wheel", PrimitiveKind::Cylinder, {x, 0.5f, z}, {1.0f, 0.28f, 1.0f}, kDark, false, {0, 0, 90});
    }
  }
  DressWithModel(t, "lorry");
  auto& explosive = AddExplosive(truck, 150, 1.5f, 4);
  explosive.OnDetonate.AddListener([at = Ref<Transform>(truck.transform())] {
    if (at) MakeTruckWreck(at->position(), at->rotation());
  });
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
  DressWithModel(crate.transform(), "crate");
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
