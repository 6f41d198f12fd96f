#include "scenes/BuildList.h"

#include "platform/scene/SceneManager.h"

namespace fs {

void RegisterScenes(SceneManager& scenes) {
  // Until the game's own scenes exist, an empty scene to start in.
  scenes.Register("Bootstrap", [](Scene&) {});
}

}  // namespace fs
