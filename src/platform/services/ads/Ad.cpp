/*
 * Holds an ad's state and callbacks behind one mutex, so threads can query, show and destroy it
 * concurrently. `BeginShow` claims a ready ad, and `Destroy` ends it from whatever state it is in.
 */
#include "platform/services/ads/Ad.h"

namespace fs {

Ad::Ad(AdFormat format, std::string unitId, double lengthSeconds)
    : format_(format), unitId_(std::move(unitId)), lengthSeconds_(lengthSeconds) {}

bool Ad::CanShowAd() const {
  std::lock_guard lock(mutex_);
  return state_ == State::Ready;
}

void Ad::SetOnClosed(ClosedHandler handler) {
  std::lock_guard lock(mutex_);
  onClosed_ = std::move(handler);
}

void Ad::SetOnShowFailed(ShowFailedHandler handler) {
  std::lock_guard lock(mutex_);
  onShowFailed_ = std::move(handler);
}

void Ad::Destroy() {
  std::lock_guard lock(mutex_);
  state_ = State::Destroyed;
}

bool Ad::isDestroyed() const {
  std::lock_guard lock(mutex_);
  return state_ == State::Destroyed;
}

bool Ad::BeginShow() {
  std::lock_guard lock(mutex_);
  // Test and change share one lock, so of two simultaneous callers just one gets true.
  if (state_ != State::Ready) return false;
  state_ = State::Shown;
  return true;
}

Ad::ClosedHandler Ad::closedHandler() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, so the caller can run it without holding the mutex.
  return onClosed_;
}

Ad::ShowFailedHandler Ad::showFailedHandler() const {
  std::lock_guard lock(mutex_);
  return onShowFailed_;
}

}  // namespace fs
