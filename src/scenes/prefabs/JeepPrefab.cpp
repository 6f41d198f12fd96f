/*
 * Assembles the jeep in a fixed order, since later steps read what earlier ones made. The car rig
 * comes first, then DrawJeep hangs the body parts on it and returns the brake lights and wheels,
 * which FollowWheels joins to the rig's controller. The path driver and the JeepLogic follow, and
 * the logic is handed the driver, the rigid body, the seated figure and the wheel models. The
 * riders come last, each one parented to the jeep and listed in the logic's enemies.
 */
#include "scenes/prefabs/JeepPrefab.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/kits/vehicle/AiDriver.h"
#include "platform/kits/vehicle/CarController.h"
#include "platform/kits/vehicle/VehicleRigs.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"
#include "scenes/prefabs/Soldier.h"
#include "scenes/prefabs/SoldierRiderSenses.h"
#include "scenes/prefabs/VehicleParts.h"
#include "vehicles/JeepLogic.h"
#include "vehicles/WheelModels.h"

namespace fs {
namespace {

const Material kOlive = Material::Opaque({0.3f, 0.36f, 0.2f, 1});
const Material kDarkOlive = Material::Opaque({0.2f, 0.24f, 0.13f, 1});
const Material kSteel = Material::Opaque({0.16f, 0.16f, 0.17f, 1});
const Material kGlass = Material::Transparent({0.2f, 0.28f, 0.3f, 0.6f});
const Material kLamp = Material::Emissive({1.0f, 0.95f, 0.75f, 1});
const Material kSkin = Material::Opaque({0.7f, 0.55f, 0.42f, 1});

/// Height of the load bed's floor over the chassis' origin, metres.
constexpr float kBed = 0.72f;

// Positions are local to the chassis, nose along +Z. The hull spans z from -2 to 2, so lamps,
// grille and spare wheel are placed against those two faces; a change to its length means moving
// them too.
VehicleLook DrawJeep(Transform& root) {
  VehicleLook look;
  MakePart(root, "Hull", PrimitiveKind::Box, {0, 0.32f, 0}, {1.8f, 0.5f, 4.0f}, kOlive);
  MakePart(root, "Bonnet", PrimitiveKind::Box, {0, 0.66f, 1.35f}, {1.6f, 0.2f, 1.3f}, kOlive);
  MakePart(root, "Grille", PrimitiveKind::Box, {0, 0.48f, 2.01f}, {1.2f, 0.36f, 0.04f}, kSteel);
  // The -10 degree turn leans the top edge back: it ends near y 1.25, z 0.58 (0.62 less 0.25 * sin
  // 10), where the frame bar is placed.
  MakePart(root, "Windscreen", PrimitiveKind::Box, {0, 1.0f, 0.62f}, {1.6f, 0.5f, 0.05f}, kGlass, false, {-10, 0, 0});
  MakePart(root, "ScreenFrame", PrimitiveKind::Box, {0, 1.26f, 0.58f}, {1.64f, 0.06f, 0.08f}, kDarkOlive);
  MakePart(root, "RollBar", PrimitiveKind::Box, {0, 1.45f, -0.5f}, {1.7f, 0.08f, 0.08f}, kSteel);
  for (const float side : {-1.0f, 1.0f}) {
    const char* s = side < 0 ? "L" : "R";
    MakePart(root, std::string("RollBarPost ") + s, PrimitiveKind::Box, {side * 0.82f, 1.08f, -0.5f}, {0.08f, 0.8f, 0.08f},
             kSteel);
    // The quarter turn about X lays the cylinder's axis along Z, so the lamp is a thin disc facing
    // forward. Centred at 2.03 and 0.05 thick, it begins just in front of the hull's face at 2.0.
    MakePart(root, std::string("HeadLamp ") + s, PrimitiveKind::Cylinder, {side * 0.58f, 0.55f, 2.03f}, {0.2f, 0.05f, 0.2f},
             kLamp, false, {90, 0, 0});
    MakePart(root, std::string("Bench ") + s, PrimitiveKind::Box, {side * 0.72f, kBed + 0.2f, -1.2f}, {0.3f, 0.12f, 1.4f},
             kDarkOlive);
    look.brakeLights.push_back(
        &MakeBrakeLight(root, std::string("TailLamp ") + s, {side * 0.7f, 0.5f, -2.01f}, {0.2f, 0.12f, 0.04f}));
  }
  // 0.2 thick and centred at -2.1, the wheel touches the hull's rear face at -2.0.
  MakePart(root, "SpareWheel", PrimitiveKind::Cylinder, {0, 0.6f, -2.1f}, {0.64f, 0.2f, 0.64f},
           Material::Opaque({0.07f, 0.07f, 0.08f, 1}), false, {90, 0, 0});
  MakePart(root, "Exhaust", PrimitiveKind::Cylinder, {-0.6f, 0.1f, -2.05f}, {0.08f, 0.25f, 0.08f}, kSteel, false, {90, 0, 0});
  // The driver, only for the look.
  Transform& driver = CreateObject("Driver", &root).transform();
  MakePart(driver, "Body", PrimitiveKind::Capsule, {-0.4f, 1.0f, 0.05f}, {0.4f, 0.8f, 0.35f}, kDarkOlive);
  MakePart(driver, "Head", PrimitiveKind::Sphere, {-0.4f, 1.5f, 0.05f}, {0.24f, 0.24f, 0.24f}, kSkin);
  MakePart(driver, "Helmet", PrimitiveKind::Sphere, {-0.4f, 1.58f, 0.05f}, {0.28f, 0.16f, 0.3f}, kOlive);
  MakeCarWheels(root, 0.3f, look);
  // The wheels must already be in the look here, because WheelNames reads them from it. Brake
  // lights and driver are listed to be kept, as MakeJeep still needs both after the model is
  // fitted.
  std::vector<const SceneObject*> keep(look.brakeLights.begin(), look.brakeLights.end());
  keep.push_back(&driver.gameObject());
  DressWithModel(root, "jeep", {.keep = keep, .mounts = WheelNames(look)});
  return look;
}

}  // namespace

JeepLogic& MakeJeep(Ref<WaypointPath> path, glm::vec3 position, glm::quat rotation, int riders, float speed) {
  CarController& car = CreateCarRig("EnemyJeep", position, rotation);
  SceneObject& jeep = car.gameObject();
  const VehicleLook look = DrawJeep(jeep.transform());
  FollowWheels(car, look);
  auto& driver = jeep.AddComponent<AiDriver>();
  driver.path = path;
  driver.speed = speed;
  auto& logic = jeep.AddComponent<JeepLogic>();
  logic.driver = driver;
  logic.jeep_Rigidbody = jeep.GetComponent<Rigidbody>();
  // Found by the name DrawJeep gives the figure and used without a null test, so the two names
  // must change together.
  logic.fakeEnemy = jeep.transform().Find("Driver")->gameObject();
  logic.tyresAnimator.emplace_back(jeep.GetComponent<WheelModels>());
  // The soldiers stand in the back, facing out to either side; made after the jeep's logic so
  // that it turns their senses off before they start.
  static constexpr glm::vec3 kSpots[] = {{-0.35f, kBed, -0.7f}, {0.35f, kBed, -1.3f}, {-0.35f, kBed, -1.8f}, {0.35f, kBed, -0.3f}};
  // The upper bound equals the number of entries in kSpots: 6 riders become 4, and -1 becomes
  // none.
  for (int i = 0; i < std::clamp(riders, 0, 4); ++i) {
    SceneObject& soldier = BuildSoldier({.faction = 2, .hitPoints = 100, .shotDamage = 2});
    soldier.SetName(fmt::format("JeepRider {}", i + 1));
    soldier.AddComponent<SoldierRiderSenses>();
    soldier.transform().SetParent(&jeep.transform(), false);
    soldier.transform().SetLocalPosition(kSpots[i]);
    // A spot with negative x turns -90 degrees and looks out along -X; the others look along +X.
    soldier.transform().SetLocalEulerAngles({0, kSpots[i].x < 0 ? -90.0f : 90.0f, 0});
    logic.enemies.emplace_back(soldier.transform());
  }
  return logic;
}

}  // namespace fs
