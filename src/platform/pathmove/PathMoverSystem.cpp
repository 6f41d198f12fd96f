#include "platform/pathmove/PathMoverSystem.h"

#include <algorithm>

#include "platform/pathmove/PathMover.h"

namespace fs {

void PathMoverSystem::Add(PathMover& mover) {
  if (std::find(movers_.begin(), movers_.end(), &mover) == movers_.end()) movers_.emplace_back(mover);
}

void PathMoverSystem::Remove(PathMover& mover) {
  // Emptied, not erased: a listener may disable a mover while the step is walking the list.
  for (auto& m : movers_) {
    if (m == &mover) m.Reset();
  }
}

void PathMoverSystem::PreUpdate(float dt) {
  // Movers enabled by a listener during the step start moving next frame.
  const size_t count = movers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (PathMover* m = movers_[i].get()) m->Advance(dt);
  }
  std::erase_if(movers_, [](const Ref<PathMover>& m) { return !m; });
}

}  // namespace fs
