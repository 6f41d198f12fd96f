/*
 * Assembles the player as two separate trees, the physical body and the view with camera, weapons
 * and HUD, and wires their components to each other by pointer. MakePlayerRig creates the body
 * first, then the camera, the weapon rig and the HUD, and only then the weapon slots, because each
 * slot copies its links from what exists by that time. The pickup and grenade builders stand
 * alone; slots keep them as factories and call on them later, when a weapon is dropped or a
 * grenade thrown. Guns fall back to primitive shapes when their view model does not load.
 */
#include "scenes/prefabs/PlayerPrefab.h"

#include <fmt/format.h>

#include "core/HitLayers.h"
#include "npc/kit/PlayerLink.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/model/Model.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "player/AmmoPickup.h"
#include "player/GunTable.h"
#include "player/InputControl.h"
#include "player/PlayerWeapons.h"
#include "player/PointerCapture.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponPickup.h"
#include "player/kit/CameraControl.h"
#include "player/kit/CameraShake.h"
#include "player/kit/LandingSound.h"
#include "player/kit/ExplosiveObject.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/FPSRigidBodyWalker.h"
#include "player/kit/Ironsights.h"
#include "player/kit/ObjectPool.h"
#include "player/kit/WeaponBehavior.h"
#include "player/kit/WeaponEffects.h"

namespace fs {
namespace {

// Pickups lie on the layer rays pass through: rounds fly past them, the use action (which
// tests every layer) still reaches them.
constexpr int kPickupLayer = LayerIndex(HitLayer::Pickup);

// The default look of Part, so a part without a material of its own comes out in this colour.
constexpr glm::vec4 kGunMetal{0.16f, 0.17f, 0.18f, 1};
constexpr glm::vec4 kGunStock{0.32f, 0.22f, 0.13f, 1};

// Adds a renderer and no collider. Callers put colliders on the parent, where the part's scale
// does not stretch them.
SceneObject& Part(const char* name, Transform& parent, glm::vec3 position, glm::vec3 scale,
                  PrimitiveKind shape = PrimitiveKind::Box, Material look = Material::Opaque(kGunMetal)) {
  SceneObject& o = CreateObject(name, &parent);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalScale(scale);
  o.AddComponent<MeshRenderer>(shape, look);
  return o;
}

// The view model of a gun's kind: the scoped guns share the sniper's, the rest go by how
// they fire.
const char* ViewModelName(const GunSpec& gun) {
  // The first match wins, so the order matters: a silent sniper rifle still gets the sniper model,
  // and a silent gun with 100 rounds gets the smg, not the lmg.
  if (gun.pistolSprint) return "gun_pistol";
  if (gun.isSniper) return "gun_sniper";
  if (gun.pellets > 1) return "gun_shotgun";
  if (gun.silent) return "gun_smg";
  if (gun.clipSize >= 60) return "gun_lmg";
  return "gun_rifle";
}

// The view model's "fire" and "reload" clips, played by the weapon when it fires and reloads.
void AddViewMotion(SceneObject& look, const Model& model) {
  // A clip the model lacks is skipped. WrapMode::Once makes each one play through a single time
  // per shot or reload instead of looping.
  auto& motion = look.AddComponent<Animation>();
  for (const char* name : {"fire", "reload"}) {
    if (std::shared_ptr<const AnimationClip> clip = model.Clip(name)) motion.AddClip(std::move(clip)).wrapMode = WrapMode::Once;
  }
}

// The drawn gun: its kind's view model with the hands on it when that loads; else a
// receiver, a barrel as long as the gun's range suggests, a stock for the long guns and a
// scope on the scoped ones.
SceneObject& GunMesh(Transform& slot, const GunSpec& gun) {
  SceneObject& mesh = CreateObject("Mesh", &slot);
  mesh.transform().SetLocalPosition({0.2f, 0.12f, 0.6f});
  Transform& m = mesh.transform();
  const bool longGun = !gun.pistolSprint;
  // Range 400 gives 0.3 + 0.2 = 0.5, and from 800 upwards the length stays at 0.7; a pistol has a
  // fixed 0.1. It is worked out even when the model loads, because the muzzle flash is placed by
  // it.
  const float barrel = longGun ? 0.3f + std::min(gun.range, 800.0f) / 2000.0f : 0.1f;
  if (std::shared_ptr<const Model> model = GameModel(ViewModelName(gun))) {
    AddViewMotion(SpawnModel(model, &m), *model);
  } else {
    Part("Receiver", m, {0, 0, 0}, {0.06f, 0.1f, longGun ? 0.35f : 0.18f});
    // Moving the centre forward by half the length keeps the rear end at z = 0.18 whatever the
    // barrel's length.
    Part("Barrel", m, {0, 0.02f, 0.18f + barrel * 0.5f}, {0.025f, 0.025f, barrel});
    if (longGun) {
      Part("Stock", m, {0, -0.03f, -0.28f}, {0.05f, 0.09f, 0.2f}, PrimitiveKind::Box, Material::Opaque(kGunStock));
    }
    if (gun.isSniper) Part("Scope", m, {0, 0.08f, 0.05f}, {0.04f, 0.04f, 0.22f});
  }
  // Made for the model and the fallback alike, since MakeSlot looks it up by this name and uses
  // the result directly. It sits 0.02 beyond the end of the primitive barrel.
  SceneObject& flash = Part("MuzzleFlash", m, {0, 0.02f, 0.2f + barrel}, {0.08f, 0.08f, 0.08f},
                            PrimitiveKind::Sphere, Material::Emissive({1, 0.8f, 0.3f, 1}));
  flash.SetActive(false);
  return mesh;
}

// What each weapon slot needs to know of the rest of the rig. The pointers start out null and are
// filled in step by step by MakePlayerRig and MakeHud.
struct Links {
  PlayerRig rig;
  WeaponEffects* effects = nullptr;
  Image* crossHair = nullptr;
  Ironsights* sights = nullptr;
};

// Copies the links as they stand at the call, so anything filled in later would not reach the
// weapon. The camera must already exist, as it is dereferenced here.
void Link(WeaponBehavior& w, const Links& l) {
  w.FPSPlayerComponent = l.rig.player;
  w.InputComponent = l.rig.input;
  w.FPSWalkerComponent = l.rig.walker;
  w.PlayerWeaponsComponent = l.rig.weapons;
  w.MouseLookComponent = l.rig.look;
  w.IronsightsComponent = l.sights;
  w.CameraControlComponent = l.rig.cameraControl;
  w.WeaponEffectsComponent = l.effects;
  w.mainCamTransform = l.rig.camera->transform();
  w.crossHair = l.crossHair;
}

// Builds one row of the gun table as a child of the weapon rig. Slot 0 is the empty hands: it gets
// no mesh, flash or pickup and is marked as a weapon that neither reloads, drops nor counts.
SceneObject& MakeSlot(Transform& rig, const GunSpec& gun, const Links& links) {
  SceneObject& slot = CreateObject(fmt::format("Weapon {}", gun.slot), &rig);
  auto& source = slot.AddComponent<AudioSource>();
  source.playOnAwake = false;
  auto& w = slot.AddComponent<WeaponBehavior>();
  w.Configure(gun);
  Link(w, links);
  w.aSource = source;
  w.haveWeapon = gun.slot <= 1;  // empty hands and the backup pistol
  if (gun.slot != 0) {
    SceneObject& mesh = GunMesh(slot.transform(), gun);
    w.weaponMesh = mesh;
    w.muzzleFlash = mesh.transform().Find("MuzzleFlash")->gameObject();
    // Only a loaded view model has this child; with the primitive fallback viewMotion keeps its
    // default.
    if (Transform* look = mesh.transform().Find("Model")) w.viewMotion = look->gameObject().GetComponent<Animation>();
    const int number = gun.slot;
    // The lambda captures the slot number by value, so it does not depend on the gun row still
    // being there when the weapon is dropped.
    w.weaponDropObj = [number]() -> SceneObject& { return MakeWeaponPickup(number); };
  } else {
    w.nonReloadWeapon = true;
    w.droppable = false;
    w.addsToTotalWeaps = false;
  }
  // Switched off last, after all parts are attached; the slot stays hidden until something
  // activates it.
  slot.SetActive(false);
  return slot;
}

// The grenade is a WeaponBehavior too, but has no row in the gun table, so its fields are set here
// by hand instead of through Configure. It is held from the start but cannot be selected or
// dropped like a gun.
SceneObject& MakeGrenadeSlot(Transform& rig, const Links& links) {
  SceneObject& slot = CreateObject("Grenade", &rig);
  auto& source = slot.AddComponent<AudioSource>();
  source.playOnAwake = false;
  auto& w = slot.AddComponent<WeaponBehavior>();
  Link(w, links);
  w.aSource = source;
  w.throwsGrenades = true;
  w.nonReloadWeapon = true;
  w.haveWeapon = true;
  w.selectable = false;
  w.droppable = false;
  w.addsToTotalWeaps = false;
  // Both counts start at 3, with room for up to 10.
  w.ammo = w.bulletsLeft = 3;
  w.maxAmmo = 10;
  w.grenadeObj = [] () -> SceneObject& { return MakeGrenade(); };
  SceneObject& mesh = CreateObject("Mesh", &slot.transform());
  mesh.transform().SetLocalPosition({0.2f, 0.05f, 0.4f});
  Part("Ball", mesh.transform(), {0, 0, 0}, {0.08f, 0.08f, 0.08f}, PrimitiveKind::Sphere,
       Material::Opaque({0.25f, 0.3f, 0.2f, 1}));
  w.weaponMesh = mesh;
  slot.SetActive(false);
  return slot;
}

// The factory handed to the object pool for its bullet holes. It sets neither place nor size and
// adds no collider, so a mark blocks nothing.
SceneObject& MakeDecal() {
  SceneObject& mark = CreateObject("BulletHole");
  mark.AddComponent<ImpactMark>();
  // A thin square facing out of the surface; the effects size and colour it by the surface.
  mark.AddComponent<MeshRenderer>(PrimitiveKind::Box, Material::Opaque({0.1f, 0.1f, 0.1f, 1}));
  return mark;
}

// Hands each readout straight to the component that updates it: ammunition to the weapons, health
// and scope to the player. The crosshair goes back through the reference parameter, because the
// weapon slots that need it do not exist yet.
void MakeHud(Transform& root, FPSPlayer& player, PlayerWeapons& weapons, Image*& crossHair) {
  Canvas& canvas = CreateCanvas("PlayerHud", 1);
  canvas.transform().SetParent(&root, false);
  Transform& c = canvas.transform();
  Image& cross = CreateImage(c, "CrossHair", {1, 1, 1, 1}, Image::Shape::Circle);
  cross.outlineWidth = 2;
  cross.rectTransform().Place({0.5f, 0.5f}, {0, 0}, {18, 18});
  crossHair = &cross;
  // The scope: a clear lens with black all round it to beyond any screen's edges, and fine
  // cross hairs over the lens. A circle's outline is stroked about its radius, so the ring
  // from the lens out to the mask's edge is one stroke at their mean radius.
  constexpr float kLens = 620, kMaskRadius = 1690;
  Image& scope = CreateImage(c, "ZoomImage", {0, 0, 0, 1}, Image::Shape::Circle);
  // The stroke is 1690 - 310 = 1380 wide. With a diameter of 1690 + 310 = 2000 its middle lies at
  // radius 1000, so it covers 1000 minus and plus 690: from the lens edge at 310 out to 1690.
  scope.outlineWidth = kMaskRadius - kLens / 2;
  scope.raycastTarget = false;
  scope.rectTransform().Place({0.5f, 0.5f}, {0, 0}, glm::vec2(kMaskRadius + kLens / 2));
  // First the horizontal hair, 620 by 2, then the vertical one with the sides swapped. As children
  // of the scope they appear and vanish with it.
  for (const glm::vec2 size : {glm::vec2(kLens, 2), glm::vec2(2, kLens)}) {
    Image& hair = CreateImage(scope.transform(), "CrossHair", {0, 0, 0, 0.85f});
    hair.raycastTarget = false;
    hair.rectTransform().Place({0.5f, 0.5f}, {0, 0}, size);
  }
  scope.gameObject().SetActive(false);
  player.zoomImage = scope.gameObject();
  Text& left = CreateText(c, "RemainingBullets", "0", 36, TextAnchor::MiddleRight);
  // Both ammunition counts hang on the bottom right corner. This one is right-aligned and the
  // total left-aligned, so they keep facing each other across a fixed gap however many digits they
  // have.
  left.rectTransform().Place({1, 0}, {-175, 40}, {120, 50});
  Text& total = CreateText(c, "TotalBullets", "0", 24, TextAnchor::MiddleLeft);
  total.rectTransform().Place({1, 0}, {-60, 40}, {100, 50});
  left.color = total.color = {1, 1, 1, 1};
  weapons.remaingBullets = left;
  weapons.totalBullets = total;
  Text& health = CreateText(c, "Health", "100", 32, TextAnchor::MiddleLeft);
  health.rectTransform().Place({0, 0}, {120, 40}, {160, 50});
  player.healthText.guiTextComponent = health;
}

}  // namespace

PlayerRig MakePlayerRig(glm::vec3 position) {
  Links links;
  // A reference into links, so every pointer stored through rig is at once visible to the slots
  // that are linked later. The caller receives a copy of these plain pointers.
  PlayerRig& rig = links.rig;
  SceneObject& root = CreateObject("Player");
  rig.root = &root;
  root.transform().SetPosition(position);

  // The body, a root of its own: levels place it, and parent it to a moving start point.
  SceneObject& body = CreateObject("FPSPlayer");
  body.transform().SetPosition(position);
  rig.body = &body;
  body.SetTag("Player");
  body.SetLayer(WeaponBehavior::kPlayerLayer);
  // A height of 1.8 centred at 0.9 puts the capsule's bottom at the body's origin, the feet.
  body.AddComponent<CapsuleCollider>(0.4f, 1.8f, CapsuleCollider::Axis::Y, glm::vec3(0, 0.9f, 0));
  auto& rigidbody = body.AddComponent<Rigidbody>(80.0f);
  // Without this, contacts could tip the capsule over.
  rigidbody.SetFreezeRotation(true);
  rig.input = &body.AddComponent<InputControl>();
  rig.walker = &body.AddComponent<FPSRigidBodyWalker>();
  rig.player = &body.AddComponent<FPSPlayer>();
  links.sights = &body.AddComponent<Ironsights>();
  // The NPCs' shots reach the body's damage entry through the link.
  body.AddComponent<PlayerLink>().onHit.AddListener([player = Ref<FPSPlayer>(rig.player)](const Hit& hit) {
    if (player) player->ApplyDamage(hit);
  });
  rig.input->fPSRigidBodyWalkerComponent = rig.walker;

  // The view.
  SceneObject& camera = CreateObject("MainCamera", &root.transform());
  rig.camera = &camera;
  camera.SetTag("MainCamera");
  camera.transform().SetLocalPosition({0, 1.7f, 0});
  camera.AddComponent<Camera>();
  rig.cameraControl = &camera.AddComponent<CameraControl>();
  // The camera is not a child of the body, so it has to be told which object to follow.
  rig.cameraControl->playerObj = body;
  camera.AddComponent<CameraShake>();
  rig.look = &camera.AddComponent<SmoothMouseLook>();
  rig.pointer = &camera.AddComponent<PointerCapture>();
  camera.AddComponent<AudioListener>();
  // The walker and the player were created before the camera, so their view of it can only be set
  // now.
  rig.walker->viewTransform = camera.transform();
  rig.player->mainCamTransform = camera.transform();
  links.sights->FPSWalkerComponent = rig.walker;
  links.sights->FPSPlayerComponent = rig.player;

  // The weapon rig.
  SceneObject& weaponsObject = CreateObject("Weapons", &camera.transform());
  for (int i = 0; i < 2; ++i) weaponsObject.AddComponent<AudioSource>().playOnAwake = false;
  rig.weapons = &weaponsObject.AddComponent<PlayerWeapons>();
  links.effects = &weaponsObject.AddComponent<WeaponEffects>();
  PlayerWeapons& weapons = *rig.weapons;
  weapons.playerObj = body;
  weapons.cameraObj = camera;
  weapons.changesnd = SoundBank::Get("weapon_switch");
  // Slot 1 is the backup pistol, which MakeSlot marks as owned from the start.
  weapons.firstWeapon = 1;

  // Must come before the slots are made: it fills links.crossHair, which Link then copies into
  // each weapon.
  MakeHud(root.transform(), *rig.player, weapons, links.crossHair);
  // The order of the gun table becomes the index in weaponOrder. The grenade is appended behind
  // it, so kGrenadeSlot = 11 holds only as long as the table has eleven rows.
  for (const GunSpec& gun : Guns().guns) weapons.weaponOrder.emplace_back(MakeSlot(weaponsObject.transform(), gun, links));
  SceneObject& grenade = MakeGrenadeSlot(weaponsObject.transform(), links);
  weapons.weaponOrder.emplace_back(grenade);
  // The same slot object is listed twice, once behind the guns and once in the grenades' own
  // order.
  weapons.grenadeOrder.emplace_back(grenade);

  // Bullet holes.
  auto& pool = CreateObject("ObjectPool", &root.transform()).AddComponent<ObjectPool>();
  pool.pools.push_back(ObjectPool::Pool{MakeDecal, 48, {}, {}});
  return rig;
}

// Made both for levels and by a slot's weaponDropObj; the slot number it carries tells the
// WeaponPickup which gun it stands for.
SceneObject& MakeWeaponPickup(int slot) {
  SceneObject& pickup = CreateObject(fmt::format("WeaponPickup {}", slot));
  pickup.SetLayer(kPickupLayer);
  pickup.SetTag("Usable");
  pickup.AddComponent<BoxCollider>(glm::vec3(0.12f, 0.15f, 0.8f));
  Part("Look", pickup.transform(), {0, 0, 0}, {0.12f, 0.15f, 0.8f});
  // A second, larger box used as a trigger: it reaches (0.8 - 0.12) / 2 = 0.34 beyond the solid
  // one on either side and 0.2 at each end.
  auto& trigger = pickup.AddComponent<BoxCollider>(glm::vec3(0.8f, 0.8f, 1.2f));
  trigger.SetTrigger(true);
  // Lets a dropped weapon fall and come to rest on its solid box; the trigger box alone would not
  // stop it.
  pickup.AddComponent<Rigidbody>(3.0f);
  auto& w = pickup.AddComponent<WeaponPickup>();
  w.weaponNumber = slot;
  w.pickupSound = SoundBank::Get("pickup");
  w.fullSound = SoundBank::Get("maxed_out");
  return pickup;
}

// Has a solid box and a larger trigger like the weapon pickup, but no Rigidbody, so it stays where
// it is placed.
SceneObject& MakeAmmoPickup(int rounds) {
  SceneObject& pickup = CreateObject("AmmoPickup");
  pickup.SetLayer(kPickupLayer);
  pickup.SetTag("Usable");
  pickup.AddComponent<BoxCollider>(glm::vec3(0.3f, 0.2f, 0.2f));
  Part("Look", pickup.transform(), {0, 0, 0}, {0.3f, 0.2f, 0.2f}, PrimitiveKind::Box,
       Material::Opaque({0.35f, 0.4f, 0.2f, 1}));
  pickup.AddComponent<BoxCollider>(glm::vec3(1, 1, 1)).SetTrigger(true);
  auto& a = pickup.AddComponent<AmmoPickup>();
  a.ammoToAdd = rounds;
  a.pickupSound = SoundBank::Get("pickup");
  return pickup;
}

// Sets no position or velocity, so whoever creates the grenade has to place and throw it.
SceneObject& MakeGrenade() {
  SceneObject& grenade = CreateObject("ThrownGrenade");
  grenade.SetLayer(kPickupLayer);
  // The radius is half the 0.12 diameter of the visible ball, so it touches the ground where it
  // appears to.
  grenade.AddComponent<SphereCollider>(0.06f);
  Part("Look", grenade.transform(), {0, 0, 0}, glm::vec3(0.12f), PrimitiveKind::Sphere,
       Material::Opaque({0.25f, 0.3f, 0.2f, 1}));
  grenade.AddComponent<Rigidbody>(0.4f);
  auto& thud = grenade.AddComponent<AudioSource>();
  thud.clip = SoundBank::Get("impact_metal");
  thud.playOnAwake = false;
  // Fully positional, so the thud comes from where the grenade lands and not from the listener.
  thud.spatialBlend = 1;
  thud.maxDistance = 40;
  thud.volume = 0.5f;
  grenade.AddComponent<LandingSound>();
  auto& e = grenade.AddComponent<ExplosiveObject>();
  e.fuseTime = 2.5f;
  e.explosionDamage = 300;
  e.blastRadius = 7;
  return grenade;
}

}  // namespace fs
