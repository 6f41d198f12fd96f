#include "platform/kits/rocket/Rocket.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/rocket/FadingPuff.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

/// Bursts this far back along the surface's normal, metres: the blast's centre stays on the
/// near side of the wall it struck, so the wall shields what lies behind it.
constexpr float kStandOff = 0.1f;

glm::quat Facing(glm::vec3 direction) {
  const glm::vec3 d = glm::normalize(direction);
  const glm::vec3 up = std::abs(d.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::quatLookAtLH(d, up);
}

Transform& Part(Transform& parent, PrimitiveKind kind, glm::vec3 at, glm::vec3 size, const Material& look) {
  SceneObject& o = CreateObject("Look", &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalScale(size);
  o.AddComponent<MeshRenderer>(kind, look);
  return o.transform();
}

PuffLook TrailSmoke() {
  return {.material = Material::Transparent({0.8f, 0.8f, 0.78f, 0.4f}),
          .startSize = 0.15f,
          .endSize = 0.9f,
          .life = 1.5f,
          .drift = {0, 0.3f, 0}};
}

}  // namespace

void Rocket::Awake() { sinceSmoke_ = setup.smokeSpacing - setup.smokeDelay; }

void Rocket::Update() {
  if (exploded_) return;
  const float dt = Time::DeltaTime();
  if (dt <= 0) return;
  age_ += dt;
  velocity += Physics::gravity() * setup.gravityScale * dt;
  const glm::vec3 from = transform().position();
  const glm::vec3 step = velocity * dt;
  const float length = glm::length(step);
  if (length > 1e-6f) {
    RayQuery q{.origin = from,
               .direction = step,
               .maxDistance = length,
               .layerMask = setup.hitMask,
               .triggers = QueryTriggers::Ignore,
               .ignore = owner.collider.get(),
               .ignoreBody = owner.body.get()};
    RaycastHit hit;
    if (Physics::Raycast(q, hit)) {
      Trail(from, hit.point);
      transform().SetPosition(hit.point);
      Explode(hit.point + hit.normal * kStandOff);
      return;
    }
    Trail(from, from + step);
    transform().SetPositionAndRotation(from + step, Facing(velocity));
  }
  if (age_ >= setup.lifeSeconds) Explode(transform().position());
}

void Rocket::Trail(glm::vec3 from, glm::vec3 to) {
  if (setup.smokeSpacing <= 0) return;
  const glm::vec3 span = to - from;
  const float length = glm::length(span);
  // Puffs every `smokeSpacing` metres along the path, whatever the frame rate.
  float at = setup.smokeSpacing - sinceSmoke_;
  for (; at <= length; at += setup.smokeSpacing) SpawnPuff(TrailSmoke(), from + span * (at / length));
  sinceSmoke_ = length - (at - setup.smokeSpacing);
}

void Rocket::Explode(glm::vec3 centre) {
  if (exploded_) return;
  // Set first: a handler that sets off another blast may reach back here.
  exploded_ = true;
  ShowExplosion(centre, setup.blast.radius);
  const Explosion blast = FindExplosionHits(centre, setup.blast);
  if (onExplosion) onExplosion(blast);
  Destroy(gameObject());
}

Rocket& LaunchRocket(const RocketSetup& setup, glm::vec3 origin, glm::vec3 direction, RocketOwner owner,
                     ExplosionHandler onExplosion) {
  const glm::vec3 aim = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0, 0, 1);
  SceneObject& o = CreateObject("Rocket");
  o.transform().SetPositionAndRotation(origin, Facing(aim));
  // An olive body with a warhead, fins and the motor's flame at the tail (+Z is forward).
  Part(o.transform(), PrimitiveKind::Cylinder, {0, 0, 0}, {0.11f, 0.3f, 0.11f}, Material::Opaque({0.33f, 0.37f, 0.22f, 1}))
      .SetLocalEulerAngles({90, 0, 0});
  Part(o.transform(), PrimitiveKind::Sphere, {0, 0, 0.3f}, {0.12f, 0.12f, 0.2f}, Material::Opaque({0.25f, 0.25f, 0.24f, 1}));
  Part(o.transform(), PrimitiveKind::Box, {0, 0, -0.24f}, {0.32f, 0.02f, 0.1f}, Material::Opaque({0.2f, 0.22f, 0.15f, 1}));
  Part(o.transform(), PrimitiveKind::Box, {0, 0, -0.24f}, {0.02f, 0.32f, 0.1f}, Material::Opaque({0.2f, 0.22f, 0.15f, 1}));
  Part(o.transform(), PrimitiveKind::Sphere, {0, 0, -0.38f}, {0.14f, 0.14f, 0.3f}, Material::Emissive({1.0f, 0.75f, 0.3f, 1}));
  auto& rocket = o.AddComponent<Rocket>();
  rocket.setup = setup;
  rocket.owner = std::move(owner);
  rocket.onExplosion = std::move(onExplosion);
  rocket.velocity = aim * setup.speed;
  // The motor's roar rides along with it.
  auto& sound = o.AddComponent<AudioSource>();
  sound.clip = SoundBank::Get("rocket_launch");
  sound.spatialBlend = 1;
  sound.minDistance = 3;
  return rocket;
}

void ShowExplosion(glm::vec3 centre, float radius) {
  const float r = std::max(radius, 0.5f);
  // A glowing fireball that burns down (a glowing look is solid, so it shrinks rather than
  // fades), a see-through flame round it spreading out, then smoke rolling up.
  SpawnPuff({.material = Material::Emissive({1.0f, 0.78f, 0.3f, 1}), .startSize = 0.7f * r, .endSize = 0.05f * r,
             .life = 0.6f, .drift = {0, 0.8f, 0}},
            centre);
  SpawnPuff({.material = Material::Transparent({1.0f, 0.45f, 0.1f, 0.7f}), .startSize = 0.6f * r,
             .endSize = 1.1f * r, .life = 0.5f, .drift = {0, 1.0f, 0}},
            centre);
  constexpr int kSmoke = 6;
  for (int i = 0; i < kSmoke; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kSmoke;
    const glm::vec3 offset(std::cos(angle) * 0.3f * r, 0.15f * r * static_cast<float>(i % 2), std::sin(angle) * 0.3f * r);
    SpawnPuff({.material = Material::Transparent({0.22f, 0.21f, 0.2f, 0.7f}), .startSize = 0.3f * r,
               .endSize = 1.1f * r, .life = 2.6f, .drift = offset * 0.6f + glm::vec3(0, 1.2f, 0)},
              centre + offset);
  }
  AudioSource::PlayClipAtPoint(SoundBank::Get("explosion"), centre, 1.0f);
}

}  // namespace fs
