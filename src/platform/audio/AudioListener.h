#pragma once
// The ears: 3D sources are panned and rolled off from this object's position, its right
// vector pointing to the right ear. The first enabled listener on an active object is used;
// with none, the ears sit at the world origin facing +Z.
//
// The statics are the whole mix's master volume and pause. They belong to the audio system of
// the current runtime: without one, `volume()` reads 1, `pause()` false, and setting either
// does nothing.
#include "platform/object/Behaviour.h"

namespace fs {

class AudioListener final : public Behaviour {
 public:
  /// Master volume of everything heard, 0..1.
  static float volume();
  static void SetVolume(float volume);
  /// While set, every source except those with `ignoreListenerPause` is held where it is.
  static bool pause();
  static void SetPause(bool paused);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace fs
