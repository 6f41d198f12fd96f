/*
 * Shows what a round does to a surface. The target's tag picks a look with a sound name and,
 * separately, a particle effect; the sound and particles go off at the hit point, then a mark is
 * spawned from the shared object pool and parented to the target. Each mark carries its pool
 * index, which `ReleaseMarks` later uses to hand it back. Without a pool the hit is still heard
 * and seen, but leaves no mark.
 */
#include "player/kit/WeaponEffects.h"

#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "player/kit/ObjectPool.h"
#include "player/kit/PlayAudioAtPos.h"

namespace fs {

WeaponEffects::Look WeaponEffects::LookOf(const std::string& tag) {
  if (tag == "Water") return {{0.6f, 0.75f, 0.9f, 0.8f}, 0.3f, "impact_flesh"};
  if (tag == "Flesh") return {{0.5f, 0.0f, 0.0f, 1.0f}, 0.12f, "impact_flesh"};
  if (tag == "Glass") return {{0.85f, 0.9f, 0.95f, 0.9f}, 0.1f, "impact_metal"};
  if (tag == "Dirt") return {{0.35f, 0.25f, 0.15f, 1.0f}, 0.15f, "impact_concrete"};
  if (tag == "Metal") return {{0.2f, 0.2f, 0.22f, 1.0f}, 0.06f, "impact_metal"};
  if (tag == "Wood") return {{0.3f, 0.2f, 0.1f, 1.0f}, 0.08f, "impact_wood"};
  return {{0.15f, 0.15f, 0.15f, 1.0f}, 0.08f, "impact_concrete"};
}

ParticleEffect WeaponEffects::ParticlesOf(const std::string& tag) {
  if (tag == "Flesh" || tag == "Head") return ParticleEffect::Blood;
  if (tag == "Water") return ParticleEffect::Splash;
  if (tag == "Metal" || tag == "Stone" || tag == "Glass") return ParticleEffect::Sparks;
  return ParticleEffect::Dust;
}

void WeaponEffects::ImpactEffects(SceneObject& target, glm::vec3 point, glm::vec3 normal) {
  const Look look = LookOf(target.tag());
  PlayAudioAtPos::PlayClipAt(SoundBank::Get(look.sound), point);
  // A normal too short to normalize becomes straight up, so the division by its length can't
  // produce NaNs in the mark's pose.
  const glm::vec3 n = glm::length(normal) > 1e-4f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
  EmitEffect(ParticlesOf(target.tag()), point, n);
  if (target.tag() == "Metal" || target.tag() == "Stone") EmitEffect(ParticleEffect::Dust, point, n);
  ObjectPool* pool = ObjectPool::instance.get();
  if (!pool) return;
  // Just off the surface, its +Z along the normal.
  const glm::vec3 up = std::abs(n.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  // `up` must not run parallel to `n`, or the rotation is undefined; on floors and ceilings, where
  // |n.y| exceeds 0.99, the X axis stands in.
  const glm::quat facing = glm::quatLookAtLH(n, up);
  SceneObject* mark = pool->Spawn(decalPoolIndex, point + n * 0.01f, facing);
  if (!mark) return;
  mark->transform().SetParent(&target.transform());
  // A hole's picture has its dark core a third of the way across, ringed by scorching: drawn
  // larger, the core keeps the mark's size.
  const bool hole = target.tag() != "Water" && target.tag() != "Flesh";
  const float across = hole ? look.size * 2.5f : look.size;
  // Dividing by the parent's world scale keeps the mark's size in metres: on Metal 0.06 * 2.5 =
  // 0.15 m, so under a parent scaled by 2 the local scale is 0.075.
  mark->transform().SetLocalScale(glm::vec3(across, across, 0.004f) / target.transform().lossyScale());
  if (auto* m = mark->GetComponent<ImpactMark>()) {
    m->poolIndex = decalPoolIndex;
    m->colour = look.colour;
  }
  if (auto* drawn = mark->GetComponent<MeshRenderer>()) {
    drawn->material.color = look.colour;
    // A hole's picture on hard surfaces; a splash or a wound stays a plain patch of colour.
    drawn->material.mode = hole ? Material::Mode::Decal
                                : (look.colour.a < 1 ? Material::Mode::Transparent : Material::Mode::Opaque);
  }
}

void WeaponEffects::ReleaseMarks(SceneObject& object) {
  ObjectPool* pool = ObjectPool::instance.get();
  if (!pool) return;
  for (ImpactMark* mark : object.GetComponentsInChildren<ImpactMark>(true)) {
    pool->Return(mark->poolIndex, mark->gameObject());
  }
}

}  // namespace fs
