#include "player/kit/Blast.h"

#include <algorithm>
#include <unordered_set>

#include "npc/CharacterDamage.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/object/SceneObject.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/HitTargets.h"

namespace fs {

BlastResult ApplyBlast(glm::vec3 centre, float radius, float damage, float pushForce, Transform* source,
                       bool includePlayer) {
  BlastResult result;
  // Each receiver takes the blast once however many colliders it has inside.
  std::unordered_set<const Object*> done;
  for (Collider* collider : Physics::OverlapSphere(centre, radius, Physics::kAllLayers, QueryTriggers::Ignore)) {
    SceneObject& o = collider->gameObject();
    const glm::vec3 at = o.transform().position();
    const float distance = glm::length(at - centre);
    const float falloff = std::clamp(1.0f - 0.75f * distance / std::max(radius, 0.01f), 0.25f, 1.0f);
    const glm::vec3 away = distance > 1e-3f ? (at - centre) / distance : glm::vec3(0, 1, 0);

    if (auto* npc = o.GetComponentInParent<CharacterDamage>(); npc && done.insert(npc).second) {
      npc->ApplyDamage({.amount = damage * falloff,
                        .direction = away,
                        .point = centre,
                        .attacker = source,
                        .source = HitSource::Explosion,
                        .byPlayer = true});
      ++result.npcsHit;
    }
    if (auto* enemy = o.GetComponentInParent<PathEnemyTarget>(); enemy && done.insert(enemy).second) {
      if (auto* mover = o.GetComponentInParent<PathMover>()) mover->Stop();
      enemy->Die();
      enemy->SetEnabled(false);
      ++result.pathEnemiesKilled;
    }
    if (auto* player = o.GetComponentInParent<FPSPlayer>(); includePlayer && player && done.insert(player).second) {
      player->ApplyDamage({.amount = damage * falloff,
                           .direction = away,
                           .point = centre,
                           .attacker = source,
                           .source = HitSource::Explosion});
      result.playerHit = true;
    }
    if (Rigidbody* body = collider->attachedRigidbody();
        body && !body->isKinematic() && done.insert(body).second) {
      body->AddForce(away * pushForce * falloff + glm::vec3(0, pushForce * 0.3f, 0), ForceMode::Impulse);
    }
  }
  return result;
}

}  // namespace fs
