#include "player/kit/PlayAudioAtPos.h"

#include "core/Constants.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/Prefs.h"

namespace fs {

void PlayAudioAtPos::PlayClipAt(const AudioClip& clip, glm::vec3 position, float volume) {
  if (Prefs::GetInt(Constants::soundPref, 1) != 1) return;
  // The runtime's point source is 3D with pitch 1 and the 1 to 500 m roll-off.
  AudioSource::PlayClipAtPoint(clip, position, volume);
}

}  // namespace fs
