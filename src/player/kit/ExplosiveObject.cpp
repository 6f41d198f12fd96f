/*
 * Blows up once, by fuse or by damage, whichever comes first. Both paths end in `Detonate`, whose
 * `detonated_` flag turns later calls away, so a fuse still running after a shot does no harm.
 */
#include "player/kit/ExplosiveObject.h"

#include "core/Constants.h"
#include "core/MissionOutcome.h"
#include "platform/audio/SoundBank.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/Blast.h"
#include "player/kit/PlayAudioAtPos.h"

namespace fs {

void ExplosiveObject::Start() {
  if (fuseTime > 0) StartRoutine(Fuse());
}

Routine ExplosiveObject::Fuse() {
  co_await Seconds(fuseTime);
  Detonate();
}

void ExplosiveObject::ApplyDamage(const Hit& hit) {
  if (detonated_) return;
  hitPoints -= hit.amount;
  if (hitPoints <= 0) Detonate();
}

void ExplosiveObject::Detonate() {
  if (detonated_) return;
  // Set first: a neighbour caught in this blast may blow up and reach back here.
  detonated_ = true;
  const glm::vec3 centre = transform().position();
  PlayAudioAtPos::PlayClipAt(SoundBank::Get("explosion"), centre, 1.0f);
  ApplyBlast(centre, blastRadius, explosionDamage, blastForce, &transform());
  if (isEnemyCounter) {
    Constants::CountKills();
    // Tested right after this kill is counted, and for equality, so the mission completes on the
    // kill that reaches the total.
    if (Constants::killCounter == Constants::totalEnemies) {
      if (MissionOutcome* mission = MissionOutcome::Current()) mission->GameComplete();
    }
  }
  OnDetonate.Invoke();
  Destroy(gameObject());
}

}  // namespace fs
