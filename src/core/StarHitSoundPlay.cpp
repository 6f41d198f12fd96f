/*
 * Starts the assigned sound, or does nothing when none is set.
 */
#include "core/StarHitSoundPlay.h"

#include "platform/audio/AudioSource.h"

namespace fs {

void StarHitSoundPlay::PlaySound() {
  if (hitSoundPlay) hitSoundPlay->Play();
}

}  // namespace fs
