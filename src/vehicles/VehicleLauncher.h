#pragma once
// A launcher mounted on a vehicle, as the car's fire control sees it: one `Shoot` call per
// frame while the control is held; the launcher's own reload and rate rules decide whether a
// round leaves. The scene builder puts an implementation on each launcher mount that hands the
// call to the weapon kit's launcher there.
#include "platform/object/Component.h"

namespace fs {

class VehicleLauncher : public Component {
 public:
  virtual void Shoot() = 0;
};

}  // namespace fs
