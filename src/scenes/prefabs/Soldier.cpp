#include "scenes/prefabs/Soldier.h"

#include <memory>
#include <string>

#include "core/HitLayers.h"
#include "hud/PaletteTint.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/companion.h"
#include "npc/kit/BodyPartDamage.h"
#include "npc/kit/HudLinks.h"
#include "npc/kit/NPCAttack.h"
#include "npc/kit/RemoveBody.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/model/Model.h"
#include "platform/render/Material.h"
#include "platform/render/ModelRenderer.h"
#include "player/WeaponPickup.h"
#include "scenes/prefabs/CharacterModel.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

constexpr int kNpcLayer = LayerIndex(HitLayer::Npc);
constexpr int kPickupLayer = LayerIndex(HitLayer::Pickup);  // ignored by rays, as the rig's own pickups are

/// One part of the body: where it sits on the root, its shape and what a hit on it is worth.
struct Part {
  const char* name;
  glm::vec3 position;  // metres from the feet
  glm::vec3 size;      // box extent, or (radius, height, 0) of a capsule along Y
  enum Shape { Box, Capsule, Sphere } shape;
  const char* tag;
  float damageFactor;  // 0: no relay (the head and hips are handled by the tag and the capsule)
  float mass;          // kilograms of the dead body's part
};

const Part kParts[] = {
    {"Hips", {0, 0.95f, 0}, {0.34f, 0.2f, 0.2f}, Part::Box, TagName(HitTag::Flesh), 0, 2.5f},
    {"Chest", {0, 1.3f, 0}, {0.4f, 0.45f, 0.24f}, Part::Box, TagName(HitTag::Flesh), 1, 3},
    {"Head", {0, 1.67f, 0}, {0.13f, 0, 0}, Part::Sphere, TagName(HitTag::Head), 0, 1},
    {"ArmL", {-0.27f, 1.28f, 0}, {0.06f, 0.6f, 0}, Part::Capsule, TagName(HitTag::Flesh), 0.5f, 0.8f},
    {"ArmR", {0.27f, 1.28f, 0}, {0.06f, 0.6f, 0}, Part::Capsule, TagName(HitTag::Flesh), 0.5f, 0.8f},
    {"LegL", {-0.1f, 0.44f, 0}, {0.08f, 0.8f, 0}, Part::Capsule, TagName(HitTag::Flesh), 0.6f, 1.2f},
    {"LegR", {0.1f, 0.44f, 0}, {0.08f, 0.8f, 0}, Part::Capsule, TagName(HitTag::Flesh), 0.6f, 1.2f},
    {"Gun", {0.27f, 1.2f, 0.45f}, {0.06f, 0.1f, 0.7f}, Part::Box, "Metal", 0, 1},
};

// The skin of the head and the gun's steel; the uniform takes the faction's colour.
constexpr glm::vec3 kSkin{0.78f, 0.6f, 0.45f};
constexpr glm::vec3 kSteel{0.12f, 0.12f, 0.13f};
// The rifle the soldiers carry: the gun table's carbine.
constexpr int kRifleSlot = 2;

/// The part as it is drawn: a child "Look" of the collider's size, so a part keeps the unit
/// scale its collider and the clips work in.
void AddLook(SceneObject& object, const Part& part, int faction) {
  const std::string_view name = part.name;
  const glm::vec3 colour = name == "Head" ? kSkin : name == "Gun" ? kSteel : SoldierColour(faction);
  const Material look = Material::Opaque(glm::vec4(colour, 1));
  switch (part.shape) {
    case Part::Box: MakePart(object.transform(), "Look", PrimitiveKind::Box, {0, 0, 0}, part.size, look); break;
    case Part::Capsule:
      MakePart(object.transform(), "Look", PrimitiveKind::Capsule, {0, 0, 0},
               {2 * part.size.x, part.size.y, 2 * part.size.x}, look);
      break;
    case Part::Sphere: MakePart(object.transform(), "Look", PrimitiveKind::Sphere, {0, 0, 0}, glm::vec3(2 * part.size.x), look); break;
  }
  // A helmet in the uniform's colour tells the sides apart at a distance.
  if (name == "Head") {
    MakePart(object.transform(), "Helmet", PrimitiveKind::Sphere, {0, 0.06f, -0.01f}, {0.3f, 0.17f, 0.31f},
             Material::Opaque(glm::vec4(SoldierColour(faction) * 0.8f, 1)));
  }
}

void AddShape(SceneObject& object, const Part& part) {
  switch (part.shape) {
    case Part::Box: object.AddComponent<BoxCollider>(part.size); break;
    case Part::Capsule: object.AddComponent<CapsuleCollider>(part.size.x, part.size.y); break;
    case Part::Sphere: object.AddComponent<SphereCollider>(part.size.x); break;
  }
}

using ClipPtr = std::shared_ptr<const AnimationClip>;

// The drawn soldier: the skinned model when it loads (its uniform in the side's colour), the
// parts' own looks otherwise. It never touches the hit shapes, which the clips move as before.
constexpr const char* kModelObject = "Model";

SceneObject* SpawnSoldierModel(Transform& parent, glm::vec3 at, int faction) {
  std::shared_ptr<const Model> model = GameModel("soldier");
  if (!model) return nullptr;
  SceneObject& look = SpawnModel(std::move(model), &parent, kModelObject);
  look.transform().SetLocalPosition(at);
  auto* renderer = look.GetComponent<ModelRenderer>();
  renderer->SetColor("Uniform", glm::vec4(SoldierColour(faction), 1));
  renderer->SetColor("Gear", glm::vec4(SoldierColour(faction) * 0.55f, 1));
  return &look;
}

/// The rifle held low across the body, pointing at the ground ahead: every clip but "shoot"
/// keys the whole pose, so none keeps the raised gun of the last shot.
void CarryGunLow(AnimationClip& clip) {
  clip.AddKey("ArmR", CurveProperty::LocalRotation, 0, {-30, 0, 0});
  clip.AddKey("Gun", CurveProperty::LocalRotation, 0, {30, 0, 0});
  clip.AddKey("Gun", CurveProperty::LocalPosition, 0, {0.27f, 1.2f, 0.45f});
}

/// Legs and arms swinging in opposition; `swing` in degrees, `length` one stride.
ClipPtr Gait(const char* name, float length, float swing, float lean) {
  auto clip = std::make_shared<AnimationClip>(name, length, WrapMode::Loop);
  const float half = length / 2;
  for (const auto& [limb, sign] : {std::pair{"LegL", 1.0f}, {"LegR", -1.0f}, {"ArmL", -0.6f}}) {
    clip->AddKey(limb, CurveProperty::LocalRotation, 0, {swing * sign, 0, 0})
        .AddKey(limb, CurveProperty::LocalRotation, half, {-swing * sign, 0, 0})
        .AddKey(limb, CurveProperty::LocalRotation, length, {swing * sign, 0, 0});
  }
  clip->AddKey("Chest", CurveProperty::LocalRotation, 0, {lean, 0, 0});
  CarryGunLow(*clip);
  clip->AddKey("Hips", CurveProperty::LocalPosition, 0, {0, 0.95f, 0})
      .AddKey("Hips", CurveProperty::LocalPosition, half / 2, {0, 0.98f, 0})
      .AddKey("Hips", CurveProperty::LocalPosition, half, {0, 0.95f, 0})
      .AddKey("Hips", CurveProperty::LocalPosition, length, {0, 0.95f, 0});
  return clip;
}

ClipPtr Idle() {
  auto clip = std::make_shared<AnimationClip>("idle", 2.0f, WrapMode::Loop);
  clip->AddKey("Chest", CurveProperty::LocalPosition, 0, {0, 1.3f, 0})
      .AddKey("Chest", CurveProperty::LocalPosition, 1, {0, 1.315f, 0})
      .AddKey("Chest", CurveProperty::LocalPosition, 2, {0, 1.3f, 0});
  CarryGunLow(*clip);
  return clip;
}

/// The rifle raised to the shoulder, a kick, and down again.
ClipPtr Shoot() {
  auto clip = std::make_shared<AnimationClip>("shoot", 0.4f, WrapMode::Once);
  clip->AddKey("ArmR", CurveProperty::LocalRotation, 0, {-80, 0, 0})
      .AddKey("ArmR", CurveProperty::LocalRotation, 0.1f, {-95, 0, 0})
      .AddKey("ArmR", CurveProperty::LocalRotation, 0.4f, {-80, 0, 0});
  clip->AddKey("ArmL", CurveProperty::LocalRotation, 0, {-70, 20, 0});
  // Level at the shoulder: the idle pose carries it pointing at the ground.
  clip->AddKey("Gun", CurveProperty::LocalRotation, 0, {0, 0, 0});
  clip->AddKey("Gun", CurveProperty::LocalPosition, 0, {0.27f, 1.38f, 0.45f})
      .AddKey("Gun", CurveProperty::LocalPosition, 0.1f, {0.27f, 1.4f, 0.4f})
      .AddKey("Gun", CurveProperty::LocalPosition, 0.4f, {0.27f, 1.38f, 0.45f});
  return clip;
}

struct SoldierClips {
  ClipPtr idle = WithModelClip(Idle(), "soldier");
  ClipPtr walk = WithModelClip(Gait("walk", 1.0f, 25, 0), "soldier");
  ClipPtr run = WithModelClip(Gait("run", 0.6f, 45, 12), "soldier");
  ClipPtr shoot = WithModelClip(Shoot(), "soldier");
};

const SoldierClips& Clips() {
  static const SoldierClips clips;
  return clips;
}

}  // namespace

glm::vec3 SoldierColour(int faction) {
  switch (faction) {
    case 1: return {0.25f, 0.45f, 0.8f};   // the player's side: blue
    case 3: return {0.55f, 0.4f, 0.2f};    // against everyone: brown
    default: return {0.35f, 0.42f, 0.2f};  // enemy: olive
  }
}

SoldierFigure BuildSoldierFigure(const char* name, int faction) {
  SceneObject& root = CreateObject(name);
  root.SetTag(TagName(HitTag::Flesh));
  // The body stops below the head sphere (1.54 to 1.80 m), so rays aimed at the head meet the
  // "Head" collider first and head shots can land.
  root.AddComponent<CapsuleCollider>(0.35f, 1.52f, CapsuleCollider::Axis::Y, glm::vec3(0, 0.76f, 0));

  SoldierFigure figure;
  figure.root = &root;
  const bool modelled = SpawnSoldierModel(root.transform(), {0, 0, 0}, faction) != nullptr;
  for (const Part& part : kParts) {
    SceneObject& object = CreateObject(part.name, &root.transform());
    object.transform().SetLocalPosition(part.position);
    object.SetTag(part.tag);
    if (!modelled) AddLook(object, part, faction);
    if (std::string_view(part.name) == "Gun") {
      SceneObject& tip = CreateObject("Muzzle", &object.transform());
      tip.transform().SetLocalPosition({0, 0, 0.36f});
      figure.muzzle = tip.transform();
      figure.flash = &MakePart(tip.transform(), "MuzzleFlash", PrimitiveKind::Sphere, {0, 0, 0.12f}, {0.24f, 0.24f, 0.4f},
                               Material::Emissive({1, 0.85f, 0.35f, 1}));
      figure.flash->SetActive(false);
      continue;  // the living gun has no collider: it would block its own soldier's sight
    }
    AddShape(object, part);
    if (part.damageFactor > 0) object.AddComponent<BodyPartDamage>().damageMultiplier = part.damageFactor;
  }

  auto& anim = root.AddComponent<Animation>();
  const SoldierClips& clips = Clips();
  for (const ClipPtr& clip : {clips.idle, clips.walk, clips.run, clips.shoot}) anim.AddClip(clip);
  anim.clip = "idle";
  return figure;
}

SceneObject& BuildSoldier(const SoldierSpec& spec) {
  const SoldierFigure figure = BuildSoldierFigure(spec.faction == 1 ? "Companion" : "Soldier", spec.faction);
  SceneObject& root = *figure.root;
  // The agent before the behaviour: it is on the mesh by the time the behaviour asks at
  // activation.
  auto& agent = root.AddComponent<NavAgent>();
  agent.radius = 0.4f;
  agent.height = 1.8f;
  const Ref<Transform> muzzle = figure.muzzle;
  SceneObject* flash = figure.flash;

  auto& attack = root.AddComponent<NPCAttack>();
  attack.damage = spec.shotDamage;
  attack.muzzle = muzzle;
  attack.muzzleFlash = flash;
  attack.fireSnd = SoundBank::Get("shot_rifle");

  auto& damage = root.AddComponent<CharacterDamage>();
  damage.hitPoints = spec.hitPoints;
  damage.deadReplacement = [faction = spec.faction]() -> SceneObject& { return BuildDeadSoldier(faction); };
  damage.removeBody = true;
  damage.bodyStayTime = 15;

  auto& ai = root.AddComponent<AI>();
  ai.factionNum = spec.faction;
  ai.eyeHeight = 1.6f;
  ai.walkSpeed = 1.5f;
  ai.runSpeed = 4.5f;
  ai.shotDuration = 0.5f;
  ai.walkStepTime = 0.55f;
  ai.runStepTime = 0.3f;
  for (const char* step : {"footstep_1", "footstep_2", "footstep_3", "footstep_4"}) {
    ai.footSteps.push_back(SoundBank::Get(step));
  }
  if (spec.faction == 1) {
    // A follower halts a couple of metres short of the player rather than in his face: the
    // follow stops him within 2.5 m only at its next look, by when a run has carried him close.
    agent.stoppingDistance = 2;
    ai.followOnUse = true;
    root.AddComponent<companion>();
  }
  // On the minimap: enemies red, companions green.
  root.AddComponent<MinimapItem>().color = spec.faction == 1 ? glm::vec4(0.3f, 0.9f, 0.3f, 1) : glm::vec4(1, 0.2f, 0.2f, 1);
  root.AddComponent<PaletteTint>().role = spec.faction == 1 ? PaletteRole::Companion : PaletteRole::Soldier;
  root.SetLayerRecursively(kNpcLayer);
  return root;
}

Prefab SoldierPrefab(SoldierSpec spec) {
  return [spec]() -> SceneObject& { return BuildSoldier(spec); };
}

SceneObject& BuildDeadSoldier(int faction) {
  SceneObject& root = CreateObject("Dead Soldier");
  // Loose parts without joints would scatter like a broken doll: the body is one rigid body,
  // "Chest", that carries the other parts' shapes; the gun falls on its own.
  const Part& chestPart = kParts[1];
  SceneObject& chest = CreateObject(chestPart.name, &root.transform());
  chest.transform().SetLocalPosition(chestPart.position);
  chest.SetTag(chestPart.tag);
  float mass = 0;
  SceneObject* gun = nullptr;
  // The model goes down with the chest and goes limp; its own rifle is left undrawn, as the
  // dropped one falls on its own.
  SceneObject* model = SpawnSoldierModel(chest.transform(), -chestPart.position, faction);
  if (model) {
    auto* renderer = model->GetComponent<ModelRenderer>();
    renderer->Hide("Steel");
    renderer->Hide("Stock");
    if (ClipPtr die = GameModel("soldier")->Clip("die")) {
      auto limp = std::make_shared<AnimationClip>("die", die->length(), WrapMode::ClampForever);
      limp->AddCurves(*die, kModelObject);
      auto& anim = chest.AddComponent<Animation>();
      anim.AddClip(limp);
      anim.clip = "die";
      anim["die"]->wrapMode = WrapMode::ClampForever;
    }
  }
  for (const Part& part : kParts) {
    const bool isChest = &part == &chestPart;
    const bool isGun = std::string_view(part.name) == "Gun";
    SceneObject& object = isChest ? chest : CreateObject(part.name, isGun ? &root.transform() : &chest.transform());
    if (!isChest) object.transform().SetLocalPosition(isGun ? part.position : part.position - chestPart.position);
    object.SetTag(part.tag);
    AddShape(object, part);
    if (!model || isGun) AddLook(object, part, faction);
    if (isGun) {
      object.AddComponent<Rigidbody>(part.mass);
      gun = &object;
    } else {
      mass += part.mass;
    }
  }
  chest.AddComponent<Rigidbody>(mass);
  root.AddComponent<RemoveBody>().SetEnabled(false);
  root.SetLayerRecursively(kNpcLayer);
  // The dropped rifle is the player's to take: walked into or used, it gives him the carbine or
  // its rounds. It lies on the pickup layer, out of the way of rounds and sight.
  if (gun) {
    gun->SetTag("Usable");
    gun->SetLayerRecursively(kPickupLayer);
    gun->AddComponent<BoxCollider>(glm::vec3(0.8f, 0.8f, 1.2f)).SetTrigger(true);
    auto& pickup = gun->AddComponent<WeaponPickup>();
    pickup.weaponNumber = kRifleSlot;
    pickup.pickupSound = SoundBank::Get("pickup");
    pickup.fullSound = SoundBank::Get("maxed_out");
  }
  return root;
}

}  // namespace fs
