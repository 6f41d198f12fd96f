/*
 * Runs a simulated ad service from the frame loop: calls record work under one mutex, and Animate
 * later turns that work into handler calls. PollInput and Animate copy the real time into now_,
 * which start-up, load answers and the countdown are all measured against. Animate collects due
 * handlers while holding the lock, releases it, has the callback thread run them and waits, then
 * updates the overlay. Initialize must have completed before a load can fill, and the Ad that a
 * filled load delivers is what Show puts on screen.
 */
#include "platform/services/ads/AdNetwork.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace fs {
namespace {
// Slack for the due-time comparisons, so a clock sum that lands a rounding error short of the due
// time still counts as having reached it instead of waiting another frame.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// The generator is seeded from the settings_ member, which is declared before it and so already
// built; the parameter has been moved from by then. The overlay's button calls Close, which just
// sets a flag.
AdNetwork::AdNetwork(AdNetworkSettings settings)
    : settings_(std::move(settings)), fillDraws_(settings_.seed), view_([this] { Close(); }) {}

AdNetwork::~AdNetwork() = default;

// The first call fixes the due time; further calls add their handler without restarting the wait.
void AdNetwork::Initialize(std::function<void()> onComplete) {
  std::lock_guard lock(mutex_);
  if (onComplete) initHandlers_.push_back(std::move(onComplete));
  if (!initStarted_) {
    initStarted_ = true;
    initDueAt_ = now_ + settings_.initLatencySeconds;
    Log::Trace("ad network: starting");
  }
}

bool AdNetwork::isInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void AdNetwork::SetRequestConfiguration(RequestConfiguration configuration) {
  std::lock_guard lock(mutex_);
  requestConfiguration_ = std::move(configuration);
}

RequestConfiguration AdNetwork::requestConfiguration() const {
  std::lock_guard lock(mutex_);
  return requestConfiguration_;
}

// Called with mutex_ held, since it advances shared state. A pattern of fail, fail, fill answers
// steps 0, 1 and 2 in that order, and step 3 wraps to index 0 and fails again. Without a pattern
// the draw lies in [0, 1), so a rate of 1 fills every time and a rate of 0 never does. Identifiers
// with a pattern take no draw, so they do not shift the random sequence of the others.
bool AdNetwork::Fills(const std::string& unitId) {
  const AdUnitSettings& unit = settings_.For(unitId);
  if (!unit.pattern.empty()) {
    size_t& step = patternStep_[unitId];
    return unit.pattern[step++ % unit.pattern.size()];
  }
  return std::uniform_real_distribution<double>(0, 1)(fillDraws_) < unit.fillRate;
}

void AdNetwork::Load(AdFormat format, std::string unitId, AdRequest request, LoadHandler handler) {
  std::lock_guard lock(mutex_);
  // unitId is moved into the record here, so the lines below have to read load.unitId.
  PendingLoad load{format, std::move(unitId), std::move(handler), "", 0};
  load.dueAt = now_ + settings_.For(load.unitId).latencySeconds;
  // The answer is decided now and delivered once dueAt is reached. Fills comes last in the chain
  // so that a load refused for another reason uses up no pattern step and no draw.
  if (!initialized_) load.error = "the ad service is not initialised";
  else if (load.unitId.empty()) load.error = "no ad-unit identifier";
  else if (format == AdFormat::AppOpen && request.orientation == ScreenOrientation::Unknown)
    load.error = "an app-open request needs an orientation";
  else if (!Fills(load.unitId)) load.error = "no fill";
  loads_.push_back(std::move(load));
}

void AdNetwork::Show(const std::shared_ptr<Ad>& ad, std::function<void()> onEarnedReward) {
  if (!ad) return;
  std::lock_guard lock(mutex_);
  // Tested before BeginShow, so an ad refused because another one is up stays Ready and can be
  // shown later. Refusals are queued because their handlers run from Animate on the callback
  // thread.
  if (onScreen_) {
    showFailures_.push_back({ad, "another ad is on screen"});
  } else if (!ad->BeginShow()) {
    showFailures_.push_back({ad, ad->isDestroyed() ? "the ad was destroyed" : "the ad was shown already"});
  } else {
    Log::Tracef("ad network: showing {} {}", AdFormatName(ad->format()), ad->unitId());
    onScreen_ = OnScreen{ad, std::move(onEarnedReward), now_ + ad->lengthSeconds()};
  }
}

std::optional<AdOverlay> AdNetwork::overlay() const {
  std::lock_guard lock(mutex_);
  if (!onScreen_) return std::nullopt;
  const OnScreen& s = *onScreen_;
  // The time left is clamped because an ad may stay up past its end until it is closed.
  return AdOverlay{s.ad->format(), s.ad->unitId(), std::max(0.0, s.endsAt - now_), s.watched};
}

void AdNetwork::Close() {
  std::lock_guard lock(mutex_);
  if (onScreen_) onScreen_->closeRequested = true;
}

void AdNetwork::SetCloseAtEnd(bool closeAtEnd) {
  std::lock_guard lock(mutex_);
  settings_.closeAtEnd = closeAtEnd;
}

void AdNetwork::PollInput() {
  std::lock_guard lock(mutex_);
  // Taken before the frame's updates, so a Load or Show made in them counts from this frame's
  // time.
  now_ = Time::UnscaledTime();
}

void AdNetwork::Animate(float /*dt*/) {
  std::vector<std::function<void()>> reports;
  {
    std::lock_guard lock(mutex_);
    now_ = Time::UnscaledTime();

    // 1. Start-up: completes after its latency; later Initialize calls are answered at once.
    if (initStarted_ && !initialized_ && now_ + kTimeEpsilon >= initDueAt_) {
      initialized_ = true;
      Log::Trace("ad network: ready");
    }
    if (initialized_) {
      // Drained on each step once started, which is how an Initialize call made after start-up
      // gets its answer.
      for (auto& handler : initHandlers_) reports.push_back(std::move(handler));
      initHandlers_.clear();
    }

    // 2. Load answers whose latency is over, in the order they were asked for.
    auto answered = std::stable_partition(loads_.begin(), loads_.end(), [this](const PendingLoad& l) {
      // Latencies differ between identifiers, so due loads can sit anywhere in the list; the
      // partition brings them to the front.
      return now_ + kTimeEpsilon >= l.dueAt;
    });
    for (auto it = loads_.begin(); it != answered; ++it) {
      std::shared_ptr<Ad> ad;
      if (it->error.empty()) ad = std::make_shared<Ad>(it->format, it->unitId, settings_.For(it->unitId).lengthSeconds);
      if (it->handler) reports.push_back([h = std::move(it->handler), ad, e = it->error] { h(ad, e); });
    }
    loads_.erase(loads_.begin(), answered);

    // 3. Shows that were refused.
    for (ShowFailure& failure : showFailures_) {
      Log::Tracef("ad network: cannot show {}: {}", failure.ad->unitId(), failure.error);
      if (auto handler = failure.ad->showFailedHandler()) reports.push_back([handler, e = failure.error] { handler(e); });
    }
    showFailures_.clear();

    // 4. The ad on screen: the countdown, the reward at its end, then leaving the screen.
    if (onScreen_) {
      OnScreen& s = *onScreen_;
      // The end is checked before the close request, so an ad closed in the very step it ends
      // still earns its reward. Shown at 10 s with a length of 5 s, it ends at 15 s; a close
      // handled at 14.9 s earns nothing. The reward is queued ahead of the closed handler and so
      // runs first.
      if (!s.watched && now_ + kTimeEpsilon >= s.endsAt) {
        s.watched = true;
        Log::Tracef("ad network: {} watched to the end", s.ad->unitId());
        if (s.onEarnedReward) reports.push_back(std::move(s.onEarnedReward));
      }
      if (s.closeRequested || (s.watched && settings_.closeAtEnd)) {
        Log::Tracef("ad network: {} closed{}", s.ad->unitId(), s.watched ? "" : " before its end");
        if (auto handler = s.ad->closedHandler()) reports.push_back(std::move(handler));
        onScreen_.reset();
      }
    }
  }
  // Outside the lock: handlers may call back into the network.
  callbacks_.RunAndWait(std::move(reports));
  // overlay() locks mutex_ itself, so the block above must have released it. The handlers have
  // returned by now, so the snapshot includes what they changed.
  view_.Sync(overlay());
}

}  // namespace fs
