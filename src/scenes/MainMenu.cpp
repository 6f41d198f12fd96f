#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace fs {

void BuildMainMenu(Scene& /*scene*/) {
  MakeGameManagers();
  MakeAudioManager("menu_music");
  MakeShopSounds();
  CreateObject("MainMenu");
}

}  // namespace fs
