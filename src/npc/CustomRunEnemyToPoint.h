#pragma once
// A scripted enemy that rushes to a point with its senses off and only then starts fighting:
// while running it is steered straight through its navigation agent; closer than 1.31 m to its
// destination, or on entering a trigger tagged "Destination", it turns its senses back on and
// its own behaviour takes over. A machine-gun runner takes its destination from the nest and
// becomes the nest's gunner there instead.
//
// Units: metres, seconds of game time.
#include <glm/glm.hpp>

#include "npc/ScriptedSenses.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Animation;
class CharacterDamage;
class NavAgent;
class Transform;

class CustomRunEnemyToPoint : public Behaviour {
 public:
  /// Begin running at once.
  bool autoRunAtStart = false;
  /// Runs to the machine-gun nest and becomes its gunner.
  bool isMachineGunEnemy = false;
  /// Where to run (a machine-gun runner takes it from the nest).
  Ref<Transform> destination;
  /// Runtime: own agent, the legacy animation of child 0 (else its own; the "run" clip), and
  /// the parts.
  Ref<NavAgent> navMeshAgent;
  Ref<Animation> animation_Child;
  ScriptedSenses parts;
  /// Runtime: running to the destination.
  bool enemyStartRunning = false;
  /// Logs the remaining distance every frame.
  bool showDebugLog = false;

  /// Closer than this to the destination the run ends, metres.
  static constexpr float kArriveDistance = 1.31f;
  /// Seconds of game time between arriving and the senses coming back.
  static constexpr float kSensesDelay = 0.2f;
  /// The tag of the trigger at a runner's destination.
  static constexpr const char* kDestinationTag = "Destination";

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  CharacterDamage* characterDamage() const;

  void SET_AI_Custom_Behaviour_Start();
  void SET_AI_Custom_Behaviour_CustomePosition(glm::vec3 position);
  void DisableEnemySenses();
  /// Senses back on, `kSensesDelay` after it is started.
  Routine EnableEnemySenses();

 private:
  void Arrive();
  void RunFade();
};

}  // namespace fs
