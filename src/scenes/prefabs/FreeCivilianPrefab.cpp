/*
 * Builds the civilians of the free mode: a walker in one of several outfits, with separate body
 * and head hit zones, a hidden coin and a path mover. The body is a skinned figure when its model
 * loads and jointed primitives otherwise, and the walk clip makes the same choice, since its limb
 * keys need the primitive joints. The body, the coin and the head are made in that order under the
 * root. One animator controller serves every civilian, and a template is offered for each outfit.
 */
#include "scenes/prefabs/FreeCivilianPrefab.h"

#include <array>
#include <memory>

#include "core/HitLayers.h"
#include "modes/FreeModeCivilians.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/prefabs/BodyFall.h"
#include "scenes/prefabs/CharacterModel.h"
#include "scenes/prefabs/CivilianOutfit.h"
#include "scenes/prefabs/CoinPrefab.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Where the head stands on the living civilian (local metres).
constexpr glm::vec3 kHeadRest{0, 1.68f, 0};

// The drawn figure, when its model loads (else the primitive body below).
constexpr const char* kFigure = "civilian";

using CivilianLook = CivilianOutfit;

// Rows are filled by position, in the field order of `CivilianOutfit`, so reordering that struct
// would change the outfits. Keep the array size equal to the number of rows: a missing row would
// still compile, as an all-black outfit.
constexpr std::array<CivilianLook, 6> kLooks{{
    {{0.86f, 0.69f, 0.56f}, {0.90f, 0.50f, 0.12f}, {0.20f, 0.24f, 0.40f}, {0.20f, 0.13f, 0.07f}, false, false},
    {{0.55f, 0.38f, 0.26f}, {0.22f, 0.62f, 0.88f}, {0.15f, 0.15f, 0.17f}, {0.05f, 0.05f, 0.05f}, false, true},
    {{0.92f, 0.76f, 0.65f}, {0.85f, 0.22f, 0.50f}, {0.30f, 0.20f, 0.45f}, {0.75f, 0.55f, 0.25f}, true, false},
    {{0.70f, 0.52f, 0.38f}, {0.96f, 0.86f, 0.24f}, {0.45f, 0.33f, 0.20f}, {0.12f, 0.08f, 0.05f}, false, false},
    {{0.80f, 0.62f, 0.48f}, {0.30f, 0.65f, 0.35f}, {0.88f, 0.86f, 0.80f}, {0.35f, 0.20f, 0.10f}, true, true},
    {{0.45f, 0.30f, 0.20f}, {0.95f, 0.95f, 0.95f}, {0.25f, 0.35f, 0.55f}, {0.08f, 0.06f, 0.05f}, false, false},
}};

ClipPtr Walk() {
  auto clip = std::make_shared<AnimationClip>("walk", 1.0f, WrapMode::Loop);
  // The model's own clip is used alone here, because the `Model/...` joints keyed below are made
  // only for the primitive body.
  if (HasCharacterModel(kFigure)) return WithModelClip(clip, kFigure);
  for (const auto& [limb, sign] : {std::pair{"Model/LegL", 1.0f}, {"Model/LegR", -1.0f}, {"Model/ArmR", 0.6f},
                                   {"Model/ArmL", -0.6f}}) {
    // Each leg swings with the opposite arm: LegL starts at 25 degrees and ArmR at 25 * 0.6 = 15,
    // while the other pair starts at the negative angles. The keys at 0 and 1 s are equal, so the
    // loop closes without a jump.
    clip->AddKey(limb, CurveProperty::LocalRotation, 0, {25 * sign, 0, 0})
        .AddKey(limb, CurveProperty::LocalRotation, 0.5f, {-25 * sign, 0, 0})
        .AddKey(limb, CurveProperty::LocalRotation, 1.0f, {25 * sign, 0, 0});
  }
  return clip;
}

// Falls forward on its face, the head with it.
ClipPtr Fall() {
  // ClampForever holds the last pose, so the body stays down after the 0.7 s fall. The head is
  // keyed too, from its rest position, because it hangs from the root and not from the body.
  auto clip = std::make_shared<AnimationClip>("dead", 0.7f, WrapMode::ClampForever);
  KeyBodyFall(*clip, {.seconds = 0.7f, .pitch = 85}, "Head", kHeadRest);
  return WithModelClip(clip, kFigure);
}

std::shared_ptr<const AnimatorController> CivilianAnimator() {
  // Built on the first call and shared from then on, so the choice between model clip and limb
  // keys is also made once, with the first civilian.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    // The only transition leads into Dead, with a 0.1 s blend; nothing leads back to Walk.
    c->AddParameter("Dead", AnimatorParameterType::Trigger)
        .AddState("Walk", Walk())
        .AddState("Dead", Fall())
        .AddTransition({.from = "", .to = "Dead", .conditions = {{"Dead", ConditionMode::If}}, .duration = 0.1f});
    c->SetDefaultState("Walk");
    return c;
  }();
  return controller;
}

Material Look(glm::vec3 colour) { return Material::Opaque(glm::vec4(colour, 1)); }

// The joint sits at the top of the limb and the parts hang below it, so turning the joint swings
// the whole limb from hip or shoulder. A leg with its pivot at 0.98 and a length of 0.92 ends at
// 0.06 m. The name must match the path keyed in `Walk`.
void Limb(Transform& model, const char* name, glm::vec3 pivot, glm::vec3 size, glm::vec3 colour, glm::vec3 end) {
  SceneObject& joint = CreateObject(name, &model);
  joint.transform().SetLocalPosition(pivot);
  MakePart(joint.transform(), "Look", PrimitiveKind::Capsule, {0, -size.y / 2, 0}, size, Look(colour));
  MakePart(joint.transform(), "End", PrimitiveKind::Sphere, {0, -size.y, 0.02f}, glm::vec3(size.x * 0.9f), Look(end));
}

// The primitive head: face, hair and the cap of the outfits that have one.
void DrawHead(Transform& head, const CivilianLook& look) {
  MakePart(head, "Face", PrimitiveKind::Sphere, {0, 0, 0}, {0.25f, 0.29f, 0.26f}, Look(look.skin));
  // Raised and set slightly back, which leaves the front of the face showing.
  MakePart(head, "Hair", PrimitiveKind::Sphere, {0, 0.07f, -0.03f}, {0.27f, 0.2f, 0.27f}, Look(look.hair));
  if (look.hat) {
    // The cap takes the shirt's colour at 60% brightness, so it matches the outfit yet stands out
    // from it.
    MakePart(head, "Cap", PrimitiveKind::Cylinder, {0, 0.13f, 0}, {0.28f, 0.1f, 0.28f}, Look(look.top * 0.6f));
    MakePart(head, "Peak", PrimitiveKind::Box, {0, 0.1f, 0.15f}, {0.2f, 0.02f, 0.12f}, Look(look.top * 0.6f));
  }
}

}  // namespace

SceneObject& MakeFreeCivilian(int variant) {
  // The remainder keeps the index in range: with six looks, variant 7 gives row 1. A negative
  // variant becomes a large unsigned number first and so still lands on a valid row.
  const CivilianLook& look = kLooks[static_cast<size_t>(variant) % kLooks.size()];
  SceneObject& root = CreateObject("FreeCivilian");
  root.SetTag(TagName(HitTag::FreeCivilians));
  // The body capsule ends at 1.5 m and the head sphere starts at 1.68 - 0.14 = 1.54, so the two
  // hit zones do not overlap.
  root.AddComponent<CapsuleCollider>(0.3f, 1.5f, CapsuleCollider::Axis::Y, glm::vec3(0, 0.75f, 0));

  // 0. The body drawn: shirt or blouse, trousers or a skirt, shoes, sometimes a cap; the
  // skinned figure, or primitives when its model does not load.
  const bool modelled = SpawnCivilianFigure(root.transform(), look) != nullptr;
  if (!modelled) {
    // The name is part of the walk clip's paths, such as `Model/LegL`; renamed, the limbs would no
    // longer follow their keys.
    SceneObject& model = CreateObject("Model", &root.transform());
    Transform& m = model.transform();
    MakePart(m, "Top", PrimitiveKind::Box, {0, 1.27f, 0}, {0.42f, 0.5f, 0.24f}, Look(look.top));
    MakePart(m, "Collar", PrimitiveKind::Box, {0, 1.5f, 0.08f}, {0.16f, 0.05f, 0.08f}, Look(look.top * 0.8f));
    if (look.skirt) MakePart(m, "Skirt", PrimitiveKind::Cylinder, {0, 0.86f, 0}, {0.44f, 0.36f, 0.3f}, Look(look.bottom));
    Limb(m, "ArmL", {-0.27f, 1.48f, 0}, {0.12f, 0.6f, 0.12f}, look.top, look.skin);
    Limb(m, "ArmR", {0.27f, 1.48f, 0}, {0.12f, 0.6f, 0.12f}, look.top, look.skin);
    // Under a skirt the legs are bare and take the skin colour; otherwise they take the trousers'.
    // The dark end sphere is the shoe.
    Limb(m, "LegL", {-0.1f, 0.98f, 0}, {0.16f, 0.92f, 0.16f}, look.skirt ? look.skin : look.bottom, {0.1f, 0.08f, 0.07f});
    Limb(m, "LegR", {0.1f, 0.98f, 0}, {0.16f, 0.92f, 0.16f}, look.skirt ? look.skin : look.bottom, {0.1f, 0.08f, 0.07f});
  }

  // 1. The coin it drops.
  SceneObject& coin = MakeHiddenCoin(root.transform(), 1.0f);

  // 2. The head, with its own collider for head shots.
  SceneObject& head = CreateObject("Head", &root.transform());
  // The head's own tag is what tells a head hit from a body hit, as both share one layer.
  head.SetTag(TagName(HitTag::HeadCivilian));
  head.transform().SetLocalPosition(kHeadRest);
  head.AddComponent<SphereCollider>(0.14f);
  // The head's collider exists either way; only its drawing depends on the figure. The layer calls
  // that follow must keep their order: the root's call also reaches the coin, and the coin's call
  // then puts it back on the pickup layer.
  if (!modelled) DrawHead(head.transform(), look);
  root.SetLayerRecursively(LayerIndex(HitLayer::FreeCivilian));
  coin.SetLayerRecursively(LayerIndex(HitLayer::Pickup));

  root.AddComponent<Animator>().SetController(CivilianAnimator());
  root.AddComponent<MinimapItem>().color = {0.35f, 0.7f, 1.0f, 1};
  auto& mover = root.AddComponent<PathMover>();
  mover.speed = 1.4f;
  // At the end of its path the civilian walks back the way it came. The path itself is not set
  // here.
  mover.loopType = PathLoop::PingPong;
  mover.facing = PathFacing::Level;
  mover.turnSpeed = 240;
  root.AddComponent<FreeModeCivilians>().health = 100;
  return root;
}

std::vector<Prefab> FreeCivilianTemplates() {
  std::vector<Prefab> templates;
  for (size_t i = 0; i < kLooks.size(); ++i) {
    // Nothing is built until the template is called. The index is captured by value because the
    // loop variable is gone by then.
    templates.push_back([i]() -> SceneObject& { return MakeFreeCivilian(static_cast<int>(i)); });
  }
  return templates;
}

}  // namespace fs
