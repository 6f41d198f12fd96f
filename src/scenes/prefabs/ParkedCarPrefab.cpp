/*
 * Builds a car in two layers: the root holds the collider, the wheels and the animation, while
 * everything that bounces hangs under a "Body" child. The parking clip moves "Body" and scales its
 * two hazard lights by their path names, so the object names and the clip's paths must agree. One
 * clip is shared by all cars, and PlayParkingAnimation starts it. When the "car" model loads it
 * takes the place of the primitives but is mounted so that it follows the same motion.
 */
#include "scenes/prefabs/ParkedCarPrefab.h"

#include <array>
#include <memory>

#include "modes/PlayParkingAnimation.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/ModelRenderer.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

// Picked by variant modulo the array's size, so adding a colour shifts which paint the higher
// variants get.
constexpr std::array<glm::vec4, 5> kPaint{{{0.7f, 0.1f, 0.1f, 1},
                                          {0.15f, 0.3f, 0.65f, 1},
                                          {0.85f, 0.85f, 0.82f, 1},
                                          {0.15f, 0.15f, 0.16f, 1},
                                          {0.2f, 0.5f, 0.3f, 1}}};

// The body sinks onto its springs and rocks to rest while the hazard lights blink three times.
std::shared_ptr<const AnimationClip> Parking() {
  // A function-local static, built on the first call; later cars get the same clip, which is const
  // because they share it.
  static const auto clip = [] {
    // ClampForever holds the last pose: the body at rest at height 0 and both lights at scale 0,
    // which leaves them out of sight.
    auto c = std::make_shared<AnimationClip>(PlayParkingAnimation::kClip, 3.0f, WrapMode::ClampForever);
    c->AddKey("Body", CurveProperty::LocalPosition, 0, {0, 0.12f, 0})
        .AddKey("Body", CurveProperty::LocalPosition, 0.4f, {0, -0.04f, 0})
        .AddKey("Body", CurveProperty::LocalPosition, 0.8f, {0, 0.02f, 0})
        .AddKey("Body", CurveProperty::LocalPosition, 1.2f, {0, 0, 0});
    // Paths are relative to the object with the Animation, the car's root, hence the "Body/"
    // prefix.
    for (const char* light : {"Body/HazardL", "Body/HazardR"}) {
      for (int blink = 0; blink < 3; ++blink) {
        // Keys 0.01 s apart make a near-instant switch instead of a slow fade. Blink 1, for
        // example, starts at 0.8, stays full until 1.19, is gone from 1.2 to 1.59, and blink 2
        // starts at 1.6.
        const float t = 0.8f * blink;
        c->AddKey(light, CurveProperty::LocalScale, t, glm::vec3(1))
            .AddKey(light, CurveProperty::LocalScale, t + 0.39f, glm::vec3(1))
            .AddKey(light, CurveProperty::LocalScale, t + 0.4f, glm::vec3(0))
            .AddKey(light, CurveProperty::LocalScale, t + 0.79f, glm::vec3(0));
      }
    }
    return c;
  }();
  return clip;
}

}  // namespace

SceneObject& MakeParkingCar(glm::vec3 position, float yaw, int variant) {
  SceneObject& root = CreateObject("ParkedCar");
  root.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  root.SetTag("Metal");
  // Centred at half its height, the box stands on the ground. It sits on the root, so the bounce
  // does not move it.
  root.AddComponent<BoxCollider>(glm::vec3(1.8f, 1.4f, 4.2f), glm::vec3(0, 0.7f, 0));
  SceneObject& body = CreateObject("Body", &root.transform());
  Transform& b = body.transform();
  // The cast to unsigned keeps the index in range even for a negative variant; variant 7 gives 7 %
  // 5 = 2, the off-white.
  const Material paint = Material::Opaque(kPaint[static_cast<size_t>(variant) % kPaint.size()]);
  MakePart(b, "Chassis", PrimitiveKind::Box, {0, 0.6f, 0}, {1.8f, 0.6f, 4.2f}, paint);
  MakePart(b, "Cabin", PrimitiveKind::Box, {0, 1.15f, -0.2f}, {1.6f, 0.55f, 2.2f}, paint);
  MakePart(b, "Windscreen", PrimitiveKind::Box, {0, 1.15f, 0.92f}, {1.5f, 0.45f, 0.05f},
           Material::Opaque({0.25f, 0.35f, 0.45f, 1}));
  for (float x : {-0.6f, 0.6f}) {
    MakePart(b, "Headlight", PrimitiveKind::Box, {x, 0.65f, 2.11f}, {0.35f, 0.15f, 0.04f},
             Material::Emissive({1, 0.95f, 0.8f, 1}));
  }
  // These names are the ones the clip animates. Their emissive material also keeps them visible
  // when the model hides the other primitives.
  for (const auto& [name, x] : {std::pair{"HazardL", -0.75f}, {"HazardR", 0.75f}}) {
    MakePart(b, name, PrimitiveKind::Box, {x, 0.7f, -2.11f}, {0.25f, 0.15f, 0.04f}, Material::Emissive({1, 0.55f, 0.05f, 1}));
  }
  // Wheels hang on the root, not on "Body", so they stay on the ground while the body bounces.
  // Their height of 0.33 is half the 0.66 diameter, and the 90 degree roll turns the cylinder's
  // axis across the car.
  for (float x : {-0.85f, 0.85f}) {
    for (float z : {-1.35f, 1.35f}) {
      MakePart(root.transform(), "Wheel", PrimitiveKind::Cylinder, {x, 0.33f, z}, {0.66f, 0.25f, 0.66f},
               Material::Opaque({0.08f, 0.08f, 0.08f, 1}), false, {0, 0, 90});
    }
  }
  // The car's model, wheels at the ground; its body rides the parking bounce on "Body".
  if (ModelRenderer* model = DressWithModel(root.transform(), "car", {.keep = {}, .mounts = {"Body"}, .offset = {0, 0.54f, 0}})) {
    // Gives the model the same paint as the primitives, so a variant looks alike whether or not
    // the model loads.
    model->SetColor("Paint", paint.color);
    model->Hide("Pod Paint");
  }
  auto& animation = root.AddComponent<Animation>();
  animation.AddClip(Parking());
  // The parking component plays it, as it does on every parked vehicle.
  animation.playAutomatically = false;
  root.AddComponent<PlayParkingAnimation>();
  return root;
}

}  // namespace fs
