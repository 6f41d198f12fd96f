/*
 * Works out reloads on demand by comparing the caller's clock with a stored finish time, so
 * nothing has to tick.
 */
#include "platform/kits/rocket/FireRules.h"

namespace fs {

int FireRules::Loaded(double now) const {
  if (setup.magazine <= 0) return -1;
  if (spent_ >= setup.magazine && now >= reloadDoneAt_) return setup.magazine;
  return setup.magazine - spent_;
}

bool FireRules::TryFire(double now) {
  if (now - lastShot_ < setup.minInterval) return false;
  if (setup.magazine > 0) {
    const int loaded = Loaded(now);
    if (loaded <= 0) return false;
    // Takes in a finished reload: with a spent magazine of 4, loaded is 4 again and spent_ becomes
    // 1.
    spent_ = setup.magazine - loaded + 1;
    if (spent_ >= setup.magazine) reloadDoneAt_ = now + setup.reloadSeconds;
  }
  lastShot_ = now;
  return true;
}

int FireRules::roundsLeft(double now) const { return Loaded(now); }

bool FireRules::reloading(double now) const { return setup.magazine > 0 && Loaded(now) == 0; }

}  // namespace fs
