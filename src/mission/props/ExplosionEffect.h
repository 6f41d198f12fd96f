#pragma once
// The fireball of a blown-up prop: a glowing ball that swells and fades, then goes away. The
// kit's weapon effects only mark bullet impacts, so the props bring their own blast look.
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"

namespace fs {

class ExplosionEffect : public Behaviour {
 public:
  /// Seconds the ball lives, and its final radius in metres.
  float lifetime = 1.2f;
  float radius = 3;

  /// Creates a fireball at `position` (metres, world).
  static ExplosionEffect& Play(glm::vec3 position);

  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace fs
