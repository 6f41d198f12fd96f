/*
 * Loads a scene in the background through one coroutine that both public overloads start, by name
 * or by build index. The load is held back from activating until it is ready, then let in at once
 * or by a key polled each frame. The operation stays in pendingLoad_, so other code can follow it.
 */
#include "core/_SceneManager.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace fs {

void _SceneManager::Awake() { Instance = this; }

void _SceneManager::LoadNewSceneAsychronous(std::string sceneName, ActivationKey sceneActivationInputKey,
                                             bool activateSceneAfterLoading) {
  StartRoutine("AsychronousSceneLoad", AsychronousSceneLoad(std::move(sceneActivationInputKey), false,
                                                            activateSceneAfterLoading, std::move(sceneName), -1));
}

void _SceneManager::LoadNewSceneAsychronous(int sceneIndex, ActivationKey sceneActivationInputKey,
                                             bool activateSceneAfterLoading) {
  StartRoutine("AsychronousSceneLoad", AsychronousSceneLoad(std::move(sceneActivationInputKey), true,
                                                            activateSceneAfterLoading, std::string(), sceneIndex));
}

Routine _SceneManager::AsychronousSceneLoad(ActivationKey keyCode, bool loadSceneWithSceneIndex, bool activateScene,
                                            std::string sceneName, int sceneIndex) {
  co_await NextFrame();
  SceneManager& scenes = Runtime::Get().scenes();
  // An index outside the build list gives an empty name, so NameAt is only called with a valid
  // one.
  const std::string name = loadSceneWithSceneIndex
                               ? (sceneIndex >= 0 && sceneIndex < scenes.sceneCountInBuildSettings()
                                      ? scenes.NameAt(sceneIndex)
                                      : std::string())
                               : sceneName;
  pendingLoad_ = scenes.LoadSceneAsync(name);
  if (!pendingLoad_) co_return;  // unknown scene: logged by the scene manager
  pendingLoad_->allowSceneActivation = false;
  while (!pendingLoad_->isDone()) {
    if (pendingLoad_->progress() == 0.9f) {
      // Evaluated anew in each frame at 0.9, so a key press during the earlier loading is not
      // remembered; an empty keyCode counts as not pressed.
      pendingLoad_->allowSceneActivation = activateScene || (keyCode && keyCode());
    }
    co_await NextFrame();
  }
}

}  // namespace fs
