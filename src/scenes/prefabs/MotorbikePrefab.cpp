/*
 * Builds one motorbike out of primitives in two forms, ridden and parked, both drawn by
 * `DrawBike`. The ridden form starts from the vehicle kit's chassis, hangs the drawing on it, then
 * passes the returned `VehicleLook` to the wheel and brake light hookups, so the drawing has to
 * come first. The parked form hangs the same drawing on a lifted, leaning child object and drops
 * the look. Part positions are in metres from the drawn root, with +z forward and the tyres
 * reaching below the origin.
 */
#include "scenes/prefabs/MotorbikePrefab.h"

#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/kits/vehicle/VehicleRigs.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"
#include "scenes/prefabs/VehicleParts.h"
#include "vehicles/RCC_CustomeBrakeLights.h"
#include "vehicles/SwitchControllerDetection.h"
#include "vehicles/VehicleControls.h"

namespace fs {
namespace {

const Material kPaint = Material::Opaque({0.1f, 0.32f, 0.7f, 1});
const Material kFrame = Material::Opaque({0.14f, 0.14f, 0.15f, 1});
const Material kChrome = Material::Opaque({0.72f, 0.73f, 0.76f, 1});
const Material kLamp = Material::Emissive({1.0f, 0.96f, 0.8f, 1});
const Material kLeather = Material::Opaque({0.08f, 0.07f, 0.07f, 1});
const Material kJacket = Material::Opaque({0.22f, 0.25f, 0.2f, 1});
const Material kSkin = Material::Opaque({0.78f, 0.6f, 0.47f, 1});
const Material kHelmet = Material::Opaque({0.85f, 0.85f, 0.82f, 1});
const Material kVisor = Material::Transparent({0.1f, 0.12f, 0.16f, 0.8f});

// The axles sit at z +0.75 and -0.75, a 1.5 m wheelbase, and the tyres bottom out at -0.2 - 0.32 =
// -0.52. `MakeParkedBike` derives its lift from these same values.
constexpr float kAxle = 0.75f, kWheelY = -0.2f, kRadius = 0.32f;

void DrawRider(Transform& root) {
  Transform& rider = CreateObject("Rider", &root).transform();
  MakePart(rider, "Hips", PrimitiveKind::Box, {0, 0.78f, -0.3f}, {0.36f, 0.2f, 0.3f}, kJacket);
  // The 28 degree pitch tips the top forward: half the 0.68 m length moves it about 0.16 m, from z
  // -0.12 to 0.04, which is under the head at 0.05.
  MakePart(rider, "Torso", PrimitiveKind::Capsule, {0, 1.12f, -0.12f}, {0.38f, 0.68f, 0.28f}, kJacket, false, {28, 0, 0});
  MakePart(rider, "Head", PrimitiveKind::Sphere, {0, 1.55f, 0.05f}, {0.3f, 0.3f, 0.3f}, kHelmet);
  MakePart(rider, "Visor", PrimitiveKind::Box, {0, 1.55f, 0.19f}, {0.22f, 0.1f, 0.04f}, kVisor);
  // Mirrors the limbs by the sign of x, with -1 as the left side.
  for (const float side : {-1.0f, 1.0f}) {
    const char* s = side < 0 ? "L" : "R";
    MakePart(rider, std::string("Arm ") + s, PrimitiveKind::Capsule, {side * 0.22f, 1.15f, 0.22f}, {0.11f, 0.6f, 0.11f},
             kJacket, false, {62, 0, 0});
    MakePart(rider, std::string("Thigh ") + s, PrimitiveKind::Capsule, {side * 0.2f, 0.78f, -0.08f}, {0.14f, 0.5f, 0.14f},
             kLeather, false, {80, 0, 0});
    MakePart(rider, std::string("Shin ") + s, PrimitiveKind::Capsule, {side * 0.22f, 0.5f, 0.08f}, {0.12f, 0.5f, 0.12f},
             kLeather, false, {-20, 0, 0});
    MakePart(rider, std::string("Hand ") + s, PrimitiveKind::Sphere, {side * 0.26f, 1.02f, 0.46f}, {0.09f, 0.09f, 0.09f}, kSkin);
  }
}

// Fills the look with pointers to the brake light and the wheels, front before rear, for the
// caller to hook up. They point at objects in the scene, which the look does not own.
VehicleLook DrawBike(Transform& root, bool withRider) {
  VehicleLook look;
  MakePart(root, "Frame", PrimitiveKind::Box, {0, 0.25f, 0}, {0.16f, 0.2f, 1.2f}, kFrame, false, {-8, 0, 0});
  MakePart(root, "Engine", PrimitiveKind::Box, {0, 0.15f, 0.05f}, {0.34f, 0.34f, 0.5f}, kFrame);
  MakePart(root, "Tank", PrimitiveKind::Capsule, {0, 0.62f, 0.22f}, {0.34f, 0.62f, 0.3f}, kPaint, false, {90, 0, 0});
  MakePart(root, "Seat", PrimitiveKind::Box, {0, 0.62f, -0.32f}, {0.28f, 0.1f, 0.62f}, kLeather);
  MakePart(root, "Tail", PrimitiveKind::Box, {0, 0.6f, -0.72f}, {0.22f, 0.14f, 0.36f}, kPaint, false, {-12, 0, 0});
  // The negative pitch leans the fork's top back towards the handlebar and sets its foot forward,
  // near the front axle.
  MakePart(root, "Fork", PrimitiveKind::Cylinder, {0, 0.35f, kAxle - 0.12f}, {0.08f, 1.0f, 0.08f}, kChrome, false, {-24, 0, 0});
  MakePart(root, "Handlebar", PrimitiveKind::Cylinder, {0, 0.9f, 0.48f}, {0.05f, 0.7f, 0.05f}, kFrame, false, {0, 0, 90});
  MakePart(root, "HeadLamp", PrimitiveKind::Sphere, {0, 0.78f, 0.66f}, {0.17f, 0.17f, 0.1f}, kLamp);
  MakePart(root, "Mudguard", PrimitiveKind::Box, {0, 0.2f, kAxle}, {0.14f, 0.04f, 0.5f}, kPaint);
  MakePart(root, "Exhaust", PrimitiveKind::Cylinder, {0.22f, 0.05f, -0.4f}, {0.1f, 0.8f, 0.1f}, kChrome, false, {98, 0, 0});
  look.brakeLights.push_back(&MakeBrakeLight(root, "BrakeLight", {0, 0.62f, -0.91f}, {0.16f, 0.08f, 0.04f}));
  look.wheels.push_back(&MakeWheelModel(root, "Wheel Front", {0, kWheelY, kAxle}, kRadius, 0.14f));
  look.wheels.push_back(&MakeWheelModel(root, "Wheel Rear", {0, kWheelY, -kAxle}, kRadius, 0.18f));
  // Runs after the lights and wheels are in `look`, since both arguments are read from it.
  DressWithModel(root, "motorbike", {.keep = {look.brakeLights.begin(), look.brakeLights.end()}, .mounts = WheelNames(look)});
  // Added after the dressing, so the rider's parts do not exist yet when that call runs.
  if (withRider) DrawRider(root);
  return look;
}

}  // namespace

BikeRig MakeMotorbike(const std::string& name, glm::vec3 position, glm::quat rotation) {
  BikeRig rig;
  rig.bike = &CreateMotorbikeRig(name, position, rotation);
  SceneObject& o = rig.bike->gameObject();
  o.SetTag("Bike");
  const VehicleLook look = DrawBike(o.transform(), true);
  // Needs the wheels that `DrawBike` has just put in `look`.
  FollowWheels(*rig.bike, look);
  auto& lights = AddBrakeLights(*rig.bike, look);
  rig.lights = &lights;
  rig.controls = &o.AddComponent<VehicleControls>();
  rig.parking = &o.AddComponent<SwitchControllerDetection>();
  rig.parking->controllerType = ControllerType::Bike;
  // A trigger a little wider and longer than the chassis, also tagged "Bike": people it runs
  // into are told so (a solid chassis only bumps into what is not pushed about), before the
  // chassis itself stops against them.
  SceneObject& bumper = CreateObject("Bumper", &o.transform());
  // Set on the child as well, because the chassis's tag belongs to a different object.
  bumper.SetTag("Bike");
  auto& zone = bumper.AddComponent<BoxCollider>(glm::vec3(0.9f, 1.2f, 2.5f));
  // Shifts the zone up and slightly forward of the chassis origin, which itself lies 0.52 m above
  // the bottom of the drawn tyres.
  zone.SetCenter({0, 0.6f, 0.1f});
  zone.SetTrigger(true);
  return rig;
}

// The root only gets the position and yaw, staying upright on the ground; the lift and the lean go
// on the child, so they do not tilt the root.
SceneObject& MakeParkedBike(glm::vec3 position, float yaw) {
  SceneObject& bike = CreateObject("ParkedBike");
  bike.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  SceneObject& model = CreateObject("Model", &bike.transform());
  // Lifts the drawing by 0.32 + 0.2 = 0.52 m, which brings the bottom of the tyres to the root's
  // ground level, give or take the slight effect of the lean.
  model.transform().SetLocalPosition({0, kRadius - kWheelY, 0});
  // Parked on its side stand.
  model.transform().SetLocalEulerAngles({0, 0, 8});
  DrawBike(model.transform(), false);
  MakeParked(bike, ControllerType::Bike, {0.5f, 1.2f, 1.9f}, {0, 0.6f, 0});
  return bike;
}

}  // namespace fs
