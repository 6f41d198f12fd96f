#pragma once
// The finishing shot of a mission: a round whose first ray lands on the enemy whose death
// would end the mission may be taken over (a slow bullet with its own camera flies it to the
// target instead). The weapon offers every first ray of a round here before dispatching it;
// without a finishing shot in the scene every round is dispatched as usual.
#include <glm/vec3.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

struct RaycastHit;

class FinishingShot : public Behaviour {
 public:
  /// The finishing shot of the current scene, set when it wakes.
  static inline Ref<FinishingShot> instance;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance.get() == this) instance.Reset();
  }

  /// Offered the first ray's `hit` of a round fired from `muzzle` (world, metres); true when
  /// it takes the round over, which the weapon then does not dispatch.
  virtual bool TakeShot(const RaycastHit& hit, glm::vec3 muzzle) = 0;
};

}  // namespace fs
