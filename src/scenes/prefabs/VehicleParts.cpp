/*
 * Builds the drawn parts of a vehicle and ties them to the components that drive it. Wheels and
 * lamps are gathered in a VehicleLook first; FollowWheels and AddBrakeLights then read the entries
 * it holds at that moment, so a part added to the look later is not picked up. MakeParked needs no
 * look and works on the vehicle object alone.
 */
#include "scenes/prefabs/VehicleParts.h"

#include <tuple>

#include "platform/kits/vehicle/CarController.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/PropParts.h"
#include "vehicles/RCC_CustomeBrakeLights.h"
#include "vehicles/SwitchControllerDetection.h"
#include "vehicles/WheelModels.h"

namespace fs {

// The pivot itself stays unscaled and unrotated; only the parts below it are turned, so its X
// remains the axle and spinning it carries all three along.
Transform& MakeWheelModel(Transform& parent, std::string name, glm::vec3 position, float radius, float width) {
  Transform& pivot = CreateObject(std::move(name), &parent).transform();
  pivot.SetLocalPosition(position);
  const float d = radius * 2;
  // A cylinder stands along its Y: turned a quarter about Z, its axis is the axle.
  MakePart(pivot, "Tyre", PrimitiveKind::Cylinder, {0, 0, 0}, {d, width, d}, Material::Opaque({0.07f, 0.07f, 0.08f, 1}),
           false, {0, 0, 90});
  // Slightly wider than the tyre, so its ends stand out of the tyre's sides instead of lying
  // hidden inside.
  MakePart(pivot, "Hub", PrimitiveKind::Cylinder, {0, 0, 0}, {d * 0.55f, width * 1.05f, d * 0.55f},
           Material::Opaque({0.62f, 0.63f, 0.66f, 1}), false, {0, 0, 90});
  // A box needs no quarter turn: its X already runs along the axle. At 1.1 widths it also pokes
  // out past the hub's 1.05.
  MakePart(pivot, "Spoke", PrimitiveKind::Box, {0, 0, 0}, {width * 1.1f, d * 0.5f, d * 0.08f},
           Material::Opaque({0.25f, 0.25f, 0.27f, 1}));
  return pivot;
}

void MakeCarWheels(Transform& root, float width, VehicleLook& look) {
  // Where the chassis mounts them (platform/kits/vehicle/VehicleRigs.cpp), hanging at rest.
  constexpr float kTrack = 0.78f, kFront = 1.35f, kRear = -1.3f;
  for (const auto& [name, x, z] : {std::tuple{"Wheel FL", -kTrack, kFront}, std::tuple{"Wheel FR", kTrack, kFront},
                                   std::tuple{"Wheel RL", -kTrack, kRear}, std::tuple{"Wheel RR", kTrack, kRear}}) {
    // Appends without clearing, so a second call on the same look would leave eight wheels.
    look.wheels.push_back(&MakeWheelModel(root, name, {x, -kCarWheelDrop, z}, kCarWheelRadius, width));
  }
}

std::vector<std::string> WheelNames(const VehicleLook& look) {
  std::vector<std::string> names;
  for (const Transform* w : look.wheels) names.push_back(w->gameObject().name());
  return names;
}

void FollowWheels(WheeledVehicle& vehicle, const VehicleLook& look) {
  auto& models = vehicle.gameObject().AddComponent<WheelModels>();
  models.vehicle = vehicle;
  for (Transform* w : look.wheels) models.wheels.emplace_back(w);
}

Material BrakeLightOn() { return Material::Emissive({1.0f, 0.1f, 0.06f, 1}); }
Material BrakeLightOff() { return Material::Opaque({0.32f, 0.04f, 0.04f, 1}); }

RCC_CustomeBrakeLights& AddBrakeLights(CarController& vehicle, const VehicleLook& look) {
  auto& lights = vehicle.gameObject().AddComponent<RCC_CustomeBrakeLights>();
  lights.rCC_CarControllerV3 = vehicle;
  lights.brakeLightsMaterial_On = BrakeLightOn();
  lights.brakeLightsMaterial_Off = BrakeLightOff();
  for (SceneObject* l : look.brakeLights) lights.brakeLightsMeshRenderer.emplace_back(l->GetComponent<MeshRenderer>());
  return lights;
}

// The lamp is only returned, not recorded: the caller has to put it in the look's brakeLights for
// AddBrakeLights to find it.
SceneObject& MakeBrakeLight(Transform& parent, std::string name, glm::vec3 position, glm::vec3 size) {
  return MakePart(parent, std::move(name), PrimitiveKind::Box, position, size, BrakeLightOff());
}

// With a reach of 1.5, a 2 x 1.5 x 4 box gets a 5 x 2.5 x 7 zone: 1.5 more on each side, but only
// 0.5 above and below whatever the reach.
void MakeParked(SceneObject& vehicle, ControllerType type, glm::vec3 size, glm::vec3 centre, float reach) {
  vehicle.AddComponent<BoxCollider>(size).SetCenter(centre);
  // The boarding zone is a second, wider box on the same object: the detector hears the
  // contacts of its own object's colliders, and hides that object while the vehicle is ridden.
  auto& zone = vehicle.AddComponent<BoxCollider>(size + glm::vec3(2 * reach, 1, 2 * reach));
  zone.SetCenter(centre);
  zone.SetTrigger(true);
  vehicle.AddComponent<SwitchControllerDetection>().controllerType = type;
}

}  // namespace fs
