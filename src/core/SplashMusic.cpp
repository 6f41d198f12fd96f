/*
 * Starts each of the splash sounds on request; an empty reference makes its call do nothing.
 */
#include "core/SplashMusic.h"

#include "platform/audio/AudioSource.h"

namespace fs {

void SplashMusic::PlayFirstSound() {
  if (firstSound) firstSound->Play();
}
void SplashMusic::PlaySecondSound() {
  if (secondSound) secondSound->Play();
}
void SplashMusic::PlayLogoSound() {
  if (logoSound) logoSound->Play();
}

}  // namespace fs
