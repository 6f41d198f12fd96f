// The playtester in the bike and car modes (5 and 6) while it rides: it holds the pedals and
// the steering as a player does (the vehicle's named inputs: "Throttle", "Brake", "Steer",
// "Vehicle Fire"), rides through the checkpoints in order, turns into an enemy close ahead to
// run him over on the bike or to bring the car's roof rockets on him, and at the end of a bike
// ride rolls slowly into the parking bay and stands there until the bike is parked; on foot
// again it plays as everywhere else. Held up against something, it backs off turning the other
// way.
#include <cmath>
#include <limits>

#include "app/Autoplay.h"
#include "core/Constants.h"
#include "mission/LevelHandler.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "platform/input/Input.h"
#include "platform/kits/rocket/WeaponLauncher.h"
#include "platform/kits/vehicle/WheeledVehicle.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "vehicles/CheckpointCourse.h"

namespace fs {
namespace {

// Metres: an enemy this close and within `kChaseDegrees` of the heading is gone after
// before the next checkpoint; the car fires on one within `kRocketRange` once lined up.
constexpr float kChaseRange = 30;
constexpr float kChaseDegrees = 75;
constexpr float kRocketRange = 70;
// Metres: the car stops this far from an enemy (its rockets fly high at first and sink).
constexpr float kStandOff = 50;
// Degrees off at least allowed when firing; metres either side of an enemy's middle a rocket
// still hits; metres inside which the car does not fire (its own blast).
constexpr float kRocketDegrees = 0.4f;
constexpr float kRocketMark = 0.25f;
constexpr float kRocketMin = 8;
// Metres beyond `kRocketMin` inside which the car turns onto an enemy by backing, not creeping
// closer.
constexpr float kBackAway = 4;
// Metres per second: the cruising speed, the speed through a sharp turn, into the bay.
constexpr float kCruise = 13, kTurning = 6, kParking = 2.5f;
// Metres per second the car creeps at to turn its guns onto an enemy.
constexpr float kCreep = 2;
// Frames at a stand with the throttle open before backing off, and frames spent backing.
constexpr int kStuckFrames = 90;
constexpr int kBackFrames = 80;

float WrapDegrees(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}

float Heading(glm::vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }

float Flat(glm::vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

bool Autoplay::Riding() {
  const int mode = Constants::modeSelection_Index;
  LevelHandler* handler = LevelHandler::instance.get();
  if ((mode != 5 && mode != 6) || !handler) return false;
  SceneObject* vehicle = (mode == 5 ? handler->realBike : handler->realCar).get();
  if (!vehicle || !vehicle->activeInHierarchy()) return false;
  // 0. Loaded on the moving start: brakes on until it stops and lets the vehicle go.
  if (LoadedOnPlatform(*vehicle)) {
    LetGoOfVehicle();
    Input::Scripted().SetAxis("Brake", 1);
    return true;
  }
  const WheeledVehicle* wheels = vehicle->GetComponent<WheeledVehicle>();
  const Transform& body = vehicle->transform();
  const glm::vec3 at = body.position();
  const float heading = Heading(body.forward());
  const float speed = wheels ? wheels->forwardSpeed() : 0;

  // 1. Where to: an enemy close ahead, else the next checkpoint, else (the bike) the bay,
  //    else (the car) the nearest enemy left.
  const bool car = mode == 6;
  glm::vec3 goal{0};
  bool haveGoal = false, enemy = false, bay = false;
  float nearestEnemy = std::numeric_limits<float>::max();
  // The bike goes after the near ones to run them over, the car after any its rockets reach.
  const float chase = mode == 6 ? kRocketRange : kChaseRange;
  glm::vec3 nearestAt{0};
  for (AI* ai : FindObjectsOfType<AI>()) {
    const CharacterDamage* damage = ai->GetComponent<CharacterDamage>();
    // A soldier riding a jeep takes no hits until he is set down.
    if (ai->factionNum == 1 || !damage || !damage->enabled() || damage->hitPoints <= 0) continue;
    const glm::vec3 p = ai->transform().position();
    const float d = Flat(p - at);
    const bool ahead = std::abs(WrapDegrees(Heading(p - at) - heading)) < kChaseDegrees;
    if (d < nearestEnemy && (ahead || d > chase)) {
      nearestEnemy = d;
      nearestAt = p;
    }
  }
  const CheckpointCourse* course = CheckpointCourse::instance.get();
  const bool courseLeft = course && course->NextGate();
  // Past the last checkpoint the bike makes for the bay: what is left is fought on foot, and
  // so is everyone where head shots are counted.
  const int level = Constants::levelSelected;
  const bool headShotsCount = level == 3 || level == 4 || level == 8 || level == 9;
  SceneObject* parking = FindObject("ParkingBay");
  const bool parks = parking && parking->activeInHierarchy();
  // A car that parks leaves every enemy to the fight on foot.
  if (nearestEnemy < chase && (!parks || (!car && courseLeft && !headShotsCount))) {
    goal = nearestAt;
    haveGoal = enemy = true;
  } else if (courseLeft) {
    goal = course->NextGate()->transform().position();
    haveGoal = true;
  } else if (parks) {
    goal = parking->transform().position();
    haveGoal = bay = true;
  } else if (nearestEnemy < std::numeric_limits<float>::max()) {
    goal = nearestAt;
    haveGoal = enemy = true;
  }
  if (!haveGoal) {
    Input::Scripted().SetAxis("Throttle", 0);
    Input::Scripted().SetAxis("Brake", 1);
    return true;
  }

  // 2. Steering toward it; the speed wanted by how sharp the turn is and what is there.
  const float distance = Flat(goal - at);
  float error = WrapDegrees(Heading(goal - at) - heading);
  float wanted = std::abs(error) > 35 ? kTurning : kCruise;
  if (bay) wanted = distance < 2.5f ? 0 : std::min(kParking + distance * 0.3f, kCruise);
  // The car stands off an enemy and lines up on him the pod the next rocket leaves from (they
  // fire in turn from the roof's two sides), creeping to turn.
  const float tolerance = std::max(kRocketDegrees, glm::degrees(std::atan2(kRocketMark, std::max(distance, 0.1f))));
  if (car && enemy) {
    const WeaponLauncher* guns = vehicle->GetComponent<WeaponLauncher>();
    const size_t next = guns ? guns->nextPoint() : 0;
    if (guns && next < guns->launchPoints.size() && guns->launchPoints[next]) {
      error = WrapDegrees(Heading(goal - guns->launchPoints[next]->position()) - heading);
    }
    if (distance < kStandOff) wanted = std::abs(error) > tolerance ? kCreep : 0;
  }
  // Enemies fire on a rider: armour on while one is gone after.
  if (enemy && frame_ % 30 == 0) PressIfShown("JacketButton");
  // A car near its enemy turns onto him backing, and backs off one inside the rockets' least
  // range; something behind it (a wall, the wagon it came on) sends it forward for a while.
  if (creepFrames_ > 0) --creepFrames_;
  const bool backing = car && enemy && creepFrames_ == 0 && distance < kRocketMin + kBackAway &&
                       (distance < kRocketMin || std::abs(error) > tolerance);
  backingHeldFrames_ = backing && std::abs(speed) < 0.3f ? backingHeldFrames_ + 1 : 0;
  if (backingHeldFrames_ > kStuckFrames) {
    backingHeldFrames_ = 0;
    creepFrames_ = kBackFrames;
  }

  // 3. Held up: back off for a while, steering the other way.
  if (backFrames_ > 0) {
    --backFrames_;
    Input::Scripted().SetAxis("Throttle", 0);
    Input::Scripted().SetAxis("Brake", 1);
    Input::Scripted().SetAxis("Steer", error > 0 ? -1.0f : 1.0f);
    return true;
  }
  if (wanted > 0 && !backing && std::abs(speed) < 0.4f) {
    if (++standFrames_ > kStuckFrames) {
      Log::Trace("autoplay: held up on the road; backing off");
      backFrames_ = kBackFrames;
      standFrames_ = 0;
    }
  } else {
    standFrames_ = 0;
  }
  if (backing) {
    // Backing turns the nose the other way about.
    Input::Scripted().SetAxis("Steer", std::clamp(-error / 4.0f, -1.0f, 1.0f));
    Input::Scripted().SetAxis("Throttle", 0);
    Input::Scripted().SetAxis("Brake", speed > -kCreep ? 0.6f : 0.0f);
  } else {
    // Full lock for the small corrections of a creep.
    Input::Scripted().SetAxis("Steer", std::clamp(error / (wanted <= kCreep ? 4.0f : 25.0f), -1.0f, 1.0f));
    Input::Scripted().SetAxis("Throttle", speed < wanted ? std::clamp((wanted - speed) * 0.4f, 0.3f, 1.0f) : 0.0f);
    Input::Scripted().SetAxis("Brake", speed > wanted + 1.5f ? 1.0f : 0.0f);
  }

  // 4. The car's guns on an enemy lined up in range.
  const bool fire = car && enemy && distance > kRocketMin && distance < kRocketRange && std::abs(error) < tolerance;
  if (fire != rocketsHeld_) {
    if (fire) Input::Scripted().HoldButton("Vehicle Fire");
    else Input::Scripted().ReleaseButton("Vehicle Fire");
    rocketsHeld_ = fire;
  }
  if (frame_ % 120 == 0) {
    Log::Tracef("autoplay: riding at {:.1f} {:.1f}, {:.1f} m/s, toward {} {:.1f} m off by {:.0f} degrees", at.x, at.z,
                speed, enemy ? "an enemy" : bay ? "the bay" : "a checkpoint", distance, error);

  }
  return true;
}

void Autoplay::LetGoOfVehicle() {
  if (rocketsHeld_) Input::Scripted().ReleaseButton("Vehicle Fire");
  rocketsHeld_ = false;
  backFrames_ = standFrames_ = backingHeldFrames_ = creepFrames_ = 0;
  for (const char* axis : {"Throttle", "Brake", "Steer"}) Input::Scripted().SetAxis(axis, 0);
}

}  // namespace fs
