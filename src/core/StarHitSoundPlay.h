#pragma once
// Plays one sound when an animation asks for it.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AudioSource;

class StarHitSoundPlay : public Behaviour {
 public:
  Ref<AudioSource> hitSoundPlay;
  void PlaySound();
};

}  // namespace fs
