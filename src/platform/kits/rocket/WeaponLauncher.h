#pragma once
// A rocket launcher: one or more launch points that fire rockets (Rocket.h) under the
// launcher's own rules (FireRules.h: magazine, reload, shortest time between shots).
//
// Two ways to use it:
// - a hand-held launcher (the player's): leave `launchPoints` empty and rockets leave from the
//   launcher's own object along its forward (+Z) axis; call `Shoot()` once per trigger pull;
// - mounted launchers (a car's guns): put each muzzle's transform in `launchPoints`; every shot
//   takes the next point in turn (left, right, left ...), each along its own forward axis.
//   Hold the fire control with `SetFiring(true)` and the launcher shoots by itself as often as
//   its rules allow, until `SetFiring(false)`. Calling `Shoot()` every frame while the control
//   is held does the same: a refused shot costs nothing.
//
// What a rocket's blast reaches goes to `onExplosion`, set by the game, which turns it into
// damage; the launcher itself never harms anything. Set `owner` to the shooter's body (the
// vehicle's chassis, the player's capsule) so the rockets fly out through it.
//
// Units: metres, seconds of scaled time (nothing fires or reloads while the game is paused).
#include <vector>

#include "platform/event/Event.h"
#include "platform/kits/rocket/FireRules.h"
#include "platform/kits/rocket/Rocket.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Transform;

class WeaponLauncher : public Behaviour {
 public:
  FireRules rules;
  RocketSetup rocket;
  /// The muzzles fired in turn; empty fires from this object.
  std::vector<Ref<Transform>> launchPoints;
  RocketOwner owner;
  ExplosionHandler onExplosion;
  /// Invoked with each rocket as it leaves (a muzzle flash, recoil, a counter, or a handler
  /// of its own in place of `onExplosion`).
  Event<Rocket&> onLaunch;

  /// One rocket from the next launch point, if the rules allow one now; true when it fired.
  bool Shoot();
  /// A rocket from `origin` along `direction` (world), whatever the rules say: scripted
  /// launches. It does not use up the magazine.
  Rocket& Launch(glm::vec3 origin, glm::vec3 direction);

  /// Holds or releases the fire control: while held, `Update` shoots whenever the rules allow.
  void SetFiring(bool firing) { firing_ = firing; }
  bool firing() const { return firing_; }
  /// The launch point the next shot leaves from (index into `launchPoints`, 0 when empty).
  size_t nextPoint() const { return next_; }
  /// Rockets left in the magazine (-1 without one) and whether it is reloading, now.
  int roundsLeft() const;
  bool reloading() const;

  void Update() override;

 private:
  /// The next launch point that still exists, or this launcher's own transform.
  Transform& TakeLaunchPoint();

  bool firing_ = false;
  size_t next_ = 0;
};

}  // namespace fs
