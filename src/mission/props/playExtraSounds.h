#pragma once
// A zone whose entry is followed by rocket fire: the audio manager's rocket sound 3 s and
// again 5 s after the player walks in (scaled time).
#include "platform/object/Behaviour.h"

namespace fs {

class playExtraSounds : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace fs
