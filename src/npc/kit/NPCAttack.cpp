/*
 * Fires timed bursts at the target held by the AI on the same object. Fire starts the Burst
 * routine, which calls Shot once per round; Shot scatters the aim, casts one ray and gives the
 * damage to a single receiver. The target is read afresh for every shot, so a burst follows a
 * change of target.
 */
#include "npc/kit/NPCAttack.h"

#include <glm/gtc/constants.hpp>

#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/kit/BodyPartDamage.h"
#include "npc/kit/HudLinks.h"
#include "npc/kit/PlayerLink.h"
#include "platform/render/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"

namespace fs {
namespace {

/// `direction` turned by a random angle of at most `degrees` (uniform over the cone's disc).
glm::vec3 Scatter(glm::vec3 direction, float degrees) {
  if (degrees <= 0) return direction;
  // A direction close to vertical would make the cross product with the y axis nearly zero, so the
  // x axis stands in.
  const glm::vec3 side = glm::abs(direction.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(direction, side));
  const glm::vec3 v = glm::cross(direction, u);
  // The square root spreads the shots evenly over the disc instead of crowding its centre. At 1.5
  // degrees the radius is at most about 0.026, or 2.6 metres at 100 metres.
  const float r = std::tan(glm::radians(degrees)) * std::sqrt(Random::Value());
  const float a = Random::Range(0.0f, glm::two_pi<float>());
  return glm::normalize(direction + u * (r * std::cos(a)) + v * (r * std::sin(a)));
}

}  // namespace

void NPCAttack::Awake() {
  ai_ = GetComponent<AI>();
  auto& source = gameObject().AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.spatialBlend = 1;
  source.maxDistance = 60;
  fireFx_ = source;
}

void NPCAttack::Fire() {
  if (!enabled() || IsRoutineRunning("Burst")) return;
  StartRoutine("Burst", Burst());
}

void NPCAttack::HideMuzzleFlash() {
  if (muzzleFlash) muzzleFlash->SetActive(false);
}

Routine NPCAttack::Burst() {
  // Checked before each shot, so disabling the weapon ends the burst. Three shots 0.1 s apart fall
  // at about 0, 0.1 and 0.2 s, and Fire is ignored until about 0.3 s.
  for (int i = 0; i < burstShots && enabled(); ++i) {
    Shot();
    co_await Seconds(fireRate);
    HideMuzzleFlash();
  }
}

void NPCAttack::Shot() {
  AI* ai = ai_.get();
  // A target lost during a burst skips the shot without counting it, but the burst runs on.
  if (!ai || !ai->target) return;
  if (HitDirectionMarker* marker = HitDirectionMarker::instance.get()) {
    marker->showHitDirection(transform(), true);
  }
  ++shotsFired_;
  if (muzzleFlash) muzzleFlash->SetActive(true);
  if (fireFx_ && fireSnd) fireFx_->PlayOneShot(fireSnd, fireVol);

  // 1. Aim at the point the NPC's sight last found, scattered by the inaccuracy.
  const glm::vec3 origin = muzzle ? muzzle->position() : ai->eyePosition();
  const Transform& target = *ai->target;
  const glm::vec3 aim = target.position() + target.up() * ai->targetEyeHeight;
  const glm::vec3 toAim = aim - origin;
  // Too short a vector has no usable direction to normalize.
  if (glm::length(toAim) < 1e-4f) return;
  const glm::vec3 direction = Scatter(glm::normalize(toAim), inaccuracy);

  // 2. The nearest hit that is not the shooter's own body.
  Transform& self = transform();
  RaycastHit nearest;
  // Layer 0 is added to the layers the NPC searches, so objects there stop the shot as well.
  const bool found = Physics::Raycast({.origin = origin,
                                       .direction = direction,
                                       .maxDistance = range,
                                       .layerMask = ai->searchMask | LayerBit(0),
                                       .triggers = QueryTriggers::Ignore,
                                       .ignoreUnder = &self},
                                      nearest);
  const RaycastHit* hit = found ? &nearest : nullptr;
  const float reach = hit ? hit->distance : range;
  EmitEffect(ParticleEffect::MuzzleFlash, origin, direction);
  EmitTracer(origin + direction * 0.5f, origin + direction * reach);
  if (!hit || !hit->gameObject()) return;

  // 3. The hit object takes the damage: the player's body, an NPC's limb or an NPC.
  SceneObject& object = *hit->gameObject();
  // The point is the shooter's position, not the place of impact.
  const Hit shot{.amount = damage, .point = self.position(), .attacker = &self};
  if (PlayerLink* body = object.GetComponentInParent<PlayerLink>()) {
    body->onHit.Invoke(shot);
    return;
  }
  // A limb comes before the whole NPC so that its factor applies, and the else keeps one shot from
  // counting twice.
  if (BodyPartDamage* part = object.GetComponent<BodyPartDamage>()) {
    part->ApplyDamage(shot);
  } else if (CharacterDamage* npc = object.GetComponentInParent<CharacterDamage>()) {
    npc->ApplyDamage(shot);
  }
}

}  // namespace fs
