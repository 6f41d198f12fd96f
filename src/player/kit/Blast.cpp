/*
 * Turns one explosion into damage, deaths and pushes. Both `ApplyBlast` forms shake the camera,
 * then feed colliders one by one to a `BlastDispatch` made for that blast alone, and return its
 * tally. The radius form finds the colliders and works out each share from distance; the
 * `Explosion` form uses the shares and directions it is given, and switches on the extra targets
 * before the first `Reach`. `BlastDamage` wraps the second form as a callback.
 */
#include "player/kit/Blast.h"

#include <algorithm>

#include "core/HitLayers.h"
#include "npc/CharacterDamage.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/object/SceneObject.h"
#include "player/kit/CameraShake.h"
#include "player/kit/FPSPlayer.h"
#include "core/HitTargets.h"

namespace fs {

BlastDispatch::BlastDispatch(glm::vec3 centre, float damage, float pushForce, Transform* source, bool includePlayer)
    : centre_(centre), damage_(damage), pushForce_(pushForce), source_(source), includePlayer_(includePlayer) {}

// Receivers are looked up through the collider's parents, so a limb leads to its owner. Each test
// inserts into `done_` last, so only a receiver that was found and may be hit is marked. The first
// collider decides: if a foot comes with 0.4 and the chest later with 0.8, the owner takes 0.4.
void BlastDispatch::Reach(Collider& collider, float share, glm::vec3 away) {
  SceneObject& o = collider.gameObject();
  if (auto* npc = o.GetComponentInParent<CharacterDamage>(); npc && done_.insert(npc).second) {
    npc->ApplyDamage({.amount = damage_ * share,
                      .direction = away,
                      .point = centre_,
                      .attacker = source_,
                      .source = HitSource::Explosion,
                      .byPlayer = true});
    ++result_.npcsHit;
  }
  // The share doesn't matter here: a path enemy dies even at the edge.
  if (auto* enemy = o.GetComponentInParent<PathEnemyTarget>(); enemy && done_.insert(enemy).second) {
    if (auto* mover = o.GetComponentInParent<PathMover>()) mover->Stop();
    enemy->Die();
    enemy->SetEnabled(false);
    ++result_.pathEnemiesKilled;
  }
  if (auto* player = o.GetComponentInParent<FPSPlayer>(); includePlayer_ && player && done_.insert(player).second) {
    player->ApplyDamage({.amount = damage_ * share,
                         .direction = away,
                         .point = centre_,
                         .attacker = source_,
                         .source = HitSource::Explosion});
    result_.playerHit = true;
  }
  if (reachTargets_) {
    const Hit hit{.amount = damage_ * share,
                  .direction = away,
                  .point = centre_,
                  .attacker = source_,
                  .source = HitSource::Explosion,
                  .byPlayer = true};
    if (auto* target = o.GetComponentInParent<AmountDamageTarget>(); target && done_.insert(target).second) {
      target->ApplyDamage(hit);
      ++result_.targetsHit;
    }
    if (auto* body = o.GetComponentInParent<BodyHitTarget>(); body && done_.insert(body).second) {
      body->ApplyDamage(hit);
      ++result_.targetsHit;
    }
  }
  // The upward part is not scaled by the share, so far bodies still hop: with a force of 12 and a
  // share of 0.25, a body level with the centre gets 3 outward and 3.6 up.
  if (Rigidbody* body = collider.attachedRigidbody(); body && !body->isKinematic() && done_.insert(body).second) {
    body->AddForce(away * pushForce_ * share + glm::vec3(0, pushForce_ * 0.3f, 0), ForceMode::Impulse);
  }
}

BlastResult ApplyBlast(glm::vec3 centre, float radius, float damage, float pushForce, Transform* source,
                       bool includePlayer) {
  CameraShake::Blast(centre, radius);
  BlastDispatch dispatch(centre, damage, pushForce, source, includePlayer);
  for (Collider* collider : Physics::OverlapSphere(centre, radius, Physics::kAllLayers, QueryTriggers::Ignore)) {
    const glm::vec3 at = collider->transform().position();
    const float distance = glm::length(at - centre);
    // With a radius of 6, a distance of 3 gives 1 - 0.75 * 0.5 = 0.625. Distance runs to the
    // collider's origin, which may lie beyond the radius for a large one; the clamp then keeps
    // 0.25. The 0.01 floor prevents division by zero.
    const float falloff = std::clamp(1.0f - 0.75f * distance / std::max(radius, 0.01f), 0.25f, 1.0f);
    const glm::vec3 away = distance > 1e-3f ? (at - centre) / distance : glm::vec3(0, 1, 0);
    dispatch.Reach(*collider, falloff, away);
  }
  return dispatch.result();
}

BlastResult ApplyBlast(const Explosion& blast, float damage, float pushForce, Transform* source, bool includePlayer) {
  CameraShake::Blast(blast.centre, blast.radius);
  BlastDispatch dispatch(blast.centre, damage, pushForce, source, includePlayer);
  dispatch.ReachTargets();
  for (const ExplosionHit& hit : blast.hits) {
    if (Collider* collider = hit.collider.get()) dispatch.Reach(*collider, hit.fraction, hit.direction);
  }
  return dispatch.result();
}

uint32_t BlastOccluderLayers() {
  return LayerBit(LayerIndex(HitLayer::Default)) | LayerBit(LayerIndex(HitLayer::Breakable)) |
         LayerBit(LayerIndex(HitLayer::MissionTarget));
}

ExplosionHandler BlastDamage(float damage, float pushForce, Ref<Transform> source,
                             std::function<void(const BlastResult&)> onResult) {
  // Captured by value because the handler runs long after this call; `source` is resolved only at
  // the burst.
  return [=](const Explosion& blast) {
    const BlastResult result = ApplyBlast(blast, damage, pushForce, source.get());
    if (onResult) onResult(result);
  };
}

}  // namespace fs
