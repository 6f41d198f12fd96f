/*
 * Turns a step or a hit into one blast: a step starts the delayed routine, a hit detonates
 * directly, and both end in Detonate, whose latch lets only the first through.
 */
#include "player/kit/MineExplosion.h"

#include "core/Constants.h"
#include "platform/audio/SoundBank.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/Blast.h"
#include "npc/CharacterDamage.h"
#include "player/kit/PlayAudioAtPos.h"

namespace fs {

void MineExplosion::OnTriggerEnter(Collider& other) {
  if (triggered_ || detonated_) return;
  const bool player = other.CompareTag("Player");
  const bool npc = other.GetComponentInParent<CharacterDamage>() != nullptr;
  if (!player && !npc) return;
  // A hit during the delay still detonates at once, and then Constants::mine is not set by this
  // mine.
  triggered_ = true;
  StartRoutine(Armed());
}

Routine MineExplosion::Armed() {
  co_await Seconds(triggerDelay);
  Detonate(true);
}

void MineExplosion::ApplyDamage(const Hit& /*hit*/) { Detonate(false); }

void MineExplosion::Detonate(bool stepped) {
  if (detonated_) return;
  detonated_ = true;
  if (stepped) Constants::mine = true;
  const glm::vec3 centre = transform().position();
  PlayAudioAtPos::PlayClipAt(SoundBank::Get("explosion"), centre, 1.0f);
  ApplyBlast(centre, blastRadius, explosionDamage, blastForce, &transform());
  Destroy(gameObject());
}

}  // namespace fs
