#pragma once
// The scene's sun: a directional light shining along its object's forward (+Z) axis.
#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace fs {

class Light final : public Component {
 public:
  glm::vec4 color{1.0f, 0.96f, 0.88f, 1};  // alpha unused
  float intensity = 1;                     // multiplies `color`
  bool enabled = true;

  /// The unit direction the light travels in, in world space.
  glm::vec3 direction() const;
  /// The light the renderer uses: the first enabled light on an active object, or nullptr.
  static Light* Sun();
};

}  // namespace fs
