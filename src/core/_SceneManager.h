#pragma once
// Background scene loading with held activation: the new scene is built while the current
// one plays on, and swaps in at once or when an activation key goes down.
#include <functional>
#include <memory>
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AsyncOperation;

/// True in a frame in which the key that lets a loaded scene in went down.
using ActivationKey = std::function<bool()>;

class _SceneManager : public Behaviour {
 public:
  static inline Ref<_SceneManager> Instance;

  void Awake() override;

  void LoadNewSceneAsychronous(std::string sceneName, ActivationKey sceneActivationInputKey,
                               bool activateSceneAfterLoading);
  void LoadNewSceneAsychronous(int sceneIndex, ActivationKey sceneActivationInputKey,
                               bool activateSceneAfterLoading);

  /// Waits a frame, starts the load held at 0.9, then lets it in once loaded: at once with
  /// `activateScene`, else in a frame in which `keyCode` went down.
  Routine AsychronousSceneLoad(ActivationKey keyCode, bool loadSceneWithSceneIndex, bool activateScene,
                               std::string sceneName, int sceneIndex);

  /// The load in progress, if any (empty before the first frame of the routine).
  const std::shared_ptr<AsyncOperation>& pendingLoad() const { return pendingLoad_; }

 private:
  std::shared_ptr<AsyncOperation> pendingLoad_;
};

}  // namespace fs
