#pragma once
// A trigger of the kit that hides the target-distance indicator when the player enters it.
#include "platform/object/Behaviour.h"

namespace fs {

class MonsterTrigger : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace fs
