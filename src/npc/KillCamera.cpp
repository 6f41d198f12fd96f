#include "npc/KillCamera.h"

#include "core/Constants.h"
#include "core/HitLayers.h"
#include "npc/AI.h"
#include "npc/BulletMover.h"
#include "npc/CharacterDamage.h"
#include "npc/EnemyAi.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace fs {

SceneObject* KillCamera::FinishTarget(SceneObject& hit) const {
  if (Constants::killCounter != Constants::totalEnemies - 1) return nullptr;
  if (EnemyAi* enemy = hit.GetComponentInParent<EnemyAi>(); enemy && enemy->enabled()) {
    return &enemy->gameObject();
  }
  if (!lastEnemyOfAnyKind) return nullptr;
  // A soldier takes the bullet on its body or head, as the bullet itself decides.
  if (!hit.CompareTag(TagName(HitTag::Flesh)) && !hit.CompareTag(TagName(HitTag::Head))) return nullptr;
  CharacterDamage* npc = hit.GetComponentInParent<CharacterDamage>();
  if (!npc || npc->hitPoints <= 0 || !npc->AIComponent || !npc->AIComponent->enabled()) return nullptr;
  // A soldier of the player's side standing in the line of fire is no enemy to finish: the
  // round is an ordinary one (its death would not end the mission either).
  if (npc->AIComponent->factionNum == 1) return nullptr;
  return &npc->gameObject();
}

bool KillCamera::TakeShot(const RaycastHit& hit, glm::vec3 muzzle) {
  SceneObject* struck = hit.gameObject();
  if (!struck) return false;
  // Rounds fired at the doomed target while its bullet flies change nothing.
  if (following_) return target_ && struck->transform().IsChildOf(target_->transform());
  SceneObject* target = FinishTarget(*struck);
  if (!target || !bullet) return false;
  SceneObject& flying = Instantiate(bullet, muzzle, glm::quat(1, 0, 0, 0));
  auto* mover = flying.GetComponent<BulletMover>();
  if (!mover) {
    Destroy(flying);
    return false;
  }
  if (glm::distance(muzzle, hit.point) > 0.001f) flying.transform().LookAt(hit.point);
  target_ = target;
  localAim_ = target->transform().InverseTransformPoint(hit.point);
  // The round has struck it: a path enemy holds still for its bullet.
  if (PathMover* route = target->GetComponentInParent<PathMover>()) route->Pause();
  mover->BulletFired(hit.point, *target);
  Begin(*mover);
  return true;
}

void KillCamera::Begin(BulletMover& flying) {
  following_ = true;
  bullet_ = flying;
  Time::SetTimeScale(slowTimeScale);
  // The bullet's camera takes the view from every other camera.
  Camera* own = flying.gameObject().GetComponentInChildren<Camera>(true);
  bulletCamera_ = own;
  std::vector<Camera*> drawn;
  Camera::CollectDrawOrder(drawn);
  hiddenCameras_.clear();
  for (Camera* c : drawn) {
    if (c == own) continue;
    c->enabled = false;
    hiddenCameras_.emplace_back(c);
  }
  if (own) own->enabled = true;
  heldNow_.clear();
  for (const Ref<Behaviour>& control : heldControls) {
    if (control && control->enabled()) {
      control->SetEnabled(false);
      heldNow_.push_back(control);
    }
  }
  StartRoutine("Follow", Follow());
}

bool KillCamera::TargetAlive() const {
  SceneObject* target = target_.get();
  if (!target || target->isDestroying() || !target->activeInHierarchy()) return false;
  if (auto* enemy = target->GetComponent<EnemyAi>()) return enemy->enabled();
  if (auto* npc = target->GetComponent<CharacterDamage>()) return npc->hitPoints > 0;
  return true;
}

Routine KillCamera::Follow() {
  double flown = 0;    // real seconds of flight, pauses not counted
  double holding = -1; // real seconds of the closing shot so far; negative before the impact
  while (true) {
    co_await NextFrame();
    const bool paused = Time::TimeScale() <= 0;
    if (!paused) flown += Time::UnscaledDeltaTime();
    BulletMover* flying = bullet_.get();
    if (!flying || flown > maxFlightSeconds) break;
    if (flying->impacted()) {
      if (holding < 0) holding = 0;
      if (!paused) holding += Time::UnscaledDeltaTime();
      if (holding >= finishHoldSeconds) break;
      continue;
    }
    if (!TargetAlive()) {
      // Killed by something else on the way: the bullet has nothing left to do.
      Destroy(flying->gameObject());
      break;
    }
    // The bullet homes on the point it was fired at, wherever the target has got to.
    flying->targetPoint = target_->transform().TransformPoint(localAim_);
  }
  End();
}

void KillCamera::End() {
  if (!following_) return;
  following_ = false;
  StopRoutine("Follow");
  for (const Ref<Camera>& c : hiddenCameras_) {
    if (c) c->enabled = true;
  }
  hiddenCameras_.clear();
  if (Camera* own = bulletCamera_.get()) own->enabled = false;
  for (const Ref<Behaviour>& control : heldNow_) {
    if (control) control->SetEnabled(true);
  }
  heldNow_.clear();
  // A pause (0) or a scale set meanwhile by someone else is theirs to undo.
  if (Time::TimeScale() == slowTimeScale) Time::SetTimeScale(1);
  // A bullet still flying when the view comes back is not seen any more: it goes, and a path
  // enemy it was held for runs on.
  if (BulletMover* flying = bullet_.get(); flying && !flying->impacted()) Destroy(flying->gameObject());
  if (TargetAlive()) {
    if (PathMover* route = target_->GetComponentInParent<PathMover>()) route->Resume();
  }
  target_.Reset();
}

void KillCamera::OnDisable() { End(); }

void KillCamera::OnDestroy() {
  End();
  FinishingShot::OnDestroy();
}

}  // namespace fs
