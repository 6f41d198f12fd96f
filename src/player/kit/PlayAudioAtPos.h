#pragma once
// The kit's positional sound player: plays a clip once from a point in the world on a
// temporary object that goes away when the clip ends.
#include <glm/glm.hpp>

#include "platform/audio/AudioClip.h"

namespace fs {

struct PlayAudioAtPos {
  /// Plays `clip` at `position` (metres): 3D, `volume` 0..1, pitch 1, full volume up to 1 m and
  /// silent beyond 500 m. Nothing plays while the sound preference is off.
  static void PlayClipAt(const AudioClip& clip, glm::vec3 position, float volume = 0.75f);
};

}  // namespace fs
