/*
 * Plays the object's own clip at its first collision.
 */
#include "player/kit/LandingSound.h"

#include "core/Constants.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"

namespace fs {

void LandingSound::OnCollisionEnter(const Collision& /*collision*/) {
  if (landed_) return;
  // Set before the sound check, so a muted first strike still uses up the thud.
  landed_ = true;
  AudioSource* source = GetComponent<AudioSource>();
  if (source && source->clip && Prefs::GetInt(Constants::soundPref, 1) == 1) source->PlayOneShot(source->clip);
}

}  // namespace fs
