/*
 * Turns a trigger pull or held fire control into rockets: the rules are asked first, then a launch
 * point is taken, and the new rocket is passed to onLaunch.
 */
#include "platform/kits/rocket/WeaponLauncher.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

namespace fs {

bool WeaponLauncher::Shoot() {
  // TryFire uses up a round, so the enabled check must come before it.
  if (!isActiveAndEnabled() || !rules.TryFire(Time::time())) return false;
  Transform& from = TakeLaunchPoint();
  Launch(from.position(), from.forward());
  return true;
}

Rocket& WeaponLauncher::Launch(glm::vec3 origin, glm::vec3 direction) {
  Rocket& r = LaunchRocket(rocket, origin, direction, owner, onExplosion);
  onLaunch.Invoke(r);
  return r;
}

Transform& WeaponLauncher::TakeLaunchPoint() {
  // A muzzle destroyed with its part of the vehicle is skipped; the others keep their turn.
  for (size_t tried = 0; tried < launchPoints.size(); ++tried) {
    Transform* point = launchPoints[next_].get();
    // Moves on even when the muzzle is gone, so the next shot starts after it.
    next_ = (next_ + 1) % launchPoints.size();
    if (point) return *point;
  }
  return transform();
}

int WeaponLauncher::roundsLeft() const { return rules.roundsLeft(Time::time()); }

bool WeaponLauncher::reloading() const { return rules.reloading(Time::time()); }

void WeaponLauncher::Update() {
  if (firing_) Shoot();
}

}  // namespace fs
