#pragma once
// What is left of a bridge once its story beat takes it away: hiding the bridge shows its
// ruins in its place, so the player sees it fall rather than vanish. Unloading the scene
// shows nothing.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class BridgeRuins : public Behaviour {
 public:
  /// Shown when the bridge this sits on is hidden.
  Ref<SceneObject> ruins;

  void OnDisable() override;
};

}  // namespace fs
