#pragma once
// The built-in playtester. It plays the game through the inputs a player has and nothing
// else: it presses menu and dialogue buttons by name through the UI, holds a finger on the
// fire button, and drives the move stick and the look pad through the scripted input source.
// It reads the scene (where the enemies, props and pickups are, what is visible) to decide,
// but never writes game state. In the bike and car modes it rides the course on the vehicle's
// own controls, parks the bike in the bay and finishes on foot.
//
// In the menus it follows the mode, level and gun it was given; in a mission it accepts the
// briefing, hunts the visible enemies along navigation-mesh paths, aims at the head where the
// level counts head shots, shoots the level's barrel, trucks and cage lock, defuses bombs by
// aiming at them, walks into objective pickups, puts on body armour when it has some, and
// presses "Next" on the completion dialogue. After a lost mission it tries again, going home
// to buy armour for the new try first when it can afford some; told to stand still, it waits
// on the failure dialogue. In the free mode it also rides the bike over a civilian once.
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/System.h"

namespace fs {

class MovingPlatform;
class Runtime;
class SceneObject;
class Transform;

class Autoplay final : public System {
 public:
  enum class Tactic {
    Win,         // play every level to its end
    StandStill,  // walk up to the enemies, then stand there and never fire (the enemies win)
  };

  struct Settings {
    std::optional<int> mode;
    std::optional<int> level;
    std::optional<int> gun;
    Tactic tactic = Tactic::Win;
  };

  Autoplay(Runtime& runtime, Settings settings);

  void PreUpdate(float dt) override;
  void OnSceneUnloading(Scene& scene) override;

 private:
  struct Target {
    SceneObject* object = nullptr;
    glm::vec3 aim{0};  // metres
    bool shoot = true; // false: walk into it
    /// Aim within this many degrees before firing.
    float toleranceDegrees = 2;
    /// Keep the sights on it but hold fire: it is on the run and will stop soon.
    bool hold = false;
  };

  void Menus();
  void Mission();
  bool PressFirst(std::initializer_list<std::string> names);
  bool PressIfShown(const std::string& name);
  std::optional<Target> ChooseTarget(glm::vec3 eye) const;
  bool Visible(glm::vec3 eye, const Target& target) const;
  void AimAt(glm::vec3 eye, glm::vec3 point, float& yawError, float& pitchError);
  void WalkToward(glm::vec3 from, glm::vec3 to);
  /// Holds the fire button in bursts while `wanted`; `singleRounds` presses once at a time.
  void SetFire(bool wanted, bool singleRounds);
  void ChangeEmptyGun();
  // The endless modes, free and zombie (app/AutoplayEndless.cpp): the nearest threat's head,
  // coins when none is close, always on the move, backing off and reloading when one closes.
  bool EndlessMode() const;
  std::optional<Target> ChooseEndlessTarget(glm::vec3 eye) const;
  void EndlessMove(glm::vec3 body, float distance);
  /// With `target` out of sight: a zombie in reach is faced and backed away from rather than
  /// walked into, and a half-empty clip is topped up while no zombie is near. True when it
  /// has set this frame's inputs.
  bool EndlessUnseen(glm::vec3 eye, glm::vec3 body, const Target& target, float distance);
  // The free mode's bike ride (app/AutoplayRide.cpp): to the parked bike, aboard, over a
  // civilian, off again. True while it drives the inputs.
  bool Ride(glm::vec3 body);
  void RideAtCivilian(const Transform& bike);
  // The rides of the bike and car modes (app/AutoplayVehicle.cpp): true while it rides, when
  // it has set the vehicle's pedals, steering and guns for this frame.
  bool Riding();
  void LetGoOfVehicle();
  // The moving start of levels 15 and 20 (app/AutoplayPlatform.cpp): the platform the player
  // stands on, whether it is still under way (the playtester stays put and shoots), and the
  // step off its side once it has stopped (true while that walk lasts).
  const MovingPlatform* PlatformUnderfoot() const;
  bool RidingPlatform() const;
  bool StepOffPlatform(glm::vec3 body);
  /// The vehicle stands loaded on a platform still under way.
  bool LoadedOnPlatform(const SceneObject& vehicle) const;
  /// Traces the player's hit points once at the end of a mission.
  void ReportHealth(const char* outcome);
  void LetGo();
  // Path enemies (app/AutoplayPathEnemies.cpp): the nearest, replacing `best` when it comes
  // before it by `bestScore`; a shot raises the alarm, then each is taken at its stops.
  void ChoosePathEnemy(glm::vec3 eye, std::optional<Target>& best, float& bestScore) const;
  /// Where each path enemy stood when last chosen from, to tell a running one from one standing.
  mutable std::unordered_map<const SceneObject*, glm::vec3> pathEnemySeenAt_;
  // The special glasses (app/AutoplayGlasses.cpp): put on where a level hands them out.
  void WearGlasses();

  Runtime& runtime_;
  Settings settings_;
  int frame_ = 0;
  bool firstMissionChosen_ = false;
  int gunPresses_ = 0;
  bool gave_up_ = false;
  /// The last mission was lost: buy armour before the next try of that level.
  bool retryWithArmour_ = false;
  std::optional<int> retryLevel_;
  bool fireHeld_ = false;
  int fireFrames_ = 0;
  // The path being walked and where it goes.
  std::vector<glm::vec3> path_;
  glm::vec3 pathGoal_{1e9f};
  int pathAge_ = 0;
  int stuckFrames_ = 0;
  glm::vec3 lastBody_{0};
  // The player's health over the mission being played, for the trace at its end.
  bool healthReported_ = false;
  float startHitPoints_ = -1;  // when play began
  // The side the endless play strafes to, and frames since it last changed.
  float strafe_ = 1;
  int strafeFrames_ = 0;
  // The bike ride: how far it has got, frames ridden, a back-off under way, where the bike
  // was at the last check that it is getting anywhere.
  enum class RidePhase { NotYet, Walking, Riding, Done };
  RidePhase ride_ = RidePhase::NotYet;
  int rideFrames_ = 0;
  int backOffFrames_ = 0;
  glm::vec3 rideCheckAt_{0};
  // The ride: the car's guns held, frames at a stand and frames left backing off.
  bool rocketsHeld_ = false;
  int standFrames_ = 0;
  int backFrames_ = 0;
  /// The car turning onto a near enemy by backing: frames held up so far, and frames left
  /// creeping forward instead once something behind it stops it.
  int backingHeldFrames_ = 0;
  int creepFrames_ = 0;
};

}  // namespace fs
