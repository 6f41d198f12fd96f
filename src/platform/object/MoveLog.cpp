/*
 * Each followed transform stores its own index in the list of moved ones, so leaving needs no
 * search.
 */
#include "platform/object/MoveLog.h"

namespace fs {

void MoveLog::Follow(Transform& t, int key) {
  if (t.moveLog_) t.moveLog_->Unfollow(t);
  t.moveLog_ = this;
  t.moveKey_ = key;
}

void MoveLog::Unfollow(Transform& t) {
  if (t.moveLog_ != this) return;
  if (t.moveSlot_ >= 0) {
    // Fills the gap with the last entry: removing slot 1 of 4 moves entry 3 there.
    Transform* last = moved_.back();
    moved_[t.moveSlot_] = last;
    last->moveSlot_ = t.moveSlot_;
    moved_.pop_back();
  }
  t.moveLog_ = nullptr;
  t.moveKey_ = -1;
  t.moveSlot_ = -1;
}

void MoveLog::Note(Transform& t) {
  t.moveSlot_ = static_cast<int>(moved_.size());
  moved_.push_back(&t);
}

void MoveLog::Take() {
  taken_.swap(moved_);
  moved_.clear();
  for (Transform* t : taken_) t->moveSlot_ = -1;
}

}  // namespace fs
