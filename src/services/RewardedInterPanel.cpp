/*
 * Runs the countdown as a named routine from OnEnable, so Nothanks can stop it; both ways out
 * restore i, which OnEnable does not reset, and hide the panel.
 */
#include "services/RewardedInterPanel.h"

#include <fmt/format.h>

#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"
#include "services/AdsManagerWrapper.h"

namespace fs {
namespace {
constexpr const char* kTimerRoutine = "StartTimer";
}  // namespace

void RewardedInterPanel::OnEnable() { StartRoutine(kTimerRoutine, StartTimer()); }

Routine RewardedInterPanel::StartTimer() {
  // From 5 it writes 5, 4, 3, 2, 1, so the ad is requested after about five seconds.
  while (i > 0) {
    if (msg) msg->text = fmt::format("Ads Starting in {} sec", i);
    co_await RealSeconds(1);
    --i;
  }
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowRewardedInterStitial(Reward);
  i = kCountdownSeconds;
  gameObject().SetActive(false);
}

void RewardedInterPanel::Nothanks() {
  StopRoutine(kTimerRoutine);
  i = kCountdownSeconds;
  if (NothankAd && AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
  gameObject().SetActive(false);
}

}  // namespace fs
