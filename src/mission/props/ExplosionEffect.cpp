#include "mission/props/ExplosionEffect.h"

#include <algorithm>

#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace fs {

ExplosionEffect& ExplosionEffect::Play(glm::vec3 position) {
  SceneObject& ball = CreateObject("Explosion");
  ball.transform().SetPosition(position);
  ball.transform().SetLocalScale(glm::vec3(0.1f));
  ball.AddComponent<MeshRenderer>(PrimitiveKind::Sphere, Material::Emissive({1.0f, 0.55f, 0.1f, 1}));
  return ball.AddComponent<ExplosionEffect>();
}

void ExplosionEffect::Update() {
  age_ += Time::DeltaTime();
  const float t = std::clamp(age_ / lifetime, 0.0f, 1.0f);
  // Fast swell, then it holds its size while the colour cools towards smoke.
  transform().SetLocalScale(glm::vec3(2 * radius * std::min(1.0f, t * 3)));
  if (auto* mesh = GetComponent<MeshRenderer>()) {
    mesh->material.color = glm::mix(glm::vec4(1.0f, 0.55f, 0.1f, 1), glm::vec4(0.25f, 0.22f, 0.2f, 1), t);
  }
  if (age_ >= lifetime) Destroy(gameObject());
}

}  // namespace fs
