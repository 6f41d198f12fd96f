#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace fs {

void BuildGunSelection(Scene& /*scene*/) {
  MakeGameManagers();
  CreateObject("GunSelection");
}

}  // namespace fs
