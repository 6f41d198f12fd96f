#pragma once
// Impact looks of the player's rounds: a mark on the surface chosen by the hit object's
// surface tag ("Water", "Flesh", "Glass", "Stone", "Dirt", "Metal", "Wood"), taken from the
// object pool and stuck to the object (a bullet-hole decal on hard surfaces), with the
// surface's sound and the sparks, dust, blood or splash it throws up.
#include <string>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/render/Particles.h"

namespace fs {

class SceneObject;

/// A bullet hole or splash made by `WeaponEffects`; it remembers its pool and its look.
class ImpactMark : public Behaviour {
 public:
  size_t poolIndex = 0;
  glm::vec4 colour{0.1f, 0.1f, 0.1f, 1};
};

class WeaponEffects : public Behaviour {
 public:
  /// Pool of the marks in the kit's object pool.
  size_t decalPoolIndex = 0;

  struct Look {
    glm::vec4 colour;
    float size;         // metres
    const char* sound;  // sound bank name
  };
  /// The look of a surface tag; unknown tags look like stone.
  static Look LookOf(const std::string& surfaceTag);
  /// What flies off a surface a round hits: blood, a splash, sparks or dust.
  static ParticleEffect ParticlesOf(const std::string& surfaceTag);

  /// Marks `target` at `point` (metres, world) facing along `normal`.
  void ImpactEffects(SceneObject& target, glm::vec3 point, glm::vec3 normal);
  /// Sends every mark under `object` back to the pool (before the object goes away).
  static void ReleaseMarks(SceneObject& object);
};

}  // namespace fs
