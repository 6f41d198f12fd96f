#pragma once
// Keeps its object over `target` on the ground plane, at its own height, after everything
// else has moved this frame.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Transform;

class FollowPlayer : public Behaviour {
 public:
  Ref<Transform> target;
  void LateUpdate() override;
};

}  // namespace fs
