#pragma once
// The three sounds the splash animation plays.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AudioSource;

class SplashMusic : public Behaviour {
 public:
  Ref<AudioSource> firstSound;
  Ref<AudioSource> secondSound;
  Ref<AudioSource> logoSound;

  void PlayFirstSound();
  void PlaySecondSound();
  void PlayLogoSound();
};

}  // namespace fs
