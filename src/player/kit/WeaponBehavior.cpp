#include "player/kit/WeaponBehavior.h"

#include <algorithm>
#include <cmath>

#include "core/ColourPalette.h"
#include "core/Constants.h"
#include "core/GameSettings.h"
#include "core/_DataManager.h"
#include "core/HitLayers.h"
#include "core/MissionOutcome.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/kit/BodyPartDamage.h"
#include "npc/kit/PlayerLink.h"
#include "platform/animation/Animation.h"
#include "platform/render/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/navigation/NavAgent.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "player/GunTable.h"
#include "player/InputControl.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/kit/CameraControl.h"
#include "player/kit/CombatHud.h"
#include "player/kit/ExplosiveObject.h"
#include "player/kit/FPSPlayer.h"
#include "core/FinishingShot.h"
#include "player/kit/FPSRigidBodyWalker.h"
#include "core/HitTargets.h"
#include "player/kit/Ironsights.h"
#include "player/kit/MineExplosion.h"
#include "player/kit/WeaponEffects.h"

namespace fs {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};

bool SoundOn() { return Prefs::GetInt(Constants::soundPref, 1) == 1; }

// Tags of living things the crosshair turns red over.
bool IsLivingTag(const std::string& tag) {
  static constexpr HitTag kTags[] = {HitTag::Flesh,         HitTag::Head,       HitTag::Metal, HitTag::HeadCivilian,
                                     HitTag::FreeCivilians, HitTag::HeadZombie, HitTag::Zombie};
  return std::any_of(std::begin(kTags), std::end(kTags), [&](HitTag t) { return tag == TagName(t); });
}

template <class T>
T* OnObjectOrParents(SceneObject& o) {
  return o.GetComponentInParent<T>();
}

}  // namespace

void WeaponBehavior::Configure(const GunSpec& spec) {
  gun = spec;
  bulletsPerClip = spec.clipSize;
  bulletsToReload = spec.clipSize;
  bulletsLeft = spec.clipSize;
  ammo = spec.reserve;
  maxAmmo = spec.maxAmmo;
}

void WeaponBehavior::Awake() {
  if (!myTransform) myTransform = transform();
  if (!mainCamTransform) {
    if (SceneObject* camera = FindWithTag("MainCamera")) mainCamTransform = camera->transform();
  }
  if (!aSource) aSource = GetComponent<AudioSource>();
}

void WeaponBehavior::Start() { Constants::fired = false; }

void WeaponBehavior::InitializeWeapon() {
  // A weapon coming up cannot fire until it is raised; back from a throw it is nearly up.
  nextFireTime_ = Time::time() + (offhandThrowWep ? 0.1 : 0.3);
  offhandThrowWep = false;
  shooting = false;
  meleeActive = false;
  StopRoutine("MeleeSwing");
  triggerWasHeld_ = true;
  if (muzzleFlash) muzzleFlash->SetActive(false);
  if (FPSPlayerComponent) FPSPlayerComponent->zoomed = false;
  if (CameraControl* camera = CameraControlComponent.get()) camera->zoomFov = gun.zoomFov;
}

void WeaponBehavior::OnDisable() {
  // A reload cut short by a switch leaves the clip as it was and the screen out of its
  // reload state.
  if (reloading_) {
    reloading_ = false;
    if (CombatHud* hud = CombatHud::instance.get()) hud->SetReloading(false);
  }
  if (scopeShown_ && FPSPlayerComponent && FPSPlayerComponent->zoomImage) {
    FPSPlayerComponent->zoomImage->SetActive(false);
  }
  scopeShown_ = false;
  shooting = false;
}

void WeaponBehavior::Update() {
  if (Time::TimeScale() <= 0 || !InputComponent) return;
  shooting = Time::time() < nextFireTime_;
  if (FPSPlayerComponent && FPSPlayerComponent->dead()) return;
  // 1. Zoom follows the zoom button while the weapon can aim.
  HandleZoom();
  // 2. Grenades are thrown, everything else fires and reloads.
  if (throwsGrenades) {
    HandleGrenade();
  } else {
    HandleTrigger();
  }
}

void WeaponBehavior::HandleZoom() {
  if (!FPSPlayerComponent) return;
  const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->sprint;
  FPSPlayerComponent->zoomed = InputComponent->zoomHold && !reloading_ && !sprinting && weaponNumber != 0 &&
                               !throwsGrenades;
}

void WeaponBehavior::HandleTrigger() {
  const InputControl& input = *InputComponent;
  if (input.meleePress && !meleeActive && !reloading_) StartRoutine("MeleeSwing", MeleeSwing());
  if (meleeActive) return;
  if (input.reloadPress) StartReload();
  const bool held = input.fireHold;
  // A semi-automatic weapon fires once per pull of the trigger.
  if (held && (gun.automatic || !triggerWasHeld_)) TryFire();
  triggerWasHeld_ = held;
  // An empty clip reloads by itself once the trigger is let go.
  if (!held && bulletsLeft == 0 && ammo > 0 && !reloading_ && !nonReloadWeapon) StartReload();
}

void WeaponBehavior::HandleGrenade() {
  PlayerWeapons* rig = PlayerWeaponsComponent.get();
  const InputControl& input = *InputComponent;
  // The off-hand throw: letting go of the throw button throws the grenade that was pulled.
  if (rig && rig->pullGrenadeState) {
    if (!input.grenadeHold) {
      rig->pullGrenadeState = false;
      ThrowGrenade();
    }
    return;
  }
  // A grenade brought up by the grenade choice is thrown with the fire button.
  if (input.fireHold && !triggerWasHeld_) ThrowGrenade();
  triggerWasHeld_ = input.fireHold;
}

bool WeaponBehavior::TryFire() {
  if (Time::time() < nextFireTime_ || reloading_ || weaponNumber == 0) return false;
  if (PlayerWeapons* rig = PlayerWeaponsComponent.get(); rig && rig->switching) return false;
  Fire();
  return true;
}

void WeaponBehavior::Fire() {
  Constants::fired = true;
  if (PlayerLink* link = PlayerLink::instance.get()) link->shootStartTime = Time::time();
  nextFireTime_ = Time::time() + gun.fireRate;
  shooting = true;
  if (bulletsLeft <= 0) {
    if (SoundOn() && aSource) aSource->PlayOneShot(SoundBank::Get("empty_click"));
    return;
  }
  --bulletsLeft;
  PlayShot(gun.shotSound.c_str());
  if (!gun.silent && muzzleFlash) StartRoutine(FlashRoutine());
  Recoil();
  PlayViewMotion("fire", 0);
  FireRounds();
}

void WeaponBehavior::PlayViewMotion(const char* name, float seconds) {
  Animation* motion = viewMotion.get();
  AnimationState* state = motion ? motion->GetState(name) : nullptr;
  if (!state) return;
  // From the start every time: a shot in the middle of the last one's climb kicks again.
  motion->Stop();
  state->speed = seconds > 0 ? state->length() / seconds : 1;
  motion->Play(name);
}

void WeaponBehavior::PlayShot(const char* clip) {
  if (!SoundOn() || !aSource) return;
  aSource->PlayOneShot(SoundBank::Get(clip));
}

void WeaponBehavior::Recoil() {
  const bool zoomed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
  // The player's recoil setting scales the view's kick only: the spread and the gun's own
  // kick back in the sights stay, so a lower setting steadies the view, not the aim.
  const float kick = gun.recoil * (zoomed ? 0.5f : 1.0f) * GameSettings::Get(Setting::RecoilKick);
  if (SmoothMouseLook* look = MouseLookComponent.get()) {
    look->recoilY += kick;
    look->recoilX += Random::Range(-0.5f, 0.5f) * kick;
  }
  if (Ironsights* sights = IronsightsComponent.get()) sights->Kick();
}

glm::vec3 WeaponBehavior::AttackerPosition() const {
  return mainCamTransform ? mainCamTransform->position() : transform().position();
}

glm::vec3 WeaponBehavior::ShotDirection() const {
  const Transform& camera = mainCamTransform ? *mainCamTransform : transform();
  const bool zoomed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
  const float cone = gun.spread * (zoomed ? 0.5f : 1.0f);
  if (cone <= 0) return camera.forward();
  // A random point within the cone, about the view's axes.
  const float angle = glm::radians(Random::Range(0.0f, cone));
  const float around = glm::radians(Random::Range(0.0f, 360.0f));
  const glm::vec3 offAxis = camera.right() * std::cos(around) + camera.up() * std::sin(around);
  return glm::normalize(camera.forward() * std::cos(angle) + offAxis * std::sin(angle));
}

void WeaponBehavior::FireRounds() {
  const glm::vec3 origin = mainCamTransform ? mainCamTransform->position() : transform().position();
  for (int pellet = 0; pellet < gun.pellets; ++pellet) {
    const glm::vec3 direction = ShotDirection();
    if (!gun.passThrough) {
      RaycastHit hit;
      if (Physics::Raycast(origin, direction, hit, gun.range, kShotMask, QueryTriggers::Ignore) &&
          !TakenAsFinishingShot(hit)) {
        HitObject(hit, direction, false);
      }
      continue;
    }
    // A round that passes through reaches the next collider behind the first.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(origin, direction, gun.range, kShotMask,
                                                             QueryTriggers::Ignore);
    if (!hits.empty() && TakenAsFinishingShot(hits[0])) continue;
    for (size_t i = 0; i < hits.size() && i < 2; ++i) HitObject(hits[i], direction, i == 1);
  }
}

bool WeaponBehavior::TakenAsFinishingShot(const RaycastHit& hit) {
  FinishingShot* finish = FinishingShot::instance.get();
  if (!finish || !finish->isActiveAndEnabled()) return false;
  // The slow bullet leaves from the muzzle the player sees, else from just before the eye.
  const glm::vec3 muzzle = muzzleFlash ? muzzleFlash->transform().position()
                                       : AttackerPosition() + (mainCamTransform ? mainCamTransform->forward() : glm::vec3(0, 0, 1)) * 0.5f;
  return finish->TakeShot(hit, muzzle);
}

void WeaponBehavior::HitObject(const RaycastHit& hit, glm::vec3 direction, bool isSecondCast) {
  Collider* collider = hit.collider.get();
  if (!collider) return;
  SceneObject& target = collider->gameObject();

  // 1. Push a loose body.
  if (Rigidbody* body = collider->attachedRigidbody(); body && body->useGravity() && !body->isKinematic()) {
    body->AddForceAtPosition(direction * (float(gun.force) / (Time::FixedDeltaTime() * 100)), hit.point,
                             ForceMode::Impulse);
  }
  // 2. The damage of this hit, 3. sent where the layer of the object says.
  DispatchLayer(target, {.amount = meleeActive ? offhandMeleeDamage : float(gun.damage),
                         .direction = direction,
                         .point = AttackerPosition(),
                         .attacker = myTransform.get(),
                         .source = meleeActive ? HitSource::Melee : HitSource::Bullet,
                         .byPlayer = true});
  // 4. Head hits and impact looks belong to the first ray only.
  if (isSecondCast) return;
  // 5. to 7. Head hits.
  DispatchHead(target, *collider, direction);
  // 8. The impact look of the surface.
  if (!target.CompareTag(TagName(HitTag::Flesh)) && meleeSwingDelay == 0 && !meleeActive) {
    if (WeaponEffects* effects = WeaponEffectsComponent.get()) {
      effects->ImpactEffects(target, hit.point, hit.normal);
    }
  }
}

void WeaponBehavior::DispatchLayer(SceneObject& target, const Hit& shot) {
  FPSPlayer* body = FPSPlayerComponent.get();
  auto marker = [body] {
    if (body) body->UpdateHitTime();
  };
  switch (static_cast<HitLayer>(target.layer())) {
    case HitLayer::Default:
      if (auto* fruit = target.GetComponent<FallingFruitTarget>()) {
        fruit->ApplyDamage(shot);
        marker();
      }
      if (auto* breakable = target.GetComponent<BreakableTarget>()) {
        breakable->ApplyDamage(shot);
        marker();
      } else if (auto* explosive = target.GetComponent<ExplosiveObject>()) {
        explosive->ApplyDamage(shot);
        marker();
      } else if (auto* mine = target.GetComponent<MineExplosion>()) {
        mine->ApplyDamage(shot);
        marker();
      }
      break;
    case HitLayer::Breakable:
      if (auto* breakable = target.GetComponent<BreakableTarget>()) {
        breakable->ApplyDamage(shot);
        marker();
      }
      break;
    case HitLayer::MissionTarget:
      if (auto* explosive = target.GetComponent<MissionExplosiveTarget>()) {
        explosive->ApplyDamage(shot);
        marker();
      }
      break;
    case HitLayer::Npc: {
      // A body hit after the last kill of the mission only shows the marker.
      auto* npc = target.GetComponent<CharacterDamage>();
      if (auto* ai = target.GetComponent<AI>(); npc && ai && ai->enabled()) {
        if (Constants::killCounter != Constants::totalEnemies) {
          npc->ApplyDamage(shot);
        }
        marker();
      }
      if (auto* part = target.GetComponent<BodyPartDamage>(); part && part->ownerAiEnabled()) {
        part->ApplyDamage(shot);
        marker();
      }
      // A path enemy dies of any hit, unless it is the last enemy the level still needs.
      if (auto* mover = OnObjectOrParents<PathMover>(target);
          mover && Constants::killCounter != Constants::totalEnemies - 1) {
        mover->Stop();
        if (auto* enemy = OnObjectOrParents<PathEnemyTarget>(target)) {
          enemy->Die();
          enemy->SetEnabled(false);
        }
      }
      break;
    }
    case HitLayer::Cage:
      if (auto* cage = OnObjectOrParents<CageTarget>(target)) cage->OpenCageDoor();
      break;
    // A zombie or civilian takes a fixed share whatever the gun; its own collider takes it twice.
    case HitLayer::Zombie:
      if (auto* zombie = OnObjectOrParents<ZombieTarget>(target)) zombie->ApplyDamage(shot.WithAmount(kBodyHitDamage));
      if (auto* own = target.GetComponent<ZombieTarget>()) own->ApplyDamage(shot.WithAmount(kBodyHitDamage));
      break;
    case HitLayer::FreeCivilian:
      if (auto* civilian = OnObjectOrParents<FreeCivilianTarget>(target)) {
        civilian->ApplyDamage(shot.WithAmount(kBodyHitDamage));
      }
      if (auto* own = target.GetComponent<FreeCivilianTarget>()) own->ApplyDamage(shot.WithAmount(kBodyHitDamage));
      break;
    default:
      break;
  }
}

void WeaponBehavior::DispatchHead(SceneObject& target, Collider& collider, glm::vec3 direction) {
  MissionOutcome* ui = MissionOutcome::Current();
  const Hit headShot{.amount = kHeadShotDamage,
                     .direction = direction,
                     .point = AttackerPosition(),
                     .attacker = myTransform.get(),
                     .byPlayer = true};
  if (target.CompareTag(TagName(HitTag::Head)) && Constants::killCounter != Constants::totalEnemies) {
    if (auto* mover = OnObjectOrParents<PathMover>(target)) {
      // A path enemy's head stops it; it is no head shot.
      mover->Stop();
      if (auto* enemy = OnObjectOrParents<PathEnemyTarget>(target)) enemy->SetEnabled(false);
      return;
    }
    Constants::CountHeadShot();
    if (auto* npc = OnObjectOrParents<CharacterDamage>(target)) npc->ApplyDamage(headShot);
    if (ui) ui->HeadShot();
  } else if (target.CompareTag(TagName(HitTag::HeadCivilian))) {
    collider.SetEnabled(false);
    if (auto* mover = OnObjectOrParents<PathMover>(target)) mover->Stop();
    if (auto* own = target.GetComponent<PathMover>()) own->Stop();
    Constants::CountHeadShot();
    if (auto* civilian = OnObjectOrParents<FreeCivilianTarget>(target)) civilian->ApplyDamage(headShot);
    if (ui) ui->HeadShot();
  } else if (target.CompareTag(TagName(HitTag::HeadZombie))) {
    collider.SetEnabled(false);
    if (auto* agent = OnObjectOrParents<NavAgent>(target)) agent->SetEnabled(false);
    if (auto* own = target.GetComponent<NavAgent>()) own->SetEnabled(false);
    Constants::CountHeadShot();
    if (auto* zombie = OnObjectOrParents<ZombieTarget>(target)) zombie->ApplyDamage(headShot);
    if (ui) ui->HeadShot();
  }
}

void WeaponBehavior::StartReload() {
  if (reloading_ || nonReloadWeapon || ammo <= 0 || bulletsLeft >= bulletsPerClip) return;
  StartRoutine("Reload", ReloadRoutine());
}

Routine WeaponBehavior::ReloadRoutine() {
  reloading_ = true;
  if (IronsightsComponent) IronsightsComponent->reloading = true;
  if (CombatHud* hud = CombatHud::instance.get()) {
    hud->ZoomSliderActive(false);
    hud->SetReloading(true);
  }
  if (SoundOn() && aSource) aSource->PlayOneShot(SoundBank::Get("reload"));
  PlayViewMotion("reload", gun.reloadTime);
  co_await Seconds(gun.reloadTime);
  const int taken = std::min({bulletsPerClip - bulletsLeft, bulletsToReload, ammo});
  bulletsLeft += taken;
  ammo -= taken;
  bulletsReloaded = taken;
  reloading_ = false;
  if (IronsightsComponent) IronsightsComponent->reloading = false;
  if (CombatHud* hud = CombatHud::instance.get()) hud->SetReloading(false);
}

Routine WeaponBehavior::MeleeSwing() {
  meleeActive = true;
  co_await Seconds(meleeSwingDelay > 0 ? meleeSwingDelay : meleeWindUp);
  if (mainCamTransform) {
    const Transform& camera = *mainCamTransform;
    RaycastHit hit;
    if (Physics::Raycast(camera.position(), camera.forward(), hit, meleeRange, kShotMask, QueryTriggers::Ignore)) {
      HitObject(hit, camera.forward(), false);
    }
  }
  // The arm comes back before the weapon can fire again.
  co_await Seconds(0.25);
  meleeActive = false;
}

Routine WeaponBehavior::FlashRoutine() {
  muzzleFlash->SetActive(true);
  // The flash's glow, a puff of smoke and the spent case thrown to the right.
  const Transform& camera = mainCamTransform ? *mainCamTransform : transform();
  const glm::vec3 muzzle = muzzleFlash->transform().position();
  EmitEffect(ParticleEffect::MuzzleFlash, muzzle, camera.forward());
  EmitEffect(ParticleEffect::MuzzleSmoke, muzzle, camera.forward());
  EmitEffect(ParticleEffect::ShellCasing, transform().position() + camera.right() * 0.05f, camera.right());
  co_await Seconds(0.05);
  if (muzzleFlash) muzzleFlash->SetActive(false);
}

void WeaponBehavior::ThrowGrenade() {
  if (ammo <= 0 && bulletsLeft <= 0) return;
  ammo = std::max(0, ammo - 1);
  bulletsLeft = ammo;
  Constants::fired = true;
  // The stored stock follows every grenade thrown.
  if (_DataManager* data = _DataManager::Instance.get()) data->SetGrenade(std::max(0, data->Grenade() - 1));
  if (SoundOn() && aSource) aSource->PlayOneShot(SoundBank::Get("grenade_pin"));
  if (grenadeObj && mainCamTransform) {
    const Transform& camera = *mainCamTransform;
    SceneObject& grenade = Instantiate(grenadeObj, camera.position() + camera.forward() * 0.6f, camera.rotation());
    if (auto* body = grenade.GetComponent<Rigidbody>()) {
      body->SetVelocity((camera.forward() + glm::vec3(0, 0.25f, 0)) * throwSpeed);
    }
  }
  StartRoutine(GrenadeThrown());
}

Routine WeaponBehavior::GrenadeThrown() {
  // The arm follows through before the previous weapon comes back.
  co_await Seconds(0.3);
  if (PlayerWeapons* rig = PlayerWeaponsComponent.get(); rig && rig->offhandThrowActive) rig->grenadeThrownState = true;
}

void WeaponBehavior::SetViewOffset(glm::vec3 offset, bool zoomed) {
  if (!weaponMesh) return;
  Transform& mesh = weaponMesh->transform();
  if (!meshBaseTaken_) {
    meshBase_ = mesh.localPosition();
    meshBaseTaken_ = true;
  }
  // Aiming brings the sights to the middle of the view.
  glm::vec3 base = meshBase_;
  if (zoomed) base.x = 0;
  mesh.SetLocalPosition(base + offset);
}

void WeaponBehavior::LateUpdate() {
  // 1. The scope of a scoped weapon.
  ShowScope();
  // 2. to 4. The aim ray, the crosshair, auto fire and the time bomb.
  AimRay();
}

void WeaponBehavior::ShowScope() {
  FPSPlayer* body = FPSPlayerComponent.get();
  if (!body) return;
  const bool show = body->zoomed && gun.isSniper;
  if (show) {
    if (body->zoomImage) body->zoomImage->SetActive(true);
    if (CombatHud* hud = CombatHud::instance.get()) hud->ZoomSliderActive(true);
  } else if (scopeShown_ && body->zoomImage) {
    body->zoomImage->SetActive(false);
  }
  scopeShown_ = show;
}

void WeaponBehavior::AimRay() {
  if (!mainCamTransform) return;
  const Transform& camera = *mainCamTransform;
  aimHit = Physics::Raycast(camera.position(), camera.forward(), hitEnemy, Physics::kMaxRayDistance, kShotMask);
  if (!aimHit) return;
  Collider* collider = hitEnemy.collider.get();
  if (!collider) return;
  ColourCrosshair(*collider);
  DefuseTimeBomb(*collider);
}

void WeaponBehavior::ColourCrosshair(const Collider& collider) {
  const std::string& tag = collider.tag();
  glm::vec4 colour = kWhite;
  if (IsLivingTag(tag) && collider.transform().root().gameObject().name() != "Companion") {
    if (CombatHud* hud = CombatHud::instance.get(); hud && hud->IsAutoShooting()) TryFire();
    colour = PaletteColour(PaletteRole::Enemy);
  } else if (tag == "Ign") {
    if (CombatHud* hud = CombatHud::instance.get()) hud->GrabGun(false);
    colour = PaletteColour(PaletteRole::Pickup);
  }
  if (crossHair) crossHair->color = colour;
}

void WeaponBehavior::DefuseTimeBomb(const Collider& collider) {
  if (collider.CompareTag("Metal")) {
    if (auto* bomb = collider.gameObject().GetComponent<TimeBombTarget>()) {
      timeBomb = bomb;
      bomb->hasStartedDefusing = true;
      bomb->isDefusing = true;
    }
  } else if (TimeBombTarget* bomb = timeBomb.get()) {
    bomb->isDefusing = false;
    bomb->hasStartedDefusing = false;
    bomb->ResetDefuseTime();
    timeBomb.Reset();
  }
}

}  // namespace fs
