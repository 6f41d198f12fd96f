#include "vehicles/RCC_CustomeBrakeLights.h"

#include "platform/kits/vehicle/CarController.h"
#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/VehicleLauncher.h"

namespace fs {
namespace {

constexpr float kBrakeLit = 0.1f;

}  // namespace

void RCC_CustomeBrakeLights::Start() {
  if (!rCC_CarControllerV3) rCC_CarControllerV3 = GetComponent<CarController>();
}

void RCC_CustomeBrakeLights::Update() {
  // 1. The guns, one call per launcher per frame while the control is held.
  if (isShooting) {
    for (const auto& launcher : weaponLauncher) {
      if (launcher) launcher->Shoot();
    }
  }
  // 2. The lights.
  if (!rCC_CarControllerV3) return;
  const float brake = rCC_CarControllerV3->brakeInput();
  if (brake == kBrakeLit) return;
  const Material& look = brake > kBrakeLit ? brakeLightsMaterial_On : brakeLightsMaterial_Off;
  for (const auto& light : brakeLightsMeshRenderer) {
    if (light) light->material = look;
  }
}

}  // namespace fs
