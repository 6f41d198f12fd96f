#pragma once
// An enemy jeep driven along a path by the vehicle kit's AI driver, with soldiers riding on it
// whose senses are off. When the driver stops at the end of the path the riders are unloaded:
// set down beside the jeep, each on his side of it, and turned back into fighting soldiers
// guarding that spot.
//
// Riding soldiers are children of the jeep; their navigation agents are off while they ride
// (an agent holds its object to the navigation mesh); their colliders ignore the jeep's.
//
// Units: seconds (game time).
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"
#include "vehicles/RiderSenses.h"

namespace fs {

class AiDriver;
class AudioSource;
class Rigidbody;
class SceneObject;
class Transform;
class WheelModels;

class JeepLogic final : public Behaviour {
 public:
  /// The jeep's driver; its object is the jeep.
  Ref<AiDriver> driver;
  Ref<Rigidbody> jeep_Rigidbody;
  /// A decorative rider, hidden at arrival.
  Ref<SceneObject> fakeEnemy;
  /// The riding soldiers.
  std::vector<Ref<Transform>> enemies;
  /// The turning tyres, stopped at arrival.
  std::vector<Ref<WheelModels>> tyresAnimator;
  Ref<AudioSource> jeepAudioSource;

  /// Runtime: the riders' senses (an empty slot for a rider without any), the jeep, and the
  /// last upright rotation written.
  std::vector<Ref<RiderSenses>> enemies_AI;
  Ref<Transform> jeepGameObject;
  glm::quat quaternion{1, 0, 0, 0};

  /// Layers the jeep's object takes while the riders are passive and once they fight.
  static constexpr int kRidingLayer = 0;
  static constexpr int kUnloadedLayer = 13;
  /// Metres from the jeep's centre line to where a rider steps down.
  static constexpr float kStepOut = 1.7f;

  void Start() override;
  void Update() override;

  /// The driver stopped at the path's end: unload the riders.
  void JeepHasReachedEndPoint();
  void PlayJeepRunningAudioSource();
  void DisableEnemySenses(RiderSenses& rider);
  /// True once the riders are unloaded.
  bool unloaded() const { return unloaded_; }

 private:
  Routine Unload();
  void EnableEnemySenses(RiderSenses& rider);
  void IgnoreJeep(Transform& rider);
  void RejoinOwnBodies(Transform& rider);

  bool unloaded_ = false;
};

}  // namespace fs
