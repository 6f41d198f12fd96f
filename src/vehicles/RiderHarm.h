#pragma once
// What riding costs the rider, on the vehicle's object. A hard impact (a wall, a house, the
// ground after a fall, another vehicle) costs him hit points by how sharply it changed the
// vehicle's speed: below `harmlessChange` nothing, above it `damagePerSpeed` for each metre per
// second more. What the vehicle knocks aside (a soldier run over, a crate) is no impact: only
// fixed and kinematic things and bodies of at least `hardMassShare` of the vehicle's mass are.
// Once the rider is dead the vehicle stops: its controls let go and the handbrake holds it.
//
// The scene builder connects `harmed` to the rider's damage entry (his on-foot body's, whose
// health and armour he keeps while riding) and `riderDead` to that body's death.
//
// Units: metres per second, seconds (game time), hit points.
#include <functional>

#include "core/Hit.h"
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class VehicleControls;
class WheeledVehicle;

class RiderHarm final : public Behaviour {
 public:
  /// The vehicle and its rider's controls; the ones on this object when unset.
  Ref<WheeledVehicle> vehicle;
  Ref<VehicleControls> controls;
  /// Speed changes up to this cost nothing (a kerb, a bump, a rough landing).
  float harmlessChange = 6;
  /// Hit points for each metre per second of change above `harmlessChange`.
  float damagePerSpeed = 5;
  /// A moving body is hard when its mass is at least this share of the vehicle's.
  float hardMassShare = 0.5f;
  /// The contacts of one crash (several collider pairs, the bounces after it) count once.
  float crashGap = 0.5f;
  /// After boarding nothing counts for this long: a vehicle may be set down from above.
  float settleTime = 2;

  /// A crash hurt the rider (`amount` hit points, `point` where it struck).
  Event<const Hit&> harmed;
  /// True once the rider is dead.
  std::function<bool()> riderDead;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  /// The vehicle has been stopped for its dead rider.
  bool halted() const { return halted_; }
  /// Hit points an impact that changed the vehicle's speed by `change` costs.
  float DamageFor(float change) const;

 private:
  void Halt();

  bool halted_ = false;
  double boardedAt_ = 0;
  double lastCrash_ = -1e9;
};

}  // namespace fs
