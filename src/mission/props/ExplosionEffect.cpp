#include "mission/props/ExplosionEffect.h"

#include <algorithm>

#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/kit/CameraShake.h"

namespace fs {
namespace {

constexpr float kShakeRadius = 6;  // metres

}  // namespace

ExplosionEffect& ExplosionEffect::Play(glm::vec3 position) {
  SceneObject& ball = CreateObject("Explosion");
  ball.transform().SetPosition(position);
  ball.transform().SetLocalScale(glm::vec3(0.1f));
  ball.AddComponent<MeshRenderer>(PrimitiveKind::Sphere, Material::Emissive({1.0f, 0.8f, 0.3f, 1}));
  EmitEffect(ParticleEffect::Explosion, position);
  // A blown-up vehicle or post shakes the view as a barrel of its size would.
  CameraShake::Blast(position, kShakeRadius);
  return ball.AddComponent<ExplosionEffect>();
}

void ExplosionEffect::Update() {
  age_ += Time::DeltaTime();
  const float t = std::clamp(age_ / lifetime, 0.0f, 1.0f);
  // Fast swell of glowing fire; then it cools into smoke that thins out to nothing, so it never
  // stands as a solid dome over the scene.
  transform().SetLocalScale(glm::vec3(2 * radius * std::min(1.0f, t * 3)));
  if (auto* mesh = GetComponent<MeshRenderer>()) {
    constexpr float kFire = 0.3f;
    if (t < kFire) {
      mesh->material.color = glm::mix(glm::vec4(1.0f, 0.8f, 0.3f, 1), glm::vec4(1.0f, 0.45f, 0.08f, 1), t / kFire);
    } else {
      const float smoke = (t - kFire) / (1 - kFire);
      mesh->material.mode = Material::Mode::Transparent;
      mesh->material.color = glm::mix(glm::vec4(0.9f, 0.4f, 0.1f, 0.85f), glm::vec4(0.2f, 0.19f, 0.18f, 0), smoke);
    }
  }
  if (age_ >= lifetime) Destroy(gameObject());
}

}  // namespace fs
