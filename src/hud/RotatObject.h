#pragma once
// Spins its object about its own axes by a fixed step every frame.
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"

namespace fs {

class RotatObject : public Behaviour {
 public:
  /// Tenths of the degrees turned per frame about x, y and z (halved when it starts).
  glm::vec3 rotateAxes{0, 1, 0};

  void Awake() override { rotateAxes *= 0.5f; }
  void Update() override;
};

}  // namespace fs
