#include "platform/kits/vehicle/WheeledVehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/physics/BulletBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

using namespace bullet;

/// Below this speed over the ground a braked vehicle is held still, metres per second.
constexpr float kHoldSpeed = 0.3f;
/// A free-rolling vehicle's rolling resistance, as a multiple of its weight.
constexpr float kRollingResistance = 0.02f;
/// Slower than this a vehicle with no wheel down counts as stuck, metres per second.
constexpr float kStuckSpeed = 0.5f;

/// Bullet's own raycaster stands only on rigid bodies (the facility's static colliders are
/// plain collision objects) and its general convex ray test misses large boxes; the facility's
/// exact queries see every collider and pass through the chassis and triggers.
struct GroundRaycaster final : btVehicleRaycaster {
  PhysicsWorld* world = nullptr;
  const Rigidbody* self = nullptr;
  uint32_t mask = 0;

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    RayQuery q;
    q.origin = ToGlm(from);
    q.direction = ToGlm(to - from);
    q.maxDistance = glm::length(q.direction);
    q.layerMask = mask;
    q.triggers = QueryTriggers::Ignore;
    q.ignoreBody = self;
    RaycastHit hit;
    if (!(q.maxDistance > 0) || !world->Raycast(q, hit)) return nullptr;
    result.m_hitPointInWorld = ToBt(hit.point);
    result.m_hitNormalInWorld = ToBt(hit.normal);
    result.m_distFraction = hit.distance / q.maxDistance;
    return hit.collider.get();
  }
};

}  // namespace

struct WheeledVehicle::Chassis {
  GroundRaycaster raycaster;
  btRaycastVehicle::btVehicleTuning tuning;
  std::unique_ptr<btRaycastVehicle> vehicle;
  btRigidBody* bound = nullptr;

  /// (Re)builds the raycast vehicle on `rb`, keeping the wheels' spin.
  void Bind(btRigidBody* rb, PhysicsWorld& world, const WheeledVehicle& v) {
    std::vector<float> spin;
    if (vehicle) {
      for (int i = 0; i < vehicle->getNumWheels(); ++i) spin.push_back(vehicle->getWheelInfo(i).m_rotation);
    }
    raycaster.world = &world;
    raycaster.self = v.body();
    const SuspensionSetup& s = v.suspension;
    tuning.m_suspensionStiffness = s.stiffness;
    tuning.m_suspensionCompression = s.compressionDamping;
    tuning.m_suspensionDamping = s.reboundDamping;
    tuning.m_maxSuspensionTravelCm = s.travel * 100;
    tuning.m_frictionSlip = s.grip;
    vehicle = std::make_unique<btRaycastVehicle>(tuning, rb, &raycaster);
    vehicle->setCoordinateSystem(0, 1, 2);
    const float mass = rb->getInvMass() > 0 ? 1 / rb->getInvMass() : 0;
    const float weight = mass * 9.81f;
    for (size_t i = 0; i < v.wheels.size(); ++i) {
      const WheelSetup& w = v.wheels[i];
      btWheelInfo& info = vehicle->addWheel(ToBt(w.mount), btVector3(0, -1, 0), btVector3(-1, 0, 0), s.restLength,
                                            w.radius, tuning, w.steered);
      info.m_rollInfluence = s.rollInfluence;
      // Bullet's default cap (6000 N) is too low for a heavy car landing from a jump.
      info.m_maxSuspensionForce = std::max(6000.0f, weight * 4);
      if (i < spin.size()) info.m_rotation = spin[i];
    }
    bound = rb;
  }
};

WheeledVehicle::WheeledVehicle() : chassis_(std::make_unique<Chassis>()) {}
WheeledVehicle::~WheeledVehicle() = default;

void WheeledVehicle::Awake() { body_ = Ref<Rigidbody>(gameObject().GetComponent<Rigidbody>()); }

void WheeledVehicle::OnDisable() {
  // A body rebuilt while disabled is bound afresh on the next step.
  chassis_->vehicle.reset();
  chassis_->bound = nullptr;
}

bool WheeledVehicle::Ready() {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!body_) body_ = Ref<Rigidbody>(gameObject().GetComponent<Rigidbody>());  // added after us
  if (!world || !body_ || body_->isKinematic() || wheels.empty()) return false;
  world->SyncTransforms();  // a reset or a teleport since the last step lands first
  btRigidBody* rb = PhysicsWorld::BulletBodyOf(*body_);
  if (!rb) return false;
  if (rb != chassis_->bound || chassis_->vehicle->getNumWheels() != wheelCount()) {
    chassis_->Bind(rb, *world, *this);
  }
  chassis_->raycaster.mask = groundMask;
  for (int i = 0; i < wheelCount(); ++i) chassis_->vehicle->getWheelInfo(i).m_frictionSlip = suspension.grip;
  return true;
}

void WheeledVehicle::FixedUpdate() {
  if (!Ready()) return;
  btRigidBody& rb = *chassis_->bound;
  const bool driven = input.throttle != 0 || input.brake != 0 || input.steer != 0;
  if (driven) rb.activate(true);
  // A vehicle asleep stays asleep until driven: the wheels' pushes would only be thrown away.
  const float dt = Time::FixedDeltaTime();
  if (!rb.isActive()) {
    WatchForReset(dt);
    return;
  }

  commands_.assign(wheels.size(), WheelCommand{});
  Drive(dt, commands_);
  btRaycastVehicle& vehicle = *chassis_->vehicle;
  for (int i = 0; i < wheelCount(); ++i) {
    const WheelCommand& c = commands_[i];
    btWheelInfo& info = vehicle.getWheelInfo(i);
    // Bullet ignores the brake of a wheel that has drive, so the brake wins here instead.
    vehicle.applyEngineForce(c.brakeForce > 0 ? 0.0f : c.driveForce, i);
    // Bullet takes the brake as an impulse per step.
    vehicle.setBrake(c.brakeForce * dt, i);
    vehicle.setSteeringValue(c.steerAngle, i);
    info.m_frictionSlip = suspension.grip * c.gripScale;
  }
  vehicle.updateVehicle(dt);
  Steady(dt);
  HoldStill(dt);
  WatchForReset(dt);
}

float WheeledVehicle::HoldStrength() const {
  if (input.handbrake > 0 || input.brake > 0) return suspension.grip;
  return kRollingResistance;
}

void WheeledVehicle::HoldStill(float dt) {
  // The raycast tyres only cancel the sliding they see at the start of a step; gravity's pull
  // along a slope arrives during the step, so a parked vehicle creeps downhill a little every
  // step and trembles on the flat. Near rest, cancel what the step is about to add as well,
  // as far as the tyres' grip (or rolling resistance) can hold.
  if (groundedWheels() < wheelCount()) return;
  const float strength = HoldStrength();
  if (strength <= 0) return;
  btRaycastVehicle& vehicle = *chassis_->vehicle;
  btVector3 normal(0, 0, 0);
  for (int i = 0; i < wheelCount(); ++i) normal += vehicle.getWheelInfo(i).m_raycastInfo.m_contactNormalWS;
  const glm::vec3 n = glm::normalize(ToGlm(normal));
  const btRigidBody& rb = *chassis_->bound;
  const glm::vec3 v = ToGlm(rb.getLinearVelocity());
  const glm::vec3 slide = v - n * glm::dot(v, n);
  if (glm::length(slide) > kHoldSpeed) return;
  const glm::vec3 g = ToGlm(rb.getGravity());
  const glm::vec3 pull = (g - n * glm::dot(g, n)) * dt;
  glm::vec3 cancel = -(slide + pull);
  const float capacity = strength * glm::length(g) * dt;
  if (glm::length(cancel) > capacity) cancel *= capacity / glm::length(cancel);
  AddVelocity(cancel);
  // And the slow turn on the spot that the same creep causes.
  const glm::vec3 w = spin();
  AddSpin(-n * glm::dot(w, n) * std::min(1.0f, strength));
}

void WheeledVehicle::WatchForReset(float dt) {
  if (autoResetDelay <= 0 || !IsFlippedOrStuck()) {
    stuckSeconds_ = 0;
    return;
  }
  stuckSeconds_ += dt;
  if (stuckSeconds_ >= autoResetDelay) ResetUpright();
}

void WheeledVehicle::ResetUpright() {
  if (!body_) return;
  Transform& t = body_->transform();
  const glm::vec3 at = t.position();
  glm::vec3 heading = t.forward();
  heading.y = 0;
  if (glm::length(heading) < 1e-3f) heading = glm::vec3(t.up().x, 0, t.up().z);  // nose straight up or down
  if (glm::length(heading) < 1e-3f) heading = {0, 0, 1};
  heading = glm::normalize(heading);
  const glm::quat upright = glm::quatLookAtLH(heading, glm::vec3(0, 1, 0));

  // Stand on whatever is below (the chassis itself excluded), high enough for the wheels.
  float ground = at.y - 1;
  if (PhysicsWorld* world = PhysicsWorld::Current()) {
    chassis_->raycaster.world = world;
    chassis_->raycaster.self = body_.get();
    chassis_->raycaster.mask = groundMask;
    btVehicleRaycaster::btVehicleRaycasterResult hit;
    const btVector3 from = ToBt(at + glm::vec3(0, 2, 0));
    if (chassis_->raycaster.castRay(from, from - btVector3(0, 20, 0), hit)) ground = hit.m_hitPointInWorld.y();
  }
  float lowest = 0;
  for (const WheelSetup& w : wheels) lowest = std::min(lowest, w.mount.y - suspension.restLength - w.radius);
  t.SetPositionAndRotation({at.x, ground - lowest + ResetClearance(), at.z}, upright);
  body_->SetVelocity(glm::vec3(0));
  body_->SetAngularVelocity(glm::vec3(0));
  if (chassis_->vehicle) chassis_->vehicle->resetSuspension();
  stuckSeconds_ = 0;
  onReset.Invoke();
}

// ---- state ---------------------------------------------------------------------------------

Rigidbody* WheeledVehicle::body() const { return body_.get(); }

float WheeledVehicle::forwardSpeed() const {
  if (!body_) return 0;
  return glm::dot(body_->velocity(), body_->transform().forward());
}

float WheeledVehicle::speed() const { return body_ ? glm::length(body_->velocity()) : 0.0f; }

float WheeledVehicle::wheelbase() const {
  float front = -1e9f;
  float rear = 1e9f;
  for (const WheelSetup& w : wheels) {
    front = std::max(front, w.mount.z);
    rear = std::min(rear, w.mount.z);
  }
  return wheels.empty() ? 0.5f : std::max(0.5f, front - rear);
}

int WheeledVehicle::groundedWheels() const {
  int n = 0;
  for (int i = 0; i < wheelCount(); ++i) n += WheelGrounded(i) ? 1 : 0;
  return n;
}

bool WheeledVehicle::WheelGrounded(int wheel) const {
  const btRaycastVehicle* v = chassis_->vehicle.get();
  if (!v || wheel < 0 || wheel >= v->getNumWheels()) return false;
  return v->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

glm::vec3 WheeledVehicle::WheelPosition(int wheel) const {
  if (!body_ || wheel < 0 || wheel >= wheelCount()) return glm::vec3(0);
  const Transform& t = body_->transform();
  float length = suspension.restLength;
  const btRaycastVehicle* v = chassis_->vehicle.get();
  if (v && wheel < v->getNumWheels()) length = v->getWheelInfo(wheel).m_raycastInfo.m_suspensionLength;
  return t.position() + t.rotation() * (wheels[wheel].mount - glm::vec3(0, length, 0));
}

glm::quat WheeledVehicle::WheelRotation(int wheel) const {
  if (!body_ || wheel < 0 || wheel >= wheelCount()) return glm::quat(1, 0, 0, 0);
  float steer = 0;
  float roll = 0;
  const btRaycastVehicle* v = chassis_->vehicle.get();
  if (v && wheel < v->getNumWheels()) {
    steer = v->getWheelInfo(wheel).m_steering;
    roll = v->getWheelInfo(wheel).m_rotation;
  }
  return body_->transform().rotation() * glm::angleAxis(steer, glm::vec3(0, 1, 0)) *
         glm::angleAxis(roll, glm::vec3(1, 0, 0));
}

float WheeledVehicle::WheelGripLeft(int wheel) const {
  const btRaycastVehicle* v = chassis_->vehicle.get();
  if (!v || wheel < 0 || wheel >= v->getNumWheels() || !WheelGrounded(wheel)) return 1;
  return v->getWheelInfo(wheel).m_skidInfo;
}

float WheeledVehicle::tilt() const {
  if (!body_) return 0;
  const float c = std::clamp(body_->transform().up().y, -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

bool WheeledVehicle::IsFlippedOrStuck() const {
  if (tilt() > flippedTilt) return speed() < kStuckSpeed * 4;
  return groundedWheels() == 0 && speed() < kStuckSpeed;
}

glm::vec3 WheeledVehicle::chassisUp() const { return body_ ? body_->transform().up() : glm::vec3(0, 1, 0); }
glm::vec3 WheeledVehicle::chassisForward() const {
  return body_ ? body_->transform().forward() : glm::vec3(0, 0, 1);
}

// The body's own setters wake it; these do not, so that a vehicle at rest may still fall asleep.
void WheeledVehicle::AddSpin(glm::vec3 w) {
  if (btRigidBody* rb = chassis_->bound) rb->setAngularVelocity(rb->getAngularVelocity() + ToBt(w) * rb->getAngularFactor());
}
void WheeledVehicle::AddVelocity(glm::vec3 v) {
  if (btRigidBody* rb = chassis_->bound) rb->setLinearVelocity(rb->getLinearVelocity() + ToBt(v) * rb->getLinearFactor());
}
glm::vec3 WheeledVehicle::spin() const {
  return chassis_->bound ? ToGlm(chassis_->bound->getAngularVelocity()) : glm::vec3(0);
}

}  // namespace fs
