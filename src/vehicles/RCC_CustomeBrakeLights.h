#pragma once
// On a drivable car: the brake lights follow the driver's brake input (lit above 0.1, dark
// below it, left as they are at exactly 0.1), and while the fire control is held every
// mounted launcher is asked to shoot each frame.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"

namespace fs {

class CarController;
class MeshRenderer;
class VehicleLauncher;

class RCC_CustomeBrakeLights final : public Behaviour {
 public:
  std::vector<Ref<VehicleLauncher>> weaponLauncher;
  /// The car's controller; its own object's when unset.
  Ref<CarController> rCC_CarControllerV3;
  Material brakeLightsMaterial_On = Material::Emissive({1, 0.08f, 0.05f, 1});
  Material brakeLightsMaterial_Off = Material::Opaque({0.35f, 0.05f, 0.05f, 1});
  std::vector<Ref<MeshRenderer>> brakeLightsMeshRenderer;
  bool isShooting = false;

  /// The fire control: pressed (true) and released (false).
  void Shoot(bool shooting) { isShooting = shooting; }

  void Start() override;
  void Update() override;
};

}  // namespace fs
