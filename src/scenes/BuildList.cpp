#include "scenes/BuildList.h"

#include "platform/scene/SceneManager.h"
#include "scenes/Showcase.h"

namespace fs {

void RegisterScenes(SceneManager& scenes) {
  // Until the game's own scenes exist, an empty scene to start in.
  scenes.Register("Bootstrap", [](Scene&) {});
  scenes.Register("Showcase", BuildShowcase);
}

}  // namespace fs
