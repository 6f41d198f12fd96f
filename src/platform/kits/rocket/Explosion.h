#pragma once
// What a blast reaches: every collider within its radius that no wall shields, nearest first,
// each with the share of the blast it takes. The kit knows nothing of damage: whoever set off
// the blast turns the shares into harm (see `ExplosionHandler`).
//
// Units: metres; fractions 0..1.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Ref.h"
#include "platform/physics/Physics.h"

namespace fs {

class Collider;

struct ExplosionSetup {
  /// Nothing beyond this distance from the centre is reached, metres.
  float radius = 6;
  /// Up to this distance the full blast lands, metres; from here it falls off linearly ...
  float innerRadius = 1;
  /// ... to this share at `radius`.
  float edgeFraction = 0.25f;
  /// Layers the blast reaches.
  uint32_t layerMask = Physics::kAllLayers;
  /// Layers whose colliders shield what lies behind them (walls, props). A collider never
  /// shields the object it belongs to, its parents or its children.
  uint32_t occluderMask = Physics::kDefaultRaycastLayers;
};

/// One collider the blast reached.
struct ExplosionHit {
  Ref<Collider> collider;
  /// Share of the blast it takes, `edgeFraction`..1.
  float fraction = 0;
  /// Where the blast meets it (its surface toward the centre; the centre itself when the
  /// centre lies inside it), world metres.
  glm::vec3 point{0};
  /// Unit direction from the centre toward it (straight up when the centre lies inside it).
  glm::vec3 direction{0, 1, 0};
  /// Metres from the centre to `point`.
  float distance = 0;
};

/// One blast as its handler is told of it.
struct Explosion {
  glm::vec3 centre{0};
  float radius = 0;
  /// Nearest first, so the first hit of a body with several colliders is its largest share.
  std::vector<ExplosionHit> hits;
};

/// Set by the game on a launcher: turns a blast into damage, pushes and counts.
using ExplosionHandler = std::function<void(const Explosion&)>;

/// Share of the blast at `distance` metres from the centre: 1 within `innerRadius`, falling
/// linearly to `edgeFraction` at `radius` (and held there beyond it).
float ExplosionFalloff(const ExplosionSetup& setup, float distance);

/// The colliders a blast at `centre` reaches, triggers left out.
Explosion FindExplosionHits(glm::vec3 centre, const ExplosionSetup& setup);

}  // namespace fs
