#pragma once
// The simulated advertising network: a local stand-in for an outside ad service.
//
// It starts up, answers loads per ad-unit identifier with the fill rate or fill pattern and the
// latency its settings give that identifier, and shows one full-screen ad at a time with a
// countdown and a close button (AdOverlayView): an ad closed before it has played its length
// earns nothing.
// All timing is in real (unscaled) time, because the game is often paused (time scale 0) while
// an ad is up; headless, that is the fixed clock's real time, so runs are deterministic.
//
// Every handler is called on the network's own thread, never on the main thread, as an outside
// service would call it; callers marshal to the main thread (MainThreadQueue). The network
// reads the clock at frame step 1 and advances in frame step 5 (`Animate`), after the frame's
// updates, so what it reports is seen by the game from the next frame on. All members are safe
// to call from any thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/System.h"
#include "platform/services/ads/Ad.h"
#include "platform/services/ads/AdNetworkSettings.h"
#include "platform/services/ads/AdOverlayView.h"
#include "platform/services/ads/AdTypes.h"
#include "platform/services/ads/CallbackThread.h"

namespace fs {

class AdNetwork : public System {
 public:
  /// `ad` is set when the load filled, else `error` says why not.
  using LoadHandler = std::function<void(std::shared_ptr<Ad> ad, std::string error)>;

  explicit AdNetwork(AdNetworkSettings settings);
  ~AdNetwork() override;

  /// Starts the service; `onComplete` runs `initLatencySeconds` later (at once when it has
  /// started already). Loads asked for before that fail.
  void Initialize(std::function<void()> onComplete);
  bool isInitialized() const;
  void SetRequestConfiguration(RequestConfiguration configuration);
  RequestConfiguration requestConfiguration() const;

  /// Asks for an ad of `format` from `unitId`; `handler` answers after the identifier's
  /// latency. App-open requests must name an orientation.
  void Load(AdFormat format, std::string unitId, AdRequest request, LoadHandler handler);

  /// Puts `ad` on screen. `onEarnedReward` runs once the ad has played its full length; the
  /// ad's closed handler runs when it leaves the screen. An ad that cannot be shown (shown
  /// already, destroyed, or another ad is up) reports through its show-failed handler.
  void Show(const std::shared_ptr<Ad>& ad, std::function<void()> onEarnedReward = {});

  /// The ad on screen, if any.
  std::optional<AdOverlay> overlay() const;
  /// The overlay's close button: the ad leaves the screen at the next step, with its reward
  /// only if it had played its length.
  void Close();
  /// Whether an ad that has played its length leaves the screen by itself (headless runs) or
  /// waits for its close button.
  void SetCloseAtEnd(bool closeAtEnd);

  /// The thread handlers are called on (tests check that it is not the main thread).
  std::thread::id callbackThreadId() const { return callbacks_.id(); }

  /// Reads the frame's real time, which the latencies and the countdown are measured on.
  void PollInput() override;
  /// Advances start-up, answers due loads and runs the overlay's countdown.
  void Animate(float dt) override;

 private:
  struct PendingLoad {
    AdFormat format;
    std::string unitId;
    LoadHandler handler;
    std::string error;  // empty: it fills
    double dueAt = 0;  // real time of the answer
  };
  struct ShowFailure {
    std::shared_ptr<Ad> ad;
    std::string error;
  };
  struct OnScreen {
    std::shared_ptr<Ad> ad;
    std::function<void()> onEarnedReward;
    double endsAt = 0;  // real time it has played its length
    bool watched = false;
    bool closeRequested = false;
  };

  /// Decides a load's answer: the identifier's pattern, else a draw against its fill rate.
  bool Fills(const std::string& unitId);

  mutable std::mutex mutex_;
  AdNetworkSettings settings_;
  std::mt19937 fillDraws_;
  std::map<std::string, size_t, std::less<>> patternStep_;
  RequestConfiguration requestConfiguration_;
  double now_ = 0;  // real seconds, as of this frame
  bool initStarted_ = false;
  bool initialized_ = false;
  double initDueAt_ = 0;
  std::vector<std::function<void()>> initHandlers_;
  std::vector<PendingLoad> loads_;
  std::vector<ShowFailure> showFailures_;
  std::optional<OnScreen> onScreen_;
  AdOverlayView view_;  // main thread only
  CallbackThread callbacks_;  // last: it stops before the state its handlers may read
};

}  // namespace fs
