/*
 * Draws one car shape and uses it twice: on the driven chassis, with wheels, brake lights,
 * controls and rocket launchers wired to it, and as a parked car that can be boarded. The drawing
 * step returns the parts that later steps need, so it runs before them. Firing is wired from the
 * controls through the brake-light component, which lists the vehicle's launcher, to the kit
 * launcher that sends the rockets from the muzzles.
 */
#include "scenes/prefabs/CarPrefab.h"

#include "platform/kits/vehicle/CarController.h"
#include "platform/kits/vehicle/VehicleRigs.h"
#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"
#include "scenes/prefabs/VehicleParts.h"
#include "player/kit/Blast.h"
#include "platform/kits/rocket/WeaponLauncher.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/KitVehicleLauncher.h"
#include "vehicles/RCC_CustomeBrakeLights.h"
#include "vehicles/SwitchControllerDetection.h"
#include "vehicles/VehicleControls.h"

namespace fs {
namespace {

const Material kPaint = Material::Opaque({0.62f, 0.08f, 0.07f, 1});
const Material kGlass = Material::Transparent({0.18f, 0.26f, 0.34f, 0.75f});
const Material kTrim = Material::Opaque({0.1f, 0.1f, 0.11f, 1});
const Material kChrome = Material::Opaque({0.7f, 0.72f, 0.75f, 1});
const Material kLamp = Material::Emissive({1.0f, 0.96f, 0.8f, 1});


// Positions are relative to the axle height rather than the ground, so the caller places `root`
// accordingly. The returned look carries the brake lights and wheels for the wiring in MakeCar.
// `mounts` may be null, in which case the muzzle objects are still made but not collected.
VehicleLook DrawCar(Transform& root, std::vector<Transform*>* mounts) {
  VehicleLook look;
  MakePart(root, "Body", PrimitiveKind::Box, {0, 0.38f, 0}, {1.8f, 0.62f, 4.2f}, kPaint);
  MakePart(root, "Bumper Front", PrimitiveKind::Box, {0, 0.16f, 2.12f}, {1.82f, 0.2f, 0.12f}, kTrim);
  MakePart(root, "Bumper Rear", PrimitiveKind::Box, {0, 0.16f, -2.12f}, {1.82f, 0.2f, 0.12f}, kTrim);
  MakePart(root, "Cabin", PrimitiveKind::Box, {0, 0.95f, -0.25f}, {1.6f, 0.52f, 2.0f}, kPaint);
  MakePart(root, "Windscreen", PrimitiveKind::Box, {0, 0.93f, 0.78f}, {1.5f, 0.5f, 0.06f}, kGlass, false, {-28, 0, 0});
  MakePart(root, "RearWindow", PrimitiveKind::Box, {0, 0.93f, -1.27f}, {1.5f, 0.45f, 0.06f}, kGlass, false, {25, 0, 0});
  for (const float side : {-1.0f, 1.0f}) {
    const char* s = side < 0 ? "L" : "R";
    MakePart(root, std::string("SideWindow ") + s, PrimitiveKind::Box, {side * 0.81f, 0.97f, -0.25f}, {0.03f, 0.38f, 1.8f},
             kGlass);
    MakePart(root, std::string("HeadLamp ") + s, PrimitiveKind::Box, {side * 0.62f, 0.45f, 2.11f}, {0.36f, 0.14f, 0.04f},
             kLamp);
    look.brakeLights.push_back(
        &MakeBrakeLight(root, std::string("BrakeLight ") + s, {side * 0.62f, 0.5f, -2.11f}, {0.4f, 0.14f, 0.04f}));
    // A rocket pod on each side of the roof.
    MakePart(root, std::string("LauncherMount ") + s, PrimitiveKind::Box, {side * 0.55f, 1.32f, -0.2f},
                                {0.32f, 0.26f, 1.1f}, Material::Opaque({0.2f, 0.24f, 0.16f, 1}));
    // The pod is 1.1 long and centred at z = -0.2, so its front face is at 0.35; the muzzle at 0.4
    // lets a rocket start just ahead of it.
    Transform& muzzle = CreateObject("Muzzle", &root).transform();
    muzzle.SetLocalPosition({side * 0.55f, 1.32f, 0.4f});
    MakePart(root, std::string("Tube ") + s, PrimitiveKind::Cylinder, {side * 0.55f, 1.32f, 0.38f}, {0.16f, 0.08f, 0.16f},
             kTrim, false, {90, 0, 0});
    if (mounts) mounts->push_back(&muzzle);
  }
  MakePart(root, "Grille", PrimitiveKind::Box, {0, 0.4f, 2.11f}, {0.7f, 0.18f, 0.03f}, kChrome);
  MakePart(root, "Exhaust", PrimitiveKind::Cylinder, {0.55f, 0.1f, -2.15f}, {0.09f, 0.3f, 0.09f}, kChrome, false, {90, 0, 0});
  MakeCarWheels(root, 0.26f, look);
  // Comes after MakeCarWheels, since WheelNames takes the names from the wheels recorded in the
  // look. The brake lights are listed to keep because the look still points at them and
  // AddBrakeLights uses them afterwards.
  DressWithModel(root, "car", {.keep = {look.brakeLights.begin(), look.brakeLights.end()}, .mounts = WheelNames(look)});
  return look;
}

// The roof pods' rockets, fired in turn from the two muzzles while the fire control is held;
// their blasts land through the player's own blast damage, as the car is the player's.
void ArmLaunchers(CarRig& rig) {
  SceneObject& car = rig.car->gameObject();
  auto& launcher = car.AddComponent<WeaponLauncher>();
  // Left pod first, then right, the order in which DrawCar collected them.
  for (Transform* muzzle : rig.launcherMounts) launcher.launchPoints.emplace_back(muzzle);
  launcher.owner.body = Ref<Rigidbody>(car.GetComponent<Rigidbody>());
  launcher.owner.collider = Ref<Collider>(car.GetComponentInChildren<Collider>());
  // With shots 0.5 seconds apart and two muzzles taking turns, each pod fires once a second.
  launcher.rules.setup = {.magazine = 0, .reloadSeconds = 0, .minInterval = kCarRocketInterval};
  launcher.rocket.blast.occluderMask = BlastOccluderLayers();
  launcher.onExplosion = BlastDamage(kCarRocketDamage, kCarRocketPush, Ref<Transform>(&car.transform()));
  auto& fire = car.AddComponent<KitVehicleLauncher>();
  fire.launcher = launcher;
  // Needs `rig.lights`, so MakeCar sets that before it calls ArmLaunchers.
  rig.lights->weaponLauncher.emplace_back(&fire);
}

}  // namespace

CarRig MakeCar(const std::string& name, glm::vec3 position, glm::quat rotation) {
  CarRig rig;
  rig.car = &CreateCarRig(name, position, rotation);
  Transform& root = rig.car->transform();
  const VehicleLook look = DrawCar(root, &rig.launcherMounts);
  FollowWheels(*rig.car, look);
  auto& lights = AddBrakeLights(*rig.car, look);
  rig.lights = &lights;
  rig.controls = &root.gameObject().AddComponent<VehicleControls>();
  // The brake-light component serves as the guns because it holds the launcher list that
  // ArmLaunchers fills.
  rig.controls->guns = lights;
  ArmLaunchers(rig);
  return rig;
}

// Only a drawn shell: no chassis, controls or launchers are added, and the muzzles go uncollected.
SceneObject& MakeParkedCar(glm::vec3 position, float yaw) {
  SceneObject& car = CreateObject("ParkedCar");
  car.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  // The drawn car hangs from its axle height, as on the chassis.
  SceneObject& body = CreateObject("Model", &car.transform());
  // The root stands on the ground, so the model is raised by wheel radius plus wheel drop to bring
  // the wheels down to the root's level.
  body.transform().SetLocalPosition({0, kCarWheelRadius + kCarWheelDrop, 0});
  DrawCar(body.transform(), nullptr);
  // The 1.8 by 4.2 footprint repeats the drawn body's width and length, so change them together.
  // These values are given for the ground-level root, not the raised model.
  MakeParked(car, ControllerType::Car, {1.8f, 1.4f, 4.2f}, {0, 0.9f, 0});
  return car;
}

}  // namespace fs
