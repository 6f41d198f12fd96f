#pragma once
// The transforms a reader follows whose world pose may have changed since it last looked.
//
// A followed transform puts itself on the log when its pose may change (its own setters, a
// parent's move, a new parent) and stays on it, once, until the reader drains the log. A reader
// that keeps poses in step (the physics world, for the transforms of its colliders and bodies)
// so pays for what moved since its last look, not for everything it follows.
//
// Draining reads nothing: the reader reads each transform's matrix itself, which it must do
// before the transform can report again (a transform whose cached matrix is still out of date
// is not told of its parents' further moves; it is on the log already, or read since).
#include <vector>

#include "platform/object/Transform.h"

namespace fs {

class MoveLog {
 public:
  MoveLog() = default;
  MoveLog(const MoveLog&) = delete;
  MoveLog& operator=(const MoveLog&) = delete;

  /// `t` reports to this log from now on, under `key` (the reader's own index for it). A
  /// transform reports to one log at a time: following it again moves it here.
  void Follow(Transform& t, int key);
  /// `t` stops reporting and leaves the log. A transform must stop before it is destroyed.
  void Unfollow(Transform& t);

  /// The key `t` reports under here, or -1 when it does not report here.
  int KeyOf(const Transform& t) const { return t.moveLog_ == this ? t.moveKey_ : -1; }
  bool empty() const { return moved_.empty(); }
  size_t size() const { return moved_.size(); }

  /// Empties the log, then calls `f(key, transform)` for each transform that was on it and is
  /// still followed here, in no order to rely on. `f` may follow and unfollow; transforms that
  /// move meanwhile report again.
  template <class F>
  void Drain(F&& f);

 private:
  friend class Transform;
  /// Called by a followed transform whose pose may have changed.
  void Note(Transform& t);
  /// Takes the log's transforms off it, into `taken_`.
  void Take();

  std::vector<Transform*> moved_;
  std::vector<Transform*> taken_;  // the last drain's, kept for its capacity
};

template <class F>
void MoveLog::Drain(F&& f) {
  Take();
  for (Transform* t : taken_) {
    if (t->moveLog_ == this) f(t->moveKey_, *t);
  }
}

}  // namespace fs
