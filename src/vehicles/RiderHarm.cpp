#include "vehicles/RiderHarm.h"

#include <algorithm>

#include "platform/kits/vehicle/WheeledVehicle.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "vehicles/VehicleControls.h"

namespace fs {

void RiderHarm::Start() {
  if (!vehicle) vehicle = GetComponent<WheeledVehicle>();
  if (!controls) controls = GetComponent<VehicleControls>();
}

void RiderHarm::OnEnable() { boardedAt_ = Time::time(); }

float RiderHarm::DamageFor(float change) const { return std::max(0.0f, change - harmlessChange) * damagePerSpeed; }

void RiderHarm::OnCollisionEnter(const Collision& collision) {
  if (halted_ || !vehicle || !vehicle->body()) return;
  const double now = Time::time();
  if (now - boardedAt_ < settleTime || now - lastCrash_ < crashGap) return;
  const Rigidbody& own = *vehicle->body();
  if (own.mass() <= 0) return;
  // 1. Only what stands its ground hurts: the soldier run over and the crate knocked aside do not.
  if (const Rigidbody* other = collision.rigidbody.get();
      other && !other->isKinematic() && other->mass() < hardMassShare * own.mass()) {
    return;
  }
  // 2. The harm follows the change of speed the impact forced on the vehicle.
  const float change = glm::length(collision.impulse) / own.mass();
  const float damage = DamageFor(change);
  if (damage <= 0) return;
  lastCrash_ = now;
  Log::Tracef("a crash changed the vehicle's speed by {:.1f} m/s: {:.0f} hit points", change, damage);
  const glm::vec3 at = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
  harmed.Invoke({.amount = damage, .point = at, .attacker = transform(), .source = HitSource::VehicleContact});
}

void RiderHarm::Update() {
  if (!halted_ && riderDead && riderDead()) Halt();
}

void RiderHarm::Halt() {
  halted_ = true;
  // Controls off first (letting go clears the pedals), then the handbrake: the foot brake
  // would back a car up once it stands.
  if (controls) controls->SetEnabled(false);
  if (vehicle) vehicle->input = VehicleInput{.handbrake = 1};
}

}  // namespace fs
