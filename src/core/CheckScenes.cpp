/*
 * Claims the shared instance at start, or destroys the newcomer's object, and passes unload
 * requests to the runtime.
 */
#include "core/CheckScenes.h"

#include "platform/runtime/Runtime.h"

namespace fs {

void CheckScenes::Start() {
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  KeepAcrossScenes(gameObject());
}

void CheckScenes::UnLoadScene(std::string_view sceneName) { Runtime::Get().scenes().UnloadScene(sceneName); }

}  // namespace fs
