// The playtester's bike ride in the free mode: once the match has run a while it walks to the
// parked bike, boards it with the boarding button, rides at the nearest civilian until the
// bike has run one over (or the ride has gone on too long), gets off with the get-off button
// and plays on on foot. It steers through the vehicle's own inputs, as the pedals do.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Autoplay.h"
#include "core/Constants.h"
#include "modes/FreeModeCivilians.h"
#include "modes/ModeStats.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "vehicles/ControllerSwitchingLogic.h"
#include "vehicles/SwitchControllerDetection.h"

namespace fs {
namespace {

// Seconds of fighting on foot before the walk to the bike, and the longest ride.
constexpr double kBoardAfter = 20;
constexpr int kLongestRideFrames = 90 * 60;
// Frames between checks that the bike is getting anywhere, and how long it backs off.
constexpr int kStuckCheckFrames = 60;
constexpr int kBackOffFrames = 90;

float Yaw(glm::vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }

float SignedDegrees(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}

SceneObject* ParkedBike(const ControllerSwitchingLogic& switcher) {
  const SceneObject* holder = switcher.bikeCar_SpawnPoints.get();
  if (!holder || !holder->activeInHierarchy()) return nullptr;
  for (Transform* child : holder->transform().children()) {
    auto* detector = child->gameObject().GetComponent<SwitchControllerDetection>();
    if (detector && detector->controllerType == ControllerType::Bike && child->gameObject().activeSelf()) return &child->gameObject();
  }
  return nullptr;
}

}  // namespace

bool Autoplay::Ride(glm::vec3 body) {
  ControllerSwitchingLogic* switcher = ControllerSwitchingLogic::instance.get();
  if (Constants::modeSelection_Index != 3 || !EndlessMode() || !switcher || ride_ == RidePhase::Done) return false;
  // 1. On the bike: at the nearest civilian, then off again.
  if (switcher->isBike_Controller && switcher->activeVehicle) {
    if (ride_ != RidePhase::Riding) {
      Log::Tracef("autoplay: boarded the bike at {:.1f} s", Time::TimeSinceLevelLoad());
      LetGo();
      ride_ = RidePhase::Riding;
      rideFrames_ = 0;
    }
    const Transform& bike = *switcher->activeVehicle;
    if (ModeStats::Current().bikeKills > 0 || ++rideFrames_ > kLongestRideFrames) {
      Input::Scripted().SetAxis("Throttle", 0);
      Input::Scripted().SetAxis("Steer", 0);
      if (PressIfShown("SwitchToRFPS")) Log::Tracef("autoplay: got off the bike at {:.1f} s after {} bike kills", Time::TimeSinceLevelLoad(), ModeStats::Current().bikeKills);
      return true;
    }
    RideAtCivilian(bike);
    return true;
  }
  if (ride_ == RidePhase::Riding) {
    // Off again: the pedals let go and play goes on on foot.
    Input::Scripted().ClearAxis("Throttle");
    Input::Scripted().ClearAxis("Brake");
    Input::Scripted().ClearAxis("Steer");
    ride_ = RidePhase::Done;
    return false;
  }
  // 2. On foot, after a while of fighting: to the parked bike, and aboard once beside it.
  if (Time::TimeSinceLevelLoad() < kBoardAfter) return false;
  SceneObject* parked = ParkedBike(*switcher);
  if (!parked) return false;
  if (ride_ == RidePhase::NotYet) {
    Log::Trace("autoplay: going for the bike");
    ride_ = RidePhase::Walking;
    LetGo();
  }
  if (PressIfShown("SwitchToBike")) return true;
  if (frame_ % 120 == 0) {
    const glm::vec3 p = parked->transform().position();
    Log::Tracef("autoplay: at {} {} {}, walking to the bike at {} {} {}", body.x, body.y, body.z, p.x, p.y, p.z);
  }
  WalkToward(body, parked->transform().position());
  if (!path_.empty()) {
    if (SceneObject* camera = FindObject("MainCamera")) {
      glm::vec3 ahead = path_.front();
      const glm::vec3 eye = camera->transform().position();
      ahead.y = eye.y;
      float yawError = 0, pitchError = 0;
      if (glm::length(ahead - eye) > 0.5f) AimAt(eye, ahead, yawError, pitchError);
    }
  }
  return true;
}

void Autoplay::RideAtCivilian(const Transform& bike) {
  const glm::vec3 at = bike.position();
  // 1. The nearest civilian still walking.
  const FreeModeCivilians* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const FreeModeCivilians* civilian : FindObjectsOfType<FreeModeCivilians>()) {
    const float d = glm::distance(civilian->transform().position(), at);
    if (!civilian->once && d < best) {
      best = d;
      nearest = civilian;
    }
  }
  // 2. Held up against a wall: back off turning the other way for a moment.
  if (rideFrames_ % kStuckCheckFrames == 0) {
    if (backOffFrames_ == 0 && glm::distance(at, rideCheckAt_) < 1.0f && rideFrames_ > kStuckCheckFrames) backOffFrames_ = kBackOffFrames;
    rideCheckAt_ = at;
  }
  float steer = 0;
  if (nearest) {
    const glm::vec3 to = nearest->transform().position() - at;
    steer = std::clamp(SignedDegrees(Yaw(to) - Yaw(bike.forward())) / 30.0f, -1.0f, 1.0f);
  }
  if (backOffFrames_ > 0) {
    --backOffFrames_;
    Input::Scripted().SetAxis("Throttle", 0);
    Input::Scripted().SetAxis("Brake", 1);
    Input::Scripted().SetAxis("Steer", -steer);
    return;
  }
  // 3. At it, easing off in a sharp turn.
  Input::Scripted().SetAxis("Brake", 0);
  Input::Scripted().SetAxis("Steer", steer);
  Input::Scripted().SetAxis("Throttle", std::abs(steer) > 0.8f ? 0.35f : 0.6f);
}

}  // namespace fs
