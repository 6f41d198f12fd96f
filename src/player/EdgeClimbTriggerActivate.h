#pragma once
// A trigger that arms another: anything entering it switches `triggerToActivate` on.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class BoxCollider;

class EdgeClimbTriggerActivate : public Behaviour {
 public:
  Ref<BoxCollider> triggerToActivate;  // scene

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace fs
