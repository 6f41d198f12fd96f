#pragma once
// A point light: a street lamp, a lit window, a fire. It lights what lies within `range`
// of its object, fading to nothing at the edge; the renderer uses the ones nearest the
// camera, as many as the quality level allows.
#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace fs {

class Lamp final : public Component {
 public:
  glm::vec4 color{1.0f, 0.8f, 0.55f, 1};  // alpha unused
  float intensity = 1.5f;                 // multiplies `color`
  float range = 10;                       // metres
  bool enabled = true;
};

}  // namespace fs
