/*
 * Runs a bomb as a race between a fuse and a defuse bar. Flags set from outside start the fuse and
 * say whether the aim is on the bomb; each frame burns the fuse first, then passes the player's
 * distance on to drain or refill the bar. The race ends in an explosion or a defusal, and
 * `hasDetonated` and `hasDefuse` then keep the frame update and the contact trigger from acting
 * again.
 */
#include "mission/props/TimeBomb.h"

#include <glm/geometric.hpp>

#include "mission/props/MissionRules.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/kit/ExplosiveObject.h"
#include "player/kit/FPSPlayer.h"

namespace fs {

void TimeBomb::Start() {
  currentTime = detonateTime;
  if (!explosiveObject) explosiveObject = GetComponent<ExplosiveObject>();
  // Child order matters: when these children exist they replace effects assigned beforehand.
  if (transform().childCount() > 1) miniMapEffect = transform().GetChild(1).gameObject();
  if (transform().childCount() > 2) beepingEffect = transform().GetChild(2).gameObject();
  if (!playerTarget) {
    if (SceneObject* player = FindWithTag("Player")) playerTarget = player->transform();
  }
}

void TimeBomb::Update() {
  if (!hasStartedDefusing || hasDefuse || hasDetonated) return;
  // 1. The fuse burns once defusing has begun.
  currentTime -= Time::DeltaTime();
  // Checked before defusing, so the explosion wins on a frame where both would finish.
  if (currentTime <= 0) {
    Bomb_Exploded();
    hasDetonated = true;
    return;
  }
  // 2. Defusing while the aim stays on the bomb; looking away starts it over.
  if (!isDefusing) {
    // Only the bar starts over; `currentTime` keeps what it has lost.
    ResetDefuseTime();
    return;
  }
  const Transform* player = playerTarget.get();
  // Nobody to defuse it counts as being out of reach.
  const float distance = player ? glm::distance(player->position(), transform().position()) : kDefuseDistance + 1;
  if (isDebugLog) Log::Tracef("time bomb: player at {} m", distance);
  Defuse(distance);
}

void TimeBomb::Defuse(float playerDistance) {
  if (playerDistance > kDefuseDistance) {
    ResetDefuseTime();
    return;
  }
  // At exactly 8 m the bar neither drains nor refills.
  if (playerDistance == kDefuseDistance) return;
  Image* bar = defusingImage.get();
  // The bar's fill is itself the progress, so without an image no defusing is counted.
  if (!bar) return;
  bar->gameObject().SetActive(true);
  // A frame of 0.02 s takes 0.006 off the fill.
  bar->fillAmount -= kDefuseRate * Time::DeltaTime();
  if (bar->fillAmount <= 0) {
    Bomb_Defused();
    hasDefuse = true;
  }
}

void TimeBomb::ResetDefuseTime() {
  if (Image* bar = defusingImage.get()) {
    bar->gameObject().SetActive(false);
    bar->fillAmount = 1;
  }
}

void TimeBomb::Bomb_Exploded() {
  if (ExplosiveObject* explosive = explosiveObject.get()) explosive->ApplyDamage({.amount = kDetonationDamage,
                                                                           .point = transform().position(),
                                                                           .attacker = &transform(),
                                                                           .source = HitSource::Explosion});
  gameObject().SetActive(false);
}

void TimeBomb::Bomb_Defused() {
  if (isEnemy) CountPropKill();
  ResetDefuseTime();
  if (explosiveObject) explosiveObject->SetEnabled(false);
  if (miniMapEffect) miniMapEffect->SetActive(false);
  if (beepingEffect) beepingEffect->SetActive(false);
  if (triggerCollider) triggerCollider->SetEnabled(false);
  onBombDefuseEvent.Invoke();
  SetEnabled(false);
}

void TimeBomb::OnTriggerEnter(Collider& other) {
  // `hasStartedDefusing` is not asked for, so contact sets off even an untouched bomb.
  if (isChapterTwo || hasDetonated || hasDefuse || !other.gameObject().CompareTag("Player")) return;
  if (auto* body = other.gameObject().GetComponentInParent<FPSPlayer>()) {
    body->ApplyDamage({.amount = kContactDamage, .source = HitSource::Explosion});
  }
  hasDetonated = true;
  Bomb_Exploded();
}

void TimeBomb::ChangeTextColor_Chapter_Two_Three(Text& text) { text.color = {0, 1, 0, 1}; }

}  // namespace fs
