/*
 * Takes a civilian from its first hit to its removal. Shots and bike contact both end in
 * `ApplyDamage`, which lowers the health and handles the death once, guarded by `once`. `Remove`
 * then waits, shows the kill count, orders a replacement from the handler and destroys the body.
 * The order has to come before the destruction, because the handler reads the path from this
 * civilian's mover.
 */
#include "modes/FreeModeCivilians.h"

#include "core/AudioManager.h"
#include "modes/FreeModeHandler.h"
#include "modes/ModeLinks.h"
#include "modes/ModeStats.h"
#include "platform/animation/Animator.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"

namespace fs {

void FreeModeCivilians::Awake() {
  // With fewer than two children, the coin reference stays as it was set.
  if (transform().childCount() > kCoinChild) coin = transform().GetChild(kCoinChild).gameObject();
  if (!myAniamtor) myAniamtor = GetComponent<Animator>();
  marker = gameObject().GetComponentInChildren<MinimapItem>(true);
  m_Rigidbody = GetComponent<Rigidbody>();
  m_Collider = GetComponent<Collider>();
  mover = GetComponent<PathMover>();
  // Recorded on waking, because by its death the civilian may have walked far along its path.
  startingPosition = transform().position();
}

void FreeModeCivilians::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(kBikeTag)) return;
  // Against the default health of 100 this leaves -900, so one contact kills.
  ApplyDamage({.amount = kBikeDamage,
               .point = other.transform().position(),
               .attacker = &other.transform(),
               .source = HitSource::VehicleContact,
               .byPlayer = true});
}

void FreeModeCivilians::ApplyDamage(const Hit& hit) {
  // 1. The hit.
  health -= hit.amount;
  onDamage_Event.Invoke();
  // 2. Still standing.
  if (health > 0) return;
  // 3. The death, once.
  if (!once) {
    once = true;
    if (FreeModeHandler* handler = FreeModeHandler::instance.get()) ModeStats::Current().killCount = ++handler->killCount;
    if (hit.source == HitSource::VehicleContact) ++ModeStats::Current().bikeKills;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_CivillianSoldierDie_AudioSource();
    if (marker) marker->Hide();
    if (mover) mover->Stop();
    if (m_Collider) m_Collider->SetEnabled(false);
    if (myAniamtor) myAniamtor->SetTrigger("Dead");
    if (SceneObject* dropped = coin.get()) {
      // Detached first, so that the coin stays in the scene when the body is destroyed.
      dropped->transform().SetParent(nullptr, true);
      dropped->SetActive(true);
    }
  }
  // 4. Every killing hit starts a removal.
  StartRoutine(Remove());
}

Routine FreeModeCivilians::Remove() {
  if (m_Rigidbody) m_Rigidbody->SetKinematic(false);
  co_await Seconds(destroyTime);
  // The count shows at removal, not at the death.
  FreeModeHandler* handler = FreeModeHandler::instance.get();
  // The count is read after the wait, so it includes kills made meanwhile: with two civilians
  // killed a second apart, the first removal already shows 2.
  if (const ModeLinks* links = ModeLinks::instance.get(); links && handler) links->ShowKillCount(handler->killCount);
  // One replacement per civilian: a shot's layer and head hits are several killing hits, and
  // each would otherwise put one more civilian on the path.
  if (!replacementOrdered_ && handler) {
    replacementOrdered_ = true;
    handler->SetNewCivilian(mover.get(), startingPosition);
  }
  Destroy(gameObject());
}

}  // namespace fs
