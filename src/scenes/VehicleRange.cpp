#include "scenes/VehicleRange.h"

#include <cmath>

#include <fmt/format.h>

#include "core/HitLayers.h"
#include "npc/kit/NPCRegistry.h"
#include "npc/kit/PlayerLink.h"
#include "platform/kits/minimap/Minimap.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/touch/ShownForTouch.h"
#include "platform/touch/TouchJoystick.h"
#include "platform/touch/TouchLookPad.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widgets.h"
#include "scenes/ScreenKit.h"
#include "scenes/VehicleRigSet.h"
#include "scenes/prefabs/CarPrefab.h"
#include "scenes/prefabs/CoursePrefabs.h"
#include "scenes/prefabs/JeepPrefab.h"
#include "scenes/prefabs/MotorbikePrefab.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/PropParts.h"
#include "mission/props/MyExplosiveObject.h"
#include "scenes/prefabs/ExplosiveTargets.h"
#include "vehicles/ControllerSwitchingLogic.h"
#include "vehicles/JeepLogic.h"
#include "vehicles/SwitchControllerDetection.h"

namespace fs {
namespace {

using namespace screen;

const Material kAsphalt = Material::Opaque({0.17f, 0.17f, 0.18f, 1});
const Material kPaint = Material::Emissive({0.85f, 0.85f, 0.8f, 1});
const Material kKerb = Material::Opaque({0.75f, 0.2f, 0.15f, 1});
const Material kConcrete = Material::Opaque({0.55f, 0.54f, 0.5f, 1});

constexpr float kRoadWidth = 9;
/// The straight runs north along x = 0; the return straight along x = 2 * kBend.
constexpr float kNorth = 150, kSouth = 12, kBend = 26;

// A stretch of road from `a` to `b` on the ground, drawn only (the ground carries the wheels).
void Road(Transform& track, glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = b - a;
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  MakePart(track, "Road", PrimitiveKind::Box, (a + b) * 0.5f + glm::vec3(0, 0.01f, 0),
           {kRoadWidth, 0.02f, glm::length(d) + 1.0f}, kAsphalt, false, {0, yaw, 0});
}

// A half circle of road about `centre`, from the west side round by the north (north) or the
// south (south) to the east side.
void Bend(Transform& track, glm::vec3 centre, bool north) {
  constexpr int kPieces = 14;
  for (int i = 0; i < kPieces; ++i) {
    const float a0 = glm::pi<float>() * static_cast<float>(i) / kPieces;
    const float a1 = glm::pi<float>() * static_cast<float>(i + 1) / kPieces;
    const float z = north ? 1.0f : -1.0f;
    Road(track, centre + glm::vec3(-std::cos(a0) * kBend, 0, z * std::sin(a0) * kBend),
         centre + glm::vec3(-std::cos(a1) * kBend, 0, z * std::sin(a1) * kBend));
  }
}

void Track() {
  Transform& track = CreateObject("Track").transform();
  Road(track, {0, 0, kSouth}, {0, 0, kNorth});
  Road(track, {2 * kBend, 0, kSouth}, {2 * kBend, 0, kNorth});
  Bend(track, {kBend, 0, kNorth}, true);
  Bend(track, {kBend, 0, kSouth}, false);
  // The centre line of the straight.
  for (float z = kSouth; z < kNorth; z += 8) {
    MakePart(track, "Line", PrimitiveKind::Box, {0, 0.025f, z}, {0.2f, 0.01f, 3}, kPaint);
  }
  // Twenty bumps across the straight, 1.5 m apart: low kerbs a wheel rides over.
  for (int i = 0; i < 20; ++i) {
    MakePart(track, fmt::format("Bump {}", i + 1), PrimitiveKind::Box, {0, 0.04f, 40.0f + 1.5f * static_cast<float>(i)},
             {kRoadWidth, 0.08f, 0.3f}, i % 2 ? kKerb : kConcrete, true);
  }
  // A ramp on the return straight, and its landing.
  MakePart(track, "Ramp", PrimitiveKind::Box, {2 * kBend, 0.6f, 80}, {6, 0.3f, 8}, kConcrete, true, {-9, 0, 0});
}

// Targets for the car's guns west of the straight: an enemy jeep, a computer post and another
// jeep, real explosive targets that blow up when the rockets have taken their hit points.
void GunTargets() {
  for (int i = 0; i < 3; ++i) {
    const ExplosiveTargetSpec spec{.position = {-16, 0, 60.0f + 25.0f * static_cast<float>(i)}, .yaw = 90, .hitPoints = 400};
    MyExplosiveObject& target = i == 1 ? MakeComputerTarget(spec) : MakeEnemyJeep(spec);
    target.gameObject().SetName(fmt::format("GunTarget {}", i + 1));
    target.gameObject().AddComponent<MinimapItem>().color = {1, 0.8f, 0.1f, 1};
  }
}

// The enemy jeep comes down the west side and stops near the player's start.
void EnemyJeep() {
  SceneObject& route = CreateObject("JeepPath");
  auto& path = route.AddComponent<WaypointPath>();
  path.curved = true;
  path.points = {{-45, 0, 150}, {-45, 0, 100}, {-36, 0, 68}, {-20, 0, 44}, kRangeJeepStop};
  JeepLogic& jeep = MakeJeep(path, {-45, 0.6f, 156}, Euler({0, 180, 0}), 3);
  jeep.gameObject().AddComponent<MinimapItem>();
}

// The on-foot touch controls: the move stick and the look pad, with the on-foot rig.
void OnFootTouch(Transform& rig) {
  Canvas& canvas = CreateCanvas("OnFootTouchUi", 2);
  canvas.transform().SetParent(&rig, false);
  TouchLookPad::Create(canvas.transform()).gameObject().AddComponent<ShownForTouch>();
  TouchJoystick::Create(canvas.transform()).gameObject().AddComponent<ShownForTouch>();
}

Minimap& MakeMinimap() {
  Canvas& canvas = CreateCanvas("MinimapUi", 1);
  Image& map = CreateImage(canvas.transform(), "Minimap", {0.1f, 0.14f, 0.12f, 0.7f}, Image::Shape::Circle);
  map.raycastTarget = false;
  map.rectTransform().Place(kTopLeft, {20, -20}, {180, 180});
  auto& minimap = map.gameObject().AddComponent<Minimap>();
  minimap.worldRadius = 90;
  return minimap;
}

}  // namespace

void BuildVehicleRange(Scene& /*scene*/) {
  SceneObject& ground = CreateObject("Ground");
  ground.SetTag("Stone");
  ground.transform().SetPosition({0, -0.5f, 60});
  ground.AddComponent<BoxCollider>(glm::vec3(260, 1, 260));
  MakePart(ground.transform(), "Look", PrimitiveKind::Box, {0, 0, 0}, {260, 1, 260}, Material::Opaque({0.36f, 0.42f, 0.3f, 1}));
  CreateObject("Directional Light").transform().SetEulerAngles({50, -30, 0});
  Track();
  CreateObject("NPC Manager").AddComponent<NPCRegistry>();

  const PlayerRig player = MakePlayerRig();
  if (PlayerLink* link = player.body->GetComponent<PlayerLink>()) link->hasWeapon = true;
  OnFootTouch(player.root->transform());
  Minimap& minimap = MakeMinimap();
  minimap.SetTarget(&player.body->transform());

  // The vehicles, parked where the player boards them; the ridden ones wait beside them.
  VehicleRigSet set = MakeVehicleRigSet(player, &minimap, kRangeParkedBike + glm::vec3(0, 0.6f, 0),
                                        kRangeParkedCar + glm::vec3(0, 0.6f, 0));
  SceneObject& parked = CreateObject("BikeCarSpawnPoints");
  set.switcher->bikeCar_SpawnPoints = parked;
  MakeParkedBike(kRangeParkedBike, 0).transform().SetParent(&parked.transform());
  MakeParkedCar(kRangeParkedCar, 0).transform().SetParent(&parked.transform());
  for (Transform* child : parked.transform().children()) child->gameObject().AddComponent<MinimapItem>().color = {0.3f, 0.6f, 1, 1};
  MakeParkingBay(parked.transform(), kRangeParkingBay, 0);
  // Without a level controller, a completed parking hands back through the switcher.
  set.bikeRig.parking->onParked.AddListener([s = Ref<ControllerSwitchingLogic>(set.switcher)] {
    if (s) s->SwitchToRFPS();
  });

  GunTargets();
  EnemyJeep();
}

}  // namespace fs
