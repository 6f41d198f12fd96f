#include "player/kit/PadRumble.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "platform/input/Input.h"

namespace fs::pad_rumble {
namespace {

// `force` 0..1: from the lightest rumble, short, to a full one that lasts the longest.
void Ask(float force) {
  if (!GameSettings::On(Setting::PadVibration)) return;
  force = std::clamp(force, 0.0f, 1.0f);
  Input::Rumble(kLeastStrength + (1 - kLeastStrength) * force, kShortest + (kLongest - kShortest) * force);
}

}  // namespace

void Hit(float amount) {
  if (amount > 0) Ask(amount / kFullHit);
}

void Blast(float closeness) {
  if (closeness > 0) Ask(closeness);
}

}  // namespace fs::pad_rumble
