/*
 * Runs the player's body: `Update` heals and refreshes the readout, then, while the body lives,
 * handles bullet time, the use action and the zoom. Damage arrives from outside through
 * `ApplyDamage`, which leads to `Die` and the mission's failure. `dead_` is never cleared here,
 * and it stops healing, damage and input alike.
 */
#include "player/kit/FPSPlayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/MissionOutcome.h"
#include "platform/audio/SoundBank.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "player/InputControl.h"
#include "player/kit/CameraShake.h"
#include "player/kit/CombatHud.h"
#include "core/HitTargets.h"
#include "player/kit/PlayAudioAtPos.h"
#include "player/kit/WeaponBehavior.h"

namespace fs {

void FPSPlayer::Awake() {
  if (!InputComponent) InputComponent = GetComponent<InputControl>();
  if (!mainCamTransform) {
    if (SceneObject* camera = FindWithTag("MainCamera")) mainCamTransform = camera->transform();
  }
}

void FPSPlayer::Update() {
  // 1. Hit points: regeneration, then the readout.
  Regenerate();
  // The text is rebuilt only when the value changes. Rounding up shows 37.2 as 38.
  healthText.healthGui = healthText.showNegativeHP ? hitPoints : std::max(hitPoints, 0.0f);
  if (healthText.healthGui != healthText.oldHealthGui) {
    healthText.oldHealthGui = healthText.healthGui;
    if (healthText.guiTextComponent) {
      healthText.guiTextComponent->text = fmt::format("{}", int(std::ceil(healthText.healthGui)));
      healthText.guiTextComponent->color = healthText.textColor;
    }
  }
  // Comes after the readout, so the fatal hit still shows.
  if (dead_) return;

  // 2. Bullet time, the object in reach and the use action, the zoom hooks.
  InputControl* input = InputComponent.get();
  if (input && input->bulletTimePress) ToggleBulletTime();
  FindObjectInReach();
  // A held use button picks up once, not once a frame.
  const bool using_ = input && input->usePress;
  if (using_ && !wasUsing_) UseObjectInReach();
  wasUsing_ = using_;
  ZoomHooks();
}

void FPSPlayer::Regenerate() {
  if (!regenerateHealth || dead_ || hitPoints >= maximumHitPoints) return;
  // `lastHitTime_` starts far in the past, so a body that was never hit needs no wait.
  if (Time::time() < lastHitTime_ + healthRegenDelay) return;
  hitPoints = std::min(maximumHitPoints, hitPoints + healthRegenRate * Time::DeltaTime());
}

void FPSPlayer::ToggleBulletTime() {
  // Paused play (time scale 0) is the pause menu's, not bullet time's, to undo.
  if (Time::TimeScale() == 0) return;
  bulletTimeActive = !bulletTimeActive;
  Time::SetTimeScale(bulletTimeActive ? bulletTimeSpeed : 1.0f);
}

void FPSPlayer::FindObjectInReach() {
  // Cleared first, so a miss leaves nothing from the last frame for `UseObjectInReach`, which runs
  // right after this in `Update`.
  objectInReach.Reset();
  if (!mainCamTransform) return;
  RaycastHit hit;
  const Transform& camera = *mainCamTransform;
  // Every layer but the body's own: pickups lie where rounds pass through them.
  RayQuery ray{camera.position(), camera.forward(), reachDistance, Physics::kAllLayers & ~LayerBit(WeaponBehavior::kPlayerLayer),
               QueryTriggers::Collide, nullptr};
  if (Physics::Raycast(ray, hit)) objectInReach = hit.gameObject();
  if (objectInReach && objectInReach->CompareTag("Usable")) {
    if (CombatHud* hud = CombatHud::instance.get()) hud->GrabGun(true);
  }
}

void FPSPlayer::UseObjectInReach() {
  if (!objectInReach) return;
  // The ray may strike a child's collider, so the search climbs from it to the root; the nearest
  // `UseTarget` takes the action and ends the search.
  for (Transform* t = &objectInReach->transform(); t; t = t->parent()) {
    if (auto* target = t->gameObject().GetComponent<UseTarget>()) {
      target->PickUpItem();
      return;
    }
  }
}

void FPSPlayer::ZoomHooks() {
  // Acts only on a change, so the screen is told once per zoom in or out.
  if (zoomed == wasZoomed_) return;
  wasZoomed_ = zoomed;
  if (CombatHud* hud = CombatHud::instance.get()) hud->ZoomSliderActive(zoomed);
}

void FPSPlayer::ApplyDamage(const Hit& hit) {
  const float damage = hit.amount;
  // Empty or negative hits stop here, before they can restart the regeneration delay or heal the
  // body. A hit on the armour passes this point, so it does restart the delay and shake the view.
  if (dead_ || damage <= 0) return;
  lastHitTime_ = Time::time();
  CameraShake::HeavyHit(damage);
  if (invulnerable) {
    // The armour takes the hit; the body keeps its hit points.
    if (CombatHud* hud = CombatHud::instance.get()) hud->JacketDamage(damage);
    return;
  }
  hitPoints -= damage;
  PlayAudioAtPos::PlayClipAt(SoundBank::Get("hurt"), transform().position(), 1.0f);
  if (hitPoints < 1) Die();
}

void FPSPlayer::HealPlayer(float amount) {
  if (dead_) return;
  hitPoints = std::min(maximumHitPoints, hitPoints + amount);
}

void FPSPlayer::UpdateHitTime() { hitMarkerTime_ = Time::time(); }

bool FPSPlayer::hitMarkerShown() const { return Time::time() < hitMarkerTime_ + hitMarkerDuration; }

void FPSPlayer::Die() {
  dead_ = true;
  zoomed = false;
  // Needed because `Update` stops reading the bullet time key once `dead_` is set, which would
  // leave the game in slow motion.
  if (bulletTimeActive) ToggleBulletTime();
  Log::Trace("player died");
  if (MissionOutcome* mission = MissionOutcome::Current()) mission->GameOver();
}

}  // namespace fs
