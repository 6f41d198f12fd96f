#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace fs {

void BuildMainMenu(Scene& /*scene*/) {
  MakeGameManagers();
  CreateObject("MainMenu");
}

}  // namespace fs
