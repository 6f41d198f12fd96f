#pragma once
// Steps the enabled path movers once a frame, in frame step 3 before Update, by the scaled
// frame time. Movers join it when enabled and leave it when disabled.
#include <vector>

#include "platform/object/Ref.h"
#include "platform/runtime/System.h"

namespace fs {

class PathMover;

class PathMoverSystem final : public System {
 public:
  void Add(PathMover& mover);
  void Remove(PathMover& mover);
  void PreUpdate(float dt) override;

 private:
  std::vector<Ref<PathMover>> movers_;  // enabling order; empty where removed mid-step
};

}  // namespace fs
