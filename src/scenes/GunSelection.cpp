#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace fs {

void BuildGunSelection(Scene& /*scene*/) {
  MakeGameManagers();
  MakeAudioManager("menu_music");
  MakeShopSounds();
  CreateObject("GunSelection");
}

}  // namespace fs
