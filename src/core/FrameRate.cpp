#include "core/FrameRate.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

// The rate the screen on show wants, before the player's cap; process-wide like the runtime's
// own target, and set again by every screen that starts.
int wantedRate = kPlayFrameRate;

}  // namespace

void UsePlayFrameRate() {
  wantedRate = kPlayFrameRate;
  ApplyFrameRateSettings();
}

void UseMenuFrameRate() {
  wantedRate = kMenuFrameRate;
  ApplyFrameRateSettings();
}

int CappedFrameRate(int wanted, int cap) {
  if (cap == 0) return std::min(wanted, 30);
  if (cap == 1) return std::min(wanted, 60);
  return wanted;
}

void ApplyFrameRateSettings() {
  Time::SetTargetFrameRate(CappedFrameRate(wantedRate, static_cast<int>(GameSettings::Get(Setting::FrameCap))));
  Time::SetVSyncCount(GameSettings::On(Setting::VerticalSync) ? 1 : 0);
}

}  // namespace fs
