#pragma once
// Advances the enabled animation components (`Animation`, `Animator`) once a frame in frame
// step 5, before LateUpdate: by the scaled frame time, or by the real frame time for those whose
// update mode is Unscaled. Clip events fire here. Components join when enabled and leave when
// disabled.
#include <vector>

#include "platform/object/Ref.h"
#include "platform/runtime/System.h"

namespace fs {

class ClipPlayer;

class AnimationSystem final : public System {
 public:
  void Add(ClipPlayer& player);
  void Remove(ClipPlayer& player);
  void Animate(float dt) override;

 private:
  std::vector<Ref<ClipPlayer>> players_;  // enabling order; empty where removed mid-step
};

}  // namespace fs
