#pragma once
// The objective pickups of the story levels: once a level's enemies are down, the pickup that
// level asks for (the time bomb, the sniper rifle or the key) comes into view.
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class ObjectivePickups {
 public:
  Ref<SceneObject> timeBombPickup;
  Ref<SceneObject> sniperRiflePickup;
  Ref<SceneObject> keyPickup;

  /// Shows the pickup of the level index `levelIndex`, if it has one.
  void ShowFor(int levelIndex) const;
};

}  // namespace fs
