#pragma once
// One loaded ad of the simulated network, shared by the network and whoever loaded it.
//
// Handlers attached here are called on the network's callback thread, never on the main
// thread; the holder marshals what it needs (see MainThreadQueue). Every member is safe to call
// from any thread.
#include <functional>
#include <mutex>
#include <string>

#include "platform/services/ads/AdTypes.h"

namespace fs {

class Ad {
 public:
  using ClosedHandler = std::function<void()>;
  using ShowFailedHandler = std::function<void(const std::string& error)>;

  /// Made by the network when a load fills; `lengthSeconds` is how long it plays (real time).
  Ad(AdFormat format, std::string unitId, double lengthSeconds);

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  double lengthSeconds() const { return lengthSeconds_; }

  /// True while the ad is loaded, has not been shown and has not been destroyed.
  bool CanShowAd() const;
  /// The full-screen ad was closed (by its close button, or by itself at the end when the
  /// network closes ads at their end). An empty handler detaches.
  void SetOnClosed(ClosedHandler handler);
  /// The ad could not be shown. An empty handler detaches.
  void SetOnShowFailed(ShowFailedHandler handler);
  /// Releases the ad; it can no longer be shown.
  void Destroy();
  bool isDestroyed() const;

 private:
  friend class AdNetwork;
  enum class State { Ready, Shown, Destroyed };
  /// Ready -> Shown; false when the ad is not ready.
  bool BeginShow();
  ClosedHandler closedHandler() const;
  ShowFailedHandler showFailedHandler() const;

  const AdFormat format_;
  const std::string unitId_;
  const double lengthSeconds_;
  mutable std::mutex mutex_;
  State state_ = State::Ready;
  ClosedHandler onClosed_;
  ShowFailedHandler onShowFailed_;
};

}  // namespace fs
