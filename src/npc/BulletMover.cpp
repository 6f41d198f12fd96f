/*
 * Flies a launched bullet frame by frame towards a fixed point and turns what it meets into
 * deaths. Update does nothing until BulletFired has stored the point and the launch distance. It
 * then moves the bullet and sweeps the stretch just covered, passing each hit to OnTriggerEnter,
 * which filters it, deals the death and calls Impact. From then on impacted_ blocks further hits,
 * while the object lingers and still moves to its point.
 */
#include "npc/BulletMover.h"

#include <algorithm>

#include "core/HitLayers.h"
#include "npc/CharacterDamage.h"
#include "npc/EnemyAi.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

// The player's own body is never in the bullet's way.
constexpr uint32_t kSweepMask = Physics::kDefaultRaycastLayers & ~LayerBit(LayerIndex(HitLayer::Player));

bool IsBody(const SceneObject& o) {
  return o.CompareTag(TagName(HitTag::Flesh)) || o.CompareTag(TagName(HitTag::Head));
}

}  // namespace

void BulletMover::BulletFired(glm::vec3 point) {
  targetPoint = point;
  fire = true;
  targetDistance = glm::distance(transform().position(), point);
}

void BulletMover::BulletFired(glm::vec3 point, SceneObject& body) {
  aimed_ = true;
  body_ = body;
  BulletFired(point);
}

bool BulletMover::InTheWay(const SceneObject& other) const {
  if (!aimed_) return true;
  const SceneObject* body = body_.get();
  // A body that is gone yields false, so an aimed bullet then passes everything.
  return body && other.transform().IsChildOf(body->transform());
}

void BulletMover::Update() {
  if (!fire) return;
  const glm::vec3 from = transform().position();
  distance = glm::distance(from, targetPoint);
  // With a launch distance of 40, it flies at 10 until 20 metres remain, then at 28.
  const float speed = distance <= targetDistance / 2 ? kFastSpeed : kSlowSpeed;
  // Capping the step at the remaining distance keeps the bullet from overshooting the point.
  const float step = std::min(speed * Time::DeltaTime(), distance);
  const glm::vec3 heading = distance > 0.0001f ? (targetPoint - from) / distance : transform().forward();
  const glm::vec3 to = from + heading * step;
  transform().SetPosition(to);
  if (distance > 0.0001f) transform().LookAt(targetPoint);
  // What the bullet passes this frame, up to a little beyond the point so the target's own
  // surface is reached.
  if (step > 0 && !impacted_) Sweep(from, to + heading * (distance - step < 0.05f ? 0.05f : 0.0f));
  if (distance < kFinishDistance && !finishShown_) {
    finishShown_ = true;
    if (Transform* camera = transform().Find("Camera")) {
      if (auto* animator = camera->gameObject().GetComponent<Animator>()) animator->SetBool("Finish", true);
    }
  }
}

void BulletMover::Sweep(glm::vec3 from, glm::vec3 to) {
  const float length = glm::distance(from, to);
  if (length <= 0) return;
  // The ray covers the whole step, so thin colliders are not skipped: at 28 m/s a 0.02 s frame
  // moves 0.56 m.
  for (const RaycastHit& hit : Physics::RaycastAll(from, (to - from) / length, length, kSweepMask, QueryTriggers::Ignore)) {
    if (Collider* c = hit.collider.get()) OnTriggerEnter(*c);
    if (impacted_) return;
  }
}

void BulletMover::OnTriggerEnter(Collider& other) {
  if (impacted_) return;
  SceneObject& o = other.gameObject();
  // The body test comes first, so only colliders that count are remembered; the set drops a repeat
  // report of the same one.
  if (!InTheWay(o) || !entered_.insert(&other).second) return;
  if (PathMover* mover = o.GetComponentInParent<PathMover>()) {
    // A path enemy dies of the bullet; only a body collider ends the flight.
    mover->Stop();
    if (EnemyAi* enemy = o.GetComponentInParent<EnemyAi>(); enemy && enemy->enabled()) {
      enemy->Die();
      // Disabling it makes the check above fail for this enemy's other colliders, so Die is not
      // called again from here.
      enemy->SetEnabled(false);
    }
    if (IsBody(o)) {
      HideTrail();
      Impact();
    }
    return;
  }
  Log::Trace(o.name());
  if (!IsBody(o)) return;
  HideTrail();
  if (CharacterDamage* npc = o.GetComponentInParent<CharacterDamage>()) {
    const Camera* eye = Camera::main();
    // ApplyDamage clamps health to 0, as in 100 - 1000, and the dead body is pushed away from the
    // point given here, the camera's position if there is one.
    npc->ApplyDamage({.amount = 1000,
                      .direction = transform().forward(),
                      .point = eye ? eye->transform().position() : transform().position(),
                      .attacker = transform(),
                      .byPlayer = true});
  }
  Impact();
}

void BulletMover::HideTrail() {
  if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(false);
  if (Transform* laser = transform().Find("Laser")) laser->gameObject().SetActive(false);
}

void BulletMover::Impact() {
  // Set before the listeners run, and read by Sweep to drop its remaining hits.
  impacted_ = true;
  Destroy(gameObject(), kAfterImpact);
  if (AudioSource* source = GetComponent<AudioSource>(); source && deathSound) source->PlayOneShot(deathSound);
  if (blood) Destroy(Instantiate(blood, transform().position(), transform().rotation()), kBloodTime);
  onImpact.Invoke();
}

}  // namespace fs
