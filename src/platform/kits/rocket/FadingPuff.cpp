/*
 * Ages a sphere every frame and works out its scale and alpha afresh from that age.
 */
#include "platform/kits/rocket/FadingPuff.h"

#include <algorithm>

#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace fs {

void FadingPuff::Awake() {
  renderer_ = GetComponent<MeshRenderer>();
  Apply();
}

void FadingPuff::Update() {
  const float dt = Time::DeltaTime();
  age_ += dt;
  transform().SetPosition(transform().position() + look.drift * dt);
  if (age_ >= look.life) {
    Destroy(gameObject());
    return;
  }
  Apply();
}

void FadingPuff::Apply() {
  // A life of zero or less gives t = 1, which avoids the division.
  const float t = look.life > 0 ? std::clamp(age_ / look.life, 0.0f, 1.0f) : 1.0f;
  // Fast at first and slowing, as a puff of gas spreads.
  const float grow = 1 - (1 - t) * (1 - t);
  // With sizes 0.3 and 1.2, half the life gives grow = 0.75 and a scale of 0.975.
  transform().SetLocalScale(glm::vec3(look.startSize + (look.endSize - look.startSize) * grow));
  if (renderer_) {
    // Copied afresh each time, so the fade starts from the look's own alpha and does not compound.
    renderer_->material = look.material;
    renderer_->material.color.a = look.material.color.a * (1 - t);
  }
}

FadingPuff& SpawnPuff(const PuffLook& look, glm::vec3 position, Transform* parent) {
  SceneObject& o = CreateObject("Puff", parent);
  o.transform().SetPosition(position);
  o.AddComponent<MeshRenderer>(PrimitiveKind::Sphere, look.material);
  auto& puff = o.AddComponent<FadingPuff>();
  puff.look = look;
  return puff;
}

}  // namespace fs
