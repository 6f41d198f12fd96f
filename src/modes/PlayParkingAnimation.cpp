/*
 * Starts the parking clip on waking, unless an animation player was already assigned in the scene.
 */
#include "modes/PlayParkingAnimation.h"

#include "platform/animation/Animation.h"
#include "platform/object/SceneObject.h"

namespace fs {

void PlayParkingAnimation::Awake() {
  if (m_Animation) return;
  m_Animation = GetComponent<Animation>();
  if (Animation* animation = m_Animation.get()) animation->Play(kClip);
}

}  // namespace fs
