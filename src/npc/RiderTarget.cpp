/*
 * Swaps which link counts as the player by calling HandOver in one direction when enabled and in
 * the other when disabled.
 */
#include "npc/RiderTarget.h"

#include "npc/AI.h"
#include "npc/kit/PlayerLink.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"

namespace fs {

PlayerLink* RiderTarget::Riding() const { return GetComponent<PlayerLink>(); }

void RiderTarget::HandOver(PlayerLink& from, PlayerLink& to) {
  PlayerLink::instance = &to;
  Transform& body = to.transform();
  for (AI* ai : FindObjectsOfType<AI>(true)) {
    // A soldier tied to some third link is left alone; one without a link is given the new one.
    if (ai->FPSWalker && ai->FPSWalker != &from) continue;
    ai->FPSWalker = &to;
    ai->playerObj = to.gameObject();
    ai->collisionState = false;
    // A soldier who treats a friendly NPC as the player keeps him.
    if (ai->isShootingGoodNPC && ai->goodNPC) continue;
    // Compared before playerTransform is overwritten below, or the old body could no longer be
    // recognised as the target.
    if (ai->target && ai->target == ai->playerTransform) ai->target = body;
    ai->playerTransform = body;
  }
}

void RiderTarget::OnEnable() {
  PlayerLink* riding = Riding();
  if (foot && riding) HandOver(*foot, *riding);
}

void RiderTarget::OnDisable() {
  PlayerLink* riding = Riding();
  if (foot && riding) HandOver(*riding, *foot);
}

void RiderTarget::LateUpdate() {
  PlayerLink* riding = Riding();
  if (!riding) return;
  // NPCRegistry shortens its search range for a crouched or prone player, so both are cleared
  // every frame.
  riding->crouched = false;
  riding->prone = false;
  riding->sprintActive = true;
  riding->leanAmt = 0;
  if (foot && !foot->gameObject().activeInHierarchy()) foot->transform().SetPosition(transform().position());
}

}  // namespace fs
