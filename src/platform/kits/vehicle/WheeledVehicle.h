#pragma once
// The base of the kit's vehicles: a rigid body carried on raycast wheels (Bullet's raycast
// vehicle), with the parts every vehicle shares: suspension and tyre grip, a hold that keeps a
// braked vehicle still where the raycast model alone would creep or shake, and a reset to
// upright when it lies flipped or stuck.
//
// It sits on an object with a Rigidbody (the chassis) and colliders for the body; the wheels
// are rays, not colliders. Each fixed step, before the physics step, the subclass sets each
// wheel's drive, brake and steering (`Drive`), the wheels cast their rays and push the chassis,
// and the subclass may add forces of its own (`Steady`).
//
// Axes are the chassis object's: +X right, +Y up, +Z forward. Units: metres, seconds, metres
// per second, newtons, kilograms; angles in degrees where a field says so.
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Rigidbody;

/// One wheel, as the chassis carries it.
struct WheelSetup {
  /// Where the suspension is mounted, metres in the chassis object's space (the wheel hangs
  /// below it by the suspension's length).
  glm::vec3 mount{0};
  /// Metres.
  float radius = 0.35f;
  bool steered = false;
  bool driven = false;
  /// Locked by the handbrake.
  bool handbraked = false;
};

/// The springs and tyres shared by every wheel.
struct SuspensionSetup {
  /// Metres from the mount to the wheel's centre with the spring relaxed.
  float restLength = 0.3f;
  /// Metres the spring may compress or stretch from its rest length.
  float travel = 0.2f;
  /// Spring rate per kilogram of chassis, newtons per metre per kilogram (1/s^2). With n
  /// wheels the vehicle settles by g / (n * stiffness) metres.
  float stiffness = 24;
  /// Damping while compressing and while extending, per kilogram of chassis (1/s).
  float compressionDamping = 2.8f;
  float reboundDamping = 3.6f;
  /// Tyre grip: the friction force a wheel can give, as a multiple of the load on it.
  float grip = 1.5f;
  /// How much of the tyres' side force rolls the body (0: none, 1: all of it); arcade cars
  /// keep it low so that hard turns do not tip them.
  float rollInfluence = 0.1f;
};

/// Plain driver inputs, mapped by the game from any input kind; values out of range are
/// clamped when used.
struct VehicleInput {
  /// 0..1.
  float throttle = 0;
  /// 0..1; a car at a stand reverses with it.
  float brake = 0;
  /// -1 (full left) .. 1 (full right).
  float steer = 0;
  /// 0..1.
  float handbrake = 0;
};

class WheeledVehicle : public Behaviour {
 public:
  WheeledVehicle();
  ~WheeledVehicle() override;

  std::vector<WheelSetup> wheels;
  SuspensionSetup suspension;
  VehicleInput input;
  /// Layers the wheels stand on (bit n for layer n). Triggers are never stood on.
  uint32_t groundMask = 0xFFFFFFFFu & ~(1u << 2);
  /// Set the vehicle upright by itself once it has lain flipped or stuck this many seconds
  /// (scaled time); 0 or less turns the automatic reset off.
  float autoResetDelay = 3;
  /// Tilt from upright beyond which the vehicle counts as flipped, degrees.
  float flippedTilt = 70;
  /// Invoked after each reset to upright.
  Event<> onReset;

  /// Signed speed along the chassis' forward axis, metres per second (negative backing up).
  float forwardSpeed() const;
  /// Speed over the ground, metres per second.
  float speed() const;
  int wheelCount() const { return static_cast<int>(wheels.size()); }
  /// Metres from the rearmost to the foremost wheel (at least 0.5).
  float wheelbase() const;
  int groundedWheels() const;
  bool WheelGrounded(int wheel) const;
  /// The wheel's centre and its turn (steering and spin), world space, for its model.
  glm::vec3 WheelPosition(int wheel) const;
  glm::quat WheelRotation(int wheel) const;
  /// How much of its grip the tyre is using: 1 holds, below 1 it slides (skid sound).
  float WheelGripLeft(int wheel) const;
  /// Degrees between the chassis' up and world up.
  float tilt() const;
  /// Whether it lies flipped or stuck: tilted beyond `flippedTilt` and slower than 2 m/s, or
  /// slower than 0.5 m/s with no wheel on the ground.
  bool IsFlippedOrStuck() const;
  /// Sets the vehicle on its wheels: lifted clear of the ground below it, heading kept, at
  /// rest.
  void ResetUpright();

  /// The chassis' rigid body (on the same object), or nullptr.
  Rigidbody* body() const;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

 protected:
  /// Per-wheel commands of one step, set by `Drive`.
  struct WheelCommand {
    float driveForce = 0;  ///< newtons along the wheel's heading (negative backs up)
    float brakeForce = 0;  ///< newtons against the wheel's rolling
    float steerAngle = 0;  ///< radians, positive to the right
    float gripScale = 1;   ///< multiplies the tyre's grip this step
  };
  /// Fills `commands` (one per wheel) from `input` for a step of `dt` seconds.
  virtual void Drive(float dt, std::vector<WheelCommand>& commands) = 0;
  /// Adds the subclass' own forces after the wheels pushed (a step of `dt` seconds).
  virtual void Steady(float /*dt*/) {}
  /// How hard the vehicle is held still when nearly at rest, as a multiple of its weight:
  /// the foot and hand brakes hold it with the tyres' grip, a free-rolling one only with its
  /// rolling resistance.
  virtual float HoldStrength() const;
  /// Lifted off the ground after the reset: metres above the highest point below the chassis.
  virtual float ResetClearance() const { return 0.5f; }

  /// The chassis' pose and velocity as the step sees it (valid inside Drive and Steady).
  glm::vec3 chassisUp() const;
  glm::vec3 chassisForward() const;
  /// Adds a change of spin about a world axis, radians per second (the body's inertia
  /// ignored), and of velocity, metres per second.
  void AddSpin(glm::vec3 radiansPerSecond);
  void AddVelocity(glm::vec3 metresPerSecond);
  glm::vec3 spin() const;

 private:
  struct Chassis;
  bool Ready();
  void HoldStill(float dt);
  void WatchForReset(float dt);

  Ref<Rigidbody> body_;
  std::unique_ptr<Chassis> chassis_;
  std::vector<WheelCommand> commands_;
  float stuckSeconds_ = 0;
};

}  // namespace fs
