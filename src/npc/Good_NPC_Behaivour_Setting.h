#pragma once
// The friendly soldier's set-up, one per scene: he runs to his post with his behaviour off, is
// armed there (his own behaviour takes over 0.2 s later), and 15 s after that his agent is
// switched off so that he holds the post. A static soldier does not run: a scene event shows
// and arms him where he stands. Enemies set to shoot at him (`AI::isShootingGoodNPC`) do; the
// player's body leaves their sight (tag "Untagged", layer 0) except in mode 5.
//
// Units: metres, seconds of game time.
#include "npc/ScriptedSenses.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class NavAgent;
class SceneObject;
class Transform;

class Good_NPC_Behaivour_Setting : public Behaviour {
 public:
  static inline Ref<Good_NPC_Behaivour_Setting> instance;

  /// The soldier's post.
  Ref<Transform> good_NPC_GoTo_Transform;
  /// The friendly soldier.
  Ref<SceneObject> goodNPC;
  /// He does not run: he is shown and armed where he stands.
  bool isStaticNPC = false;
  /// Runtime: his behaviour, damage and weapon (`goodNPC_AI`, `goodNPC_Damage`,
  /// `goodNPC_Attack`) and his agent.
  ScriptedSenses goodNPC_Parts;
  Ref<NavAgent> navMeshAgent;
  /// Runtime: running to the post.
  bool enemyStartRunning = false;

  /// Closer than this to the post he is armed; farther he is ordered on (metres).
  static constexpr float kPostDistance = 1.5f;
  /// Seconds from arming to his behaviour, and from there to his agent going off.
  static constexpr float kArmDelay = 0.2f;
  static constexpr float kHoldDelay = 15;
  /// Seconds before `Disable` hides him.
  static constexpr float kDisableDelay = 5;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Runs the arming routine at once.
  void EnableSensesCoroutine();
  Routine EnableSenses();
  /// Hides the soldier and this set-up 5 s from now (no mission code starts it).
  Routine Disable();

 private:
  void Arm();
  bool duplicate_ = false;
};

}  // namespace fs
