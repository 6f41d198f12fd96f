#pragma once
// The car's fire control reaching a mounted launcher of the weapon launcher kit: each `Shoot`
// asks the kit's launcher for one rocket, which its own magazine and rate rules grant or not.
#include "platform/kits/rocket/WeaponLauncher.h"
#include "platform/object/Ref.h"
#include "vehicles/VehicleLauncher.h"

namespace fs {

class KitVehicleLauncher final : public VehicleLauncher {
 public:
  Ref<WeaponLauncher> launcher;

  void Shoot() override {
    if (WeaponLauncher* l = launcher.get()) l->Shoot();
  }
};

}  // namespace fs
