#include "platform/kits/rocket/Explosion.h"

#include <algorithm>

#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fs {
namespace {

// Two colliders of one body (a soldier's head and chest, a car's cabin and bonnet) share the
// blast: one part does not shield the other.
bool SameBody(const Collider& a, const Collider& b) {
  if (a.attachedRigidbody() && a.attachedRigidbody() == b.attachedRigidbody()) return true;
  const Transform& ta = a.transform();
  const Transform& tb = b.transform();
  return ta.IsChildOf(tb) || tb.IsChildOf(ta);
}

}  // namespace

float ExplosionFalloff(const ExplosionSetup& setup, float distance) {
  if (distance <= setup.innerRadius) return 1.0f;
  const float span = setup.radius - setup.innerRadius;
  if (span <= 0) return setup.edgeFraction;
  const float t = std::min((distance - setup.innerRadius) / span, 1.0f);
  return 1.0f + (setup.edgeFraction - 1.0f) * t;
}

Explosion FindExplosionHits(glm::vec3 centre, const ExplosionSetup& setup) {
  Explosion blast{.centre = centre, .radius = setup.radius, .hits = {}};
  for (Collider* target : Physics::OverlapSphere(centre, setup.radius, setup.layerMask, QueryTriggers::Ignore)) {
    // A ray from the centre toward the collider's middle finds its surface and whatever stands
    // in between. One that starts inside the collider does not report it: the centre is in it.
    const glm::vec3 aim = target->transform().TransformPoint(target->center());
    const glm::vec3 toAim = aim - centre;
    const float length = glm::length(toAim);
    ExplosionHit hit{.collider = Ref<Collider>(target), .fraction = 1, .point = centre, .direction = {0, 1, 0}, .distance = 0};
    bool shielded = false;
    if (length > 1e-4f) {
      hit.direction = toAim / length;
      const uint32_t mask = setup.occluderMask | LayerBit(target->gameObject().layer());
      for (const RaycastHit& h : Physics::RaycastAll(centre, toAim, length, mask, QueryTriggers::Ignore)) {
        const Collider* c = h.collider.get();
        if (c == target) {
          hit.point = h.point;
          hit.distance = h.distance;
          break;
        }
        if (!c || SameBody(*c, *target)) continue;
        if (setup.occluderMask & LayerBit(c->gameObject().layer())) {
          shielded = true;
          break;
        }
      }
    }
    if (shielded) continue;
    hit.fraction = ExplosionFalloff(setup, hit.distance);
    blast.hits.push_back(hit);
  }
  std::stable_sort(blast.hits.begin(), blast.hits.end(),
                   [](const ExplosionHit& a, const ExplosionHit& b) { return a.distance < b.distance; });
  return blast;
}

}  // namespace fs
