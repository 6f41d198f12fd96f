#pragma once
// The auto-fire switch of the mission screen: while it is on the weapon fires by itself when
// its aim rests on a target, the fire button steps aside, and the switch shows the state's
// colour.
#include <glm/glm.hpp>

#include "platform/object/Ref.h"

namespace fs {

class Image;
class SceneObject;

class AutoFireSwitch {
 public:
  bool autoShoot = false;
  Ref<Image> autoShootToogle;
  glm::vec4 autoShootOn{0.35f, 0.85f, 0.35f, 1};
  glm::vec4 autoShootOff{0.55f, 0.55f, 0.55f, 1};
  /// The fire button.
  Ref<SceneObject> firebuttonNew;

  void Toggle();
  void ShowFireButton(bool shown) const;
};

}  // namespace fs
