#pragma once
// The armed bomb's warning: a lamp that blinks and ticks once per interval while its object is
// shown. Hiding the object (the bomb defused or gone) silences it.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class MeshRenderer;

class BeepingLight : public Behaviour {
 public:
  /// Seconds between two beeps, and how long the lamp stays lit after each.
  float interval = 1;
  float flash = 0.25f;
  /// The lamp that lights with each beep (a renderer on this object when not set).
  Ref<MeshRenderer> lamp;

  void OnEnable() override;

 private:
  Routine Beep();
};

}  // namespace fs
