#pragma once
// A short-lived ball of smoke, fire or flash drawn with the renderer's sphere: it grows, drifts
// and fades out over its life, then removes its object. The rocket's trail and the blast's
// fireball are made of these.
//
// Units: metres, seconds (scaled time: a paused game holds the smoke where it is).
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/render/Material.h"

namespace fs {

class MeshRenderer;
class Transform;

struct PuffLook {
  Material material = Material::Transparent({0.55f, 0.55f, 0.55f, 0.6f});
  /// Diameter at birth and at the end of its life, metres.
  float startSize = 0.3f;
  float endSize = 1.2f;
  /// Seconds it lives.
  float life = 1.5f;
  /// Metres per second it drifts (smoke rises).
  glm::vec3 drift{0, 0.4f, 0};
};

class FadingPuff final : public Behaviour {
 public:
  PuffLook look;

  /// Seconds since it appeared.
  float age() const { return age_; }

  void Awake() override;
  void Update() override;

 private:
  /// Size and colour at `age_`.
  void Apply();

  MeshRenderer* renderer_ = nullptr;
  float age_ = 0;
};

/// A puff of `look` at `position` (world metres), optionally under `parent`.
FadingPuff& SpawnPuff(const PuffLook& look, glm::vec3 position, Transform* parent = nullptr);

}  // namespace fs
