/*
 * Collects calls from any thread and runs them in PreUpdate; the queue must be built on the main
 * thread, whose id it records.
 */
#include "platform/services/ads/MainThreadQueue.h"

namespace fs {

MainThreadQueue::MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}

void MainThreadQueue::Post(std::function<void()> call) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(call));
}

void MainThreadQueue::PreUpdate(float /*dt*/) {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so the calls run unlocked: one that posts again does not deadlock, and its work
    // waits for the next frame.
    due.swap(posted_);
  }
  for (auto& call : due) call();
}

}  // namespace fs
