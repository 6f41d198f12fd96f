/*
 * Blinks a lamp and plays a tick in an endless routine, begun afresh each time the object is
 * enabled.
 */
#include "mission/props/BeepingLight.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace fs {

void BeepingLight::OnEnable() {
  if (!lamp) lamp = GetComponent<MeshRenderer>();
  StopRoutine("Beep");
  StartRoutine("Beep", Beep());
}

Routine BeepingLight::Beep() {
  while (true) {
    if (lamp) lamp->enabled = true;
    AudioSource::PlayClipAtPoint(SoundBank::Get("count_tick"), transform().position());
    co_await Seconds(flash);
    if (lamp) lamp->enabled = false;
    // With the defaults, 0.25 s lit and 0.75 s dark make one 1 s beat.
    co_await Seconds(interval - flash);
  }
}

}  // namespace fs
