#include "scenes/prefabs/CivilianPrefabs.h"

#include <iterator>
#include <memory>

#include "modes/CageCivilians.h"
#include "modes/CivilianController.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/CharacterModel.h"
#include "scenes/prefabs/CivilianOutfit.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

using ClipPtr = std::shared_ptr<const AnimationClip>;

// The drawn figure, when its model loads (else the primitive body below).
constexpr const char* kFigure = "civilian";

const Material kSkin = Material::Opaque({0.85f, 0.68f, 0.55f, 1});
const Material kBars = Material::Opaque({0.3f, 0.3f, 0.32f, 1});
const Material kLock = Material::Opaque({0.85f, 0.7f, 0.2f, 1});
const Material kFloor = Material::Opaque({0.4f, 0.3f, 0.2f, 1});

// Legs swinging in opposition, one stride of `length` seconds; the figure's own clip of the
// name when it has one.
ClipPtr Stride(const char* name, float length, float swing) {
  auto clip = std::make_shared<AnimationClip>(name, length, WrapMode::Loop);
  if (HasCharacterModel(kFigure)) return WithModelClip(clip, kFigure);
  for (const auto& [limb, sign] : {std::pair{"LegL", 1.0f}, {"LegR", -1.0f}}) {
    clip->AddKey(limb, CurveProperty::LocalRotation, 0, {swing * sign, 0, 0})
        .AddKey(limb, CurveProperty::LocalRotation, length / 2, {-swing * sign, 0, 0})
        .AddKey(limb, CurveProperty::LocalRotation, length, {swing * sign, 0, 0});
  }
  return clip;
}

ClipPtr Stand() {
  auto clip = std::make_shared<AnimationClip>("idle", 1, WrapMode::Loop);
  if (HasCharacterModel(kFigure)) return WithModelClip(clip, kFigure);
  for (const char* limb : {"LegL", "LegR"}) clip->AddKey(limb, CurveProperty::LocalRotation, 0, {0, 0, 0});
  return clip;
}

// Idle, walking and running, driven by "Walk", "Run" and "Idle".
std::shared_ptr<const AnimatorController> CivilianAnimator() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Walk", AnimatorParameterType::Bool)
        .AddParameter("Run", AnimatorParameterType::Bool)
        .AddParameter("Idle", AnimatorParameterType::Trigger)
        .AddState("Idle", Stand())
        .AddState("Walk", Stride("walk", 1.0f, 25))
        .AddState("Run", Stride("run", 0.55f, 45))
        .AddTransition({.from = "", .to = "Run", .conditions = {{"Run", ConditionMode::If}}, .duration = 0.15f})
        .AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Walk", ConditionMode::If}}, .duration = 0.2f})
        .AddTransition({.from = "Walk", .to = "Idle", .conditions = {{"Idle", ConditionMode::If}}, .duration = 0.2f});
    c->SetDefaultState("Idle");
    return c;
  }();
  return controller;
}

// Bright shirts tell civilians from soldiers at a glance.
constexpr CivilianOutfit kOutfits[] = {
    {{0.85f, 0.68f, 0.55f}, {0.9f, 0.5f, 0.1f}, {0.2f, 0.22f, 0.35f}, {0.2f, 0.13f, 0.07f}, false, false},
    {{0.6f, 0.42f, 0.3f}, {0.2f, 0.6f, 0.9f}, {0.2f, 0.22f, 0.35f}, {0.05f, 0.05f, 0.05f}, false, true},
    {{0.9f, 0.74f, 0.62f}, {0.85f, 0.2f, 0.5f}, {0.3f, 0.2f, 0.4f}, {0.7f, 0.5f, 0.25f}, true, false},
    {{0.72f, 0.55f, 0.4f}, {0.95f, 0.85f, 0.2f}, {0.35f, 0.28f, 0.2f}, {0.15f, 0.1f, 0.06f}, false, false},
};

// The primitive body: a capsule in the outfit's shirt, a head and two legs.
void DrawBody(Transform& t, const CivilianOutfit& outfit) {
  MakePart(t, "Body", PrimitiveKind::Capsule, {0, 1.2f, 0}, {0.45f, 0.7f, 0.3f}, Material::Opaque(glm::vec4(outfit.top, 1)));
  MakePart(t, "Head", PrimitiveKind::Sphere, {0, 1.62f, 0}, glm::vec3(0.24f), kSkin);
  for (const auto& [name, x] : {std::pair{"LegL", -0.1f}, {"LegR", 0.1f}}) {
    SceneObject& leg = CreateObject(name, &t);
    leg.transform().SetLocalPosition({x, 0.85f, 0});
    MakePart(leg.transform(), "Leg", PrimitiveKind::Capsule, {0, -0.42f, 0}, {0.14f, 0.84f, 0.14f},
             Material::Opaque({0.2f, 0.22f, 0.35f, 1}));
  }
}

}  // namespace

CivilianController& MakeCivilian(glm::vec3 position, const std::vector<Transform*>& walkPoints) {
  static int made = 0;
  SceneObject& root = CreateObject("Civilian");
  root.transform().SetPosition(position);
  auto& agent = root.AddComponent<NavAgent>();
  agent.radius = 0.35f;
  agent.height = 1.75f;
  root.AddComponent<CapsuleCollider>(0.3f, 1.75f, CapsuleCollider::Axis::Y, glm::vec3(0, 0.875f, 0));
  const CivilianOutfit& outfit = kOutfits[made++ % std::size(kOutfits)];
  if (!SpawnCivilianFigure(root.transform(), outfit)) DrawBody(root.transform(), outfit);
  root.AddComponent<Animator>().SetController(CivilianAnimator());
  auto& civilian = root.AddComponent<CivilianController>();
  for (Transform* point : walkPoints) civilian.walkPoints.emplace_back(point);
  civilian.isIdleAtStart = walkPoints.empty();
  return civilian;
}

CageCivilians& MakeCage(glm::vec3 position, float yaw, int prisoners) {
  SceneObject& root = CreateObject("Cage");
  root.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  Transform& t = root.transform();
  constexpr float kHalf = 2, kHeight = 2.6f;
  // Bars on the back and the sides, and a roof; each wall keeps the civilians in.
  for (int side = 0; side < 3; ++side) {
    SceneObject& wall = CreateObject("Wall", &t);
    const glm::vec3 centres[] = {{0, 0, -kHalf}, {-kHalf, 0, 0}, {kHalf, 0, 0}};
    wall.transform().SetLocalPosition(centres[side]);
    wall.transform().SetLocalEulerAngles({0, side == 0 ? 0.0f : 90.0f, 0});
    wall.AddComponent<BoxCollider>(glm::vec3(2 * kHalf, kHeight, 0.1f), glm::vec3(0, kHeight / 2, 0));
    for (int i = 0; i <= 8; ++i) {
      MakePart(wall.transform(), "Bar", PrimitiveKind::Cylinder, {-kHalf + 0.5f * i, kHeight / 2, 0},
               {0.06f, kHeight, 0.06f}, kBars);
    }
    for (float y : {0.08f, kHeight * 0.55f}) {
      MakePart(wall.transform(), "Rail", PrimitiveKind::Box, {0, y, 0}, {2 * kHalf, 0.08f, 0.08f}, kBars);
    }
  }
  MakePart(t, "Roof", PrimitiveKind::Box, {0, kHeight, 0}, {2 * kHalf + 0.1f, 0.08f, 2 * kHalf + 0.1f}, kBars);
  // A plank floor, so the cage stands on the ground rather than being drawn onto it.
  MakePart(t, "Floor", PrimitiveKind::Box, {0, 0.04f, 0}, {2 * kHalf, 0.08f, 2 * kHalf}, kFloor);

  // The door hangs on its hinge at the left front corner and swings outward.
  SceneObject& hinge = CreateObject("Door", &t);
  hinge.transform().SetLocalPosition({-kHalf, 0, kHalf});
  hinge.AddComponent<BoxCollider>(glm::vec3(2 * kHalf, kHeight, 0.1f), glm::vec3(kHalf, kHeight / 2, 0));
  // A moving part: on a kinematic body the navigation mesh leaves the doorway open, so the
  // freed civilians find a way out once the door has swung.
  hinge.AddComponent<Rigidbody>().SetKinematic(true);
  for (int i = 0; i <= 8; ++i) {
    MakePart(hinge.transform(), "Bar", PrimitiveKind::Cylinder, {0.5f * i, kHeight / 2, 0},
             {0.06f, kHeight, 0.06f}, kBars);
  }
  for (float y : {0.08f, kHeight * 0.55f, kHeight - 0.06f}) {
    MakePart(hinge.transform(), "Rail", PrimitiveKind::Box, {kHalf, y, 0}, {2 * kHalf, 0.08f, 0.08f}, kBars);
  }
  auto swing = std::make_shared<AnimationClip>("open", 1.0f, WrapMode::ClampForever);
  swing->AddKey("", CurveProperty::LocalRotation, 0, {0, 0, 0}).AddKey("", CurveProperty::LocalRotation, 1, {0, -110, 0});
  auto closed = std::make_shared<AnimationClip>("closed", 1.0f, WrapMode::Loop);
  closed->AddKey("", CurveProperty::LocalRotation, 0, {0, 0, 0});
  auto door = std::make_shared<AnimatorController>();
  door->AddParameter("Open", AnimatorParameterType::Bool)
      .AddState("Closed", closed)
      .AddState("Open", swing)
      .AddTransition({.from = "Closed", .to = "Open", .conditions = {{"Open", ConditionMode::If}}});
  door->SetDefaultState("Closed");
  auto& doorAnimator = hinge.AddComponent<Animator>();
  doorAnimator.SetController(door);

  // The padlock: the only part on the cage layer, so only a shot on it opens the door.
  SceneObject& lock = CreateObject("Lock", &hinge.transform());
  lock.SetLayer(kCageLayer);
  lock.transform().SetLocalPosition({2 * kHalf - 0.25f, 1.1f, 0.08f});
  lock.AddComponent<BoxCollider>(glm::vec3(0.3f, 0.35f, 0.15f));
  MakePart(lock.transform(), "Padlock", PrimitiveKind::Box, {0, 0, 0}, {0.25f, 0.3f, 0.1f}, kLock);
  DressWithModel(t, "cage", {.keep = {}, .mounts = {"Door", "Lock"}, .offset = {}});

  auto& cage = root.AddComponent<CageCivilians>();
  cage.m_cageDoor_Animator = doorAnimator;
  cage.detectionCollider_GB = lock;
  // Freed, they run straight out through the doorway, clear of the door swung aside, rather
  // than to random points that may lie behind the bars; off to the side away from the door.
  SceneObject& away = CreateObject("RunAwayPoint", &t);
  away.transform().SetLocalPosition({6, 0, 20});
  for (int i = 0; i < prisoners; ++i) {
    const float x = -1.2f + 2.4f * (prisoners > 1 ? static_cast<float>(i) / (prisoners - 1) : 0.5f);
    CivilianController& civilian = MakeCivilian(t.TransformPoint({x, 0, -0.5f}), {});
    civilian.isCagedCivilians = true;
    civilian.isOneDirection = true;
    civilian.goToOneDirection = away.transform();
    cage.m_civilianControllers.emplace_back(civilian);
  }
  return cage;
}

}  // namespace fs
