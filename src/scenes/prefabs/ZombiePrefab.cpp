#include "scenes/prefabs/ZombiePrefab.h"

#include <array>
#include <memory>

#include "core/HitLayers.h"
#include "hud/PaletteTint.h"
#include "modes/ZombieController.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ModelRenderer.h"
#include "scenes/prefabs/BodyFall.h"
#include "scenes/prefabs/CharacterModel.h"
#include "scenes/prefabs/CoinPrefab.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

using ClipPtr = std::shared_ptr<const AnimationClip>;

// The drawn figure, when its model loads (else the primitive body below).
constexpr const char* kFigure = "zombie";

// Where the head stands on the living zombie (local metres).
constexpr glm::vec3 kHeadRest{0, 1.68f, 0.02f};

// What sets one template apart.
struct ZombieLook {
  glm::vec3 skin;
  glm::vec3 shirt;
  glm::vec3 trousers;
  float build;  // scale across the body
  float speed;  // metres per second
  const char* groan;
};

constexpr std::array<ZombieLook, 4> kLooks{{
    {{0.62f, 0.70f, 0.58f}, {0.42f, 0.36f, 0.30f}, {0.22f, 0.24f, 0.30f}, 1.0f, 2.2f, "zombie_groan_1"},
    {{0.72f, 0.74f, 0.66f}, {0.55f, 0.12f, 0.10f}, {0.30f, 0.26f, 0.20f}, 1.15f, 1.8f, "zombie_groan_2"},
    {{0.58f, 0.64f, 0.60f}, {0.25f, 0.32f, 0.45f}, {0.18f, 0.18f, 0.18f}, 0.9f, 2.6f, "zombie_groan_3"},
    {{0.68f, 0.66f, 0.56f}, {0.70f, 0.68f, 0.60f}, {0.35f, 0.30f, 0.22f}, 1.05f, 2.0f, "zombie_groan_1"},
}};

constexpr float kAttackTime = 2.18f;
// Seconds into the strike at which the hands come down.
constexpr float kStrikeMoment = 1.2f;

// Arms held out in front (pitched forward about the shoulders), legs dragging. The primitive
// body's limbs are keyed only without the figure, whose own clip of the name is joined in
// instead; the "Model" object's lean and sway move either.
ClipPtr Shamble() {
  auto clip = std::make_shared<AnimationClip>("walk", 1.4f, WrapMode::Loop);
  if (!HasCharacterModel(kFigure)) {
    for (const auto& [limb, sign] : {std::pair{"Model/LegL", 1.0f}, {"Model/LegR", -1.0f}}) {
      clip->AddKey(limb, CurveProperty::LocalRotation, 0, {20 * sign, 0, 0})
          .AddKey(limb, CurveProperty::LocalRotation, 0.7f, {-20 * sign, 0, 0})
          .AddKey(limb, CurveProperty::LocalRotation, 1.4f, {20 * sign, 0, 0});
    }
    for (const auto& [limb, sign] : {std::pair{"Model/ArmL", 1.0f}, {"Model/ArmR", -1.0f}}) {
      clip->AddKey(limb, CurveProperty::LocalRotation, 0, {-85 + 6 * sign, 0, 0})
          .AddKey(limb, CurveProperty::LocalRotation, 0.7f, {-85 - 6 * sign, 0, 0})
          .AddKey(limb, CurveProperty::LocalRotation, 1.4f, {-85 + 6 * sign, 0, 0});
    }
  }
  clip->AddKey("Model", CurveProperty::LocalRotation, 0, {8, 0, -4})
      .AddKey("Model", CurveProperty::LocalRotation, 0.7f, {8, 0, 4})
      .AddKey("Model", CurveProperty::LocalRotation, 1.4f, {8, 0, -4});
  return WithModelClip(clip, kFigure);
}

ClipPtr Stand() {
  auto clip = std::make_shared<AnimationClip>("idle", 2, WrapMode::Loop);
  if (HasCharacterModel(kFigure)) return WithModelClip(clip, kFigure);
  for (const char* arm : {"Model/ArmL", "Model/ArmR"}) {
    clip->AddKey(arm, CurveProperty::LocalRotation, 0, {-80, 0, 0}).AddKey(arm, CurveProperty::LocalRotation, 1, {-75, 0, 0});
    clip->AddKey(arm, CurveProperty::LocalRotation, 2, {-80, 0, 0});
  }
  return clip;
}

// Both arms raised high, then clubbed down: the blow lands at `kStrikeMoment`.
ClipPtr Strike() {
  auto clip = std::make_shared<AnimationClip>("attack", kAttackTime, WrapMode::Loop);
  for (const char* arm : {"Model/ArmL", "Model/ArmR"}) {
    if (HasCharacterModel(kFigure)) continue;  // the figure's own strike comes down at the same moment
    clip->AddKey(arm, CurveProperty::LocalRotation, 0, {-85, 0, 0})
        .AddKey(arm, CurveProperty::LocalRotation, 0.9f, {-160, 0, 0})
        .AddKey(arm, CurveProperty::LocalRotation, kStrikeMoment, {-40, 0, 0})
        .AddKey(arm, CurveProperty::LocalRotation, kAttackTime, {-85, 0, 0});
  }
  clip->AddKey("Model", CurveProperty::LocalRotation, 0, {5, 0, 0})
      .AddKey("Model", CurveProperty::LocalRotation, 0.9f, {-8, 0, 0})
      .AddKey("Model", CurveProperty::LocalRotation, kStrikeMoment, {22, 0, 0})
      .AddKey("Model", CurveProperty::LocalRotation, kAttackTime, {5, 0, 0});
  clip->AddEvent(kStrikeMoment, "DamagePlayer");
  return WithModelClip(clip, kFigure);
}

// Keels over backwards and stays down, the head with it.
ClipPtr Fall() {
  auto clip = std::make_shared<AnimationClip>("dead", 0.8f, WrapMode::ClampForever);
  KeyBodyFall(*clip, {.seconds = 0.8f, .pitch = -88}, "Head", kHeadRest);
  return WithModelClip(clip, kFigure);
}

std::shared_ptr<const AnimatorController> ZombieAnimator() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Walk", AnimatorParameterType::Bool)
        .AddParameter("Attack", AnimatorParameterType::Bool)
        .AddParameter("Dead", AnimatorParameterType::Trigger)
        .AddState("Idle", Stand())
        .AddState("Walk", Shamble())
        .AddState("Attack", Strike())
        .AddState("Dead", Fall())
        .AddTransition({.from = "", .to = "Dead", .conditions = {{"Dead", ConditionMode::If}}, .duration = 0.1f})
        .AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Walk", ConditionMode::If}}, .duration = 0.2f})
        .AddTransition({.from = "Idle", .to = "Attack", .conditions = {{"Attack", ConditionMode::If}}, .duration = 0.15f})
        .AddTransition({.from = "Walk", .to = "Attack", .conditions = {{"Attack", ConditionMode::If}}, .duration = 0.15f})
        .AddTransition({.from = "Attack", .to = "Walk", .conditions = {{"Walk", ConditionMode::If}}, .duration = 0.2f});
    c->SetDefaultState("Idle");
    return c;
  }();
  return controller;
}

Material Look(glm::vec3 colour) { return Material::Opaque(glm::vec4(colour, 1)); }

constexpr glm::vec4 kEyeGlow{0.9f, 0.15f, 0.1f, 1};

// The skinned figure in the template's colours: the left sleeve torn away on the even ones.
bool SpawnFigure(Transform& root, const ZombieLook& look, int variant) {
  SceneObject* figure = SpawnCharacterModel(kFigure, root);
  if (!figure) return false;
  figure->transform().SetLocalScale({look.build, 1, look.build});
  auto* renderer = figure->GetComponent<ModelRenderer>();
  renderer->SetColor("Skin", glm::vec4(look.skin, 1));
  renderer->SetColor("Shirt", glm::vec4(look.shirt, 1));
  renderer->SetColor("Sleeve", glm::vec4(look.shirt, 1));
  renderer->SetColor("Rags", glm::vec4(look.shirt * 0.75f, 1));
  renderer->SetColor("Trousers", glm::vec4(look.trousers, 1));
  if (variant % 2 == 0) renderer->Hide("Sleeve");
  MakeGlow(*figure, "Eyes", kEyeGlow);
  return true;
}

// Torn clothes: rags hanging askew and holes where the skin shows through.
void TornShirt(Transform& model, const ZombieLook& look) {
  MakePart(model, "Shirt", PrimitiveKind::Box, {0, 1.28f, 0}, {0.44f, 0.5f, 0.26f}, Look(look.shirt));
  MakePart(model, "Rag", PrimitiveKind::Box, {0.1f, 0.98f, 0.06f}, {0.16f, 0.18f, 0.03f}, Look(look.shirt * 0.8f), false,
           {0, 0, 18});
  MakePart(model, "Rag", PrimitiveKind::Box, {-0.13f, 0.99f, -0.05f}, {0.12f, 0.14f, 0.03f}, Look(look.shirt * 0.7f), false,
           {0, 0, -25});
  for (const glm::vec3& hole : {glm::vec3(0.08f, 1.36f, 0.131f), glm::vec3(-0.12f, 1.18f, 0.131f), glm::vec3(0.16f, 1.12f, -0.131f)}) {
    MakePart(model, "Tear", PrimitiveKind::Box, hole, {0.09f, 0.07f, 0.01f}, Look(look.skin * 0.85f));
  }
  MakePart(model, "Stain", PrimitiveKind::Box, {-0.05f, 1.45f, 0.132f}, {0.14f, 0.06f, 0.01f}, Look({0.35f, 0.05f, 0.04f}));
}

void Limb(Transform& model, const char* name, glm::vec3 pivot, glm::vec3 size, glm::vec3 colour, bool sleeveTorn,
          glm::vec3 skin) {
  SceneObject& joint = CreateObject(name, &model);
  joint.transform().SetLocalPosition(pivot);
  MakePart(joint.transform(), "Look", PrimitiveKind::Capsule, {0, -size.y / 2, 0}, size, Look(colour));
  // A sleeve torn off at the elbow shows a bare forearm.
  if (sleeveTorn) {
    MakePart(joint.transform(), "Forearm", PrimitiveKind::Capsule, {0, -size.y * 0.8f, 0}, size * glm::vec3(0.9f, 0.45f, 0.9f),
             Look(skin));
  }
}

// The primitive skull: pale, hollow-eyed, red eyes.
void DrawSkull(Transform& head, const ZombieLook& look) {
  MakePart(head, "Skull", PrimitiveKind::Sphere, {0, 0, 0}, {0.26f, 0.3f, 0.27f}, Look(look.skin));
  for (float x : {-0.055f, 0.055f}) {
    MakePart(head, "Eye", PrimitiveKind::Sphere, {x, 0.03f, 0.12f}, glm::vec3(0.045f),
             Material::Emissive(kEyeGlow));
  }
  MakePart(head, "Jaw", PrimitiveKind::Box, {0, -0.09f, 0.1f}, {0.1f, 0.03f, 0.04f}, Look({0.25f, 0.08f, 0.08f}));
  MakePart(head, "Hair", PrimitiveKind::Sphere, {0.03f, 0.1f, -0.03f}, {0.2f, 0.1f, 0.2f}, Look({0.12f, 0.1f, 0.08f}));
}

}  // namespace

SceneObject& MakeZombie(int variant) {
  const ZombieLook& look = kLooks[static_cast<size_t>(variant) % kLooks.size()];
  SceneObject& root = CreateObject("Zombie");
  root.SetTag(TagName(HitTag::Zombie));
  auto& agent = root.AddComponent<NavAgent>();
  agent.radius = 0.4f;
  agent.height = 1.8f;
  agent.acceleration = 6;
  // The body stops below the head so a ray at the head meets the "HeadZombie" sphere.
  root.AddComponent<CapsuleCollider>(0.35f * look.build, 1.5f, CapsuleCollider::Axis::Y, glm::vec3(0, 0.75f, 0));

  // 0. The body drawn: the skinned figure, or primitives when its model does not load.
  const bool modelled = SpawnFigure(root.transform(), look, variant);
  if (!modelled) {
    SceneObject& model = CreateObject("Model", &root.transform());
    Transform& m = model.transform();
    m.SetLocalScale({look.build, 1, look.build});
    TornShirt(m, look);
    MakePart(m, "Neck", PrimitiveKind::Cylinder, {0, 1.55f, 0}, {0.12f, 0.1f, 0.12f}, Look(look.skin));
    Limb(m, "ArmL", {-0.28f, 1.48f, 0}, {0.13f, 0.62f, 0.13f}, look.shirt, variant % 2 == 0, look.skin);
    Limb(m, "ArmR", {0.28f, 1.48f, 0}, {0.13f, 0.62f, 0.13f}, look.shirt, true, look.skin);
    Limb(m, "LegL", {-0.11f, 0.92f, 0}, {0.17f, 0.9f, 0.17f}, look.trousers, false, look.skin);
    Limb(m, "LegR", {0.11f, 0.92f, 0}, {0.17f, 0.9f, 0.17f}, look.trousers, variant % 2 == 1, look.skin);
    for (const char* hand : {"ArmL", "ArmR"}) {
      if (Transform* arm = m.Find(hand)) MakePart(*arm, "Hand", PrimitiveKind::Sphere, {0, -0.66f, 0}, glm::vec3(0.12f), Look(look.skin));
    }
  }

  // 1. The head: its own collider for head shots, drawn by the figure or here as a pale,
  // hollow-eyed skull.
  SceneObject& head = CreateObject("Head", &root.transform());
  head.SetTag(TagName(HitTag::HeadZombie));
  head.transform().SetLocalPosition(kHeadRest);
  head.AddComponent<SphereCollider>(0.14f);
  if (!modelled) DrawSkull(head.transform(), look);
  root.SetLayerRecursively(LayerIndex(HitLayer::Zombie));

  // 2. The coin it drops.
  MakeHiddenCoin(root.transform(), 1.0f);

  root.AddComponent<Animator>().SetController(ZombieAnimator());
  root.AddComponent<MinimapItem>().color = {0.45f, 0.85f, 0.25f, 1};
  root.AddComponent<PaletteTint>().role = PaletteRole::Zombie;
  // Groans as it comes, and a wet thud for every hit it takes.
  auto& voice = root.AddComponent<AudioSource>();
  voice.clip = SoundBank::Get(look.groan);
  voice.loop = true;
  voice.spatialBlend = 1;
  voice.maxDistance = 40;
  voice.volume = 0.6f;
  auto& zombie = root.AddComponent<ZombieController>();
  zombie.moveSpeed = look.speed;
  zombie.attackTime = kAttackTime;
  zombie.onDamage_Event.AddListener([source = Ref<AudioSource>(&voice)] {
    if (source && source->isActiveAndEnabled()) source->PlayOneShot(SoundBank::Get("impact_flesh"));
  });
  return root;
}

std::vector<Prefab> ZombieTemplates() {
  std::vector<Prefab> templates;
  for (size_t i = 0; i < kLooks.size(); ++i) {
    templates.push_back([i]() -> SceneObject& { return MakeZombie(static_cast<int>(i)); });
  }
  return templates;
}

}  // namespace fs
