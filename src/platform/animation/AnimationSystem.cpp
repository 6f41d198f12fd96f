#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/ClipPlayer.h"
#include "platform/runtime/Runtime.h"

namespace fs {

void AnimationSystem::Add(ClipPlayer& player) {
  if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.emplace_back(player);
}

void AnimationSystem::Remove(ClipPlayer& player) {
  // Emptied, not erased: an event handler may disable a component while the step walks the list.
  for (auto& p : players_) {
    if (p == &player) p.Reset();
  }
}

void AnimationSystem::Animate(float dt) {
  const float realDt = Runtime::Get().time().unscaledDeltaTime;
  // Components enabled by an event handler during the step start next frame.
  const size_t count = players_.size();
  for (size_t i = 0; i < count; ++i) {
    ClipPlayer* p = players_[i].get();
    if (p) p->Advance(p->updateMode == AnimationUpdateMode::Unscaled ? realDt : dt);
  }
  std::erase_if(players_, [](const Ref<ClipPlayer>& p) { return !p; });
}

}  // namespace fs
