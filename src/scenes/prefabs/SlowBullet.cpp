#include "scenes/prefabs/SlowBullet.h"

#include <cmath>
#include <memory>

#include "npc/BulletMover.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

// Where the camera rides (metres behind and above the round) and where the closing shot
// brings it (in front of the point of impact and to its right, a little above), over this many
// seconds of game time. The round stops at the impact: the closing shot looks at a point just
// behind it, inside the body it struck.
constexpr glm::vec3 kChase{0.16f, 0.12f, -1.1f};
constexpr glm::vec3 kFinish{1.2f, 0.3f, -0.7f};
constexpr glm::vec3 kFinishLookAt{0, 0, 0.15f};
constexpr float kFinishSeconds = 0.5f;

/// The Euler angles (degrees) that turn the camera's forward (+Z) from `from` toward `at`.
glm::vec3 Facing(glm::vec3 from, glm::vec3 at) {
  const glm::vec3 d = at - from;
  const float yaw = std::atan2(d.x, d.z);
  const float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z));
  return glm::degrees(glm::vec3(pitch, yaw, 0));
}

std::shared_ptr<const AnimatorController> CameraShots() {
  static const auto controller = [] {
    auto chase = std::make_shared<AnimationClip>("Chase", 1.0f, WrapMode::Loop);
    chase->AddKey("", CurveProperty::LocalPosition, 0, kChase).AddKey("", CurveProperty::LocalRotation, 0, {0, 0, 0});
    auto finish = std::make_shared<AnimationClip>("Finish", kFinishSeconds, WrapMode::ClampForever);
    finish->AddKey("", CurveProperty::LocalPosition, 0, kChase)
        .AddKey("", CurveProperty::LocalPosition, kFinishSeconds, kFinish)
        .AddKey("", CurveProperty::LocalRotation, 0, {0, 0, 0})
        .AddKey("", CurveProperty::LocalRotation, kFinishSeconds, Facing(kFinish, kFinishLookAt));
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Finish", AnimatorParameterType::Bool)
        .AddState("Chase", chase)
        .AddState("Finish", finish)
        .AddTransition({.from = "Chase", .to = "Finish", .conditions = {{"Finish", ConditionMode::If}}, .duration = 0.1f});
    return c;
  }();
  return controller;
}

}  // namespace

SceneObject& BuildSlowBullet() {
  SceneObject& bullet = CreateObject("SlowBullet");
  auto& mover = bullet.AddComponent<BulletMover>();
  mover.deathSound = SoundBank::Get("impact_flesh");
  mover.blood = [] () -> SceneObject& { return BuildBloodBurst(); };
  auto& sound = bullet.AddComponent<AudioSource>();
  sound.playOnAwake = false;
  sound.spatialBlend = 0;
  Transform& t = bullet.transform();
  // Child 0 and "Laser": the trail the impact hides.
  MakePart(t, "Round", PrimitiveKind::Capsule, {0, 0, 0}, {0.03f, 0.09f, 0.03f}, Material::Opaque({0.8f, 0.62f, 0.25f, 1}),
           false, {90, 0, 0});
  MakePart(t, "Laser", PrimitiveKind::Cylinder, {0, 0, -0.35f}, {0.01f, 0.6f, 0.01f},
           Material::Emissive({1, 0.85f, 0.5f, 0.8f}), false, {90, 0, 0});
  SceneObject& eye = CreateObject("Camera", &t);
  eye.transform().SetLocalPosition(kChase);
  auto& camera = eye.AddComponent<Camera>();
  camera.nearClipPlane = 0.05f;
  camera.fieldOfView = 50;
  camera.enabled = false;
  eye.AddComponent<Animator>().SetController(CameraShots());
  return bullet;
}

SceneObject& BuildBloodBurst() {
  SceneObject& burst = CreateObject("Blood");
  MakePart(burst.transform(), "Spray", PrimitiveKind::Sphere, {0, 0, 0}, glm::vec3(0.35f), Material::Transparent({0.55f, 0.02f, 0.02f, 0.8f}));
  return burst;
}

}  // namespace fs
