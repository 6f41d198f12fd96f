#pragma once
// One gun on the gun panel: what it is called, its identifier, whether it is locked and the
// four stat bars it shows. Sits on the gun's model.
#include <string>

#include "platform/object/Component.h"

namespace fs {

class Menu_Gun : public Component {
 public:
  /// Stored as the equipped gun.
  int ID = 0;
  std::string gunName;
  bool isLocked = false;
  /// Targets of the stat bars, 0 to 1.
  float power = 0;
  float stability = 0;
  float zoom = 0;
  float capacity = 0;
};

}  // namespace fs
