/*
 * Runs an enemy to its destination by re-ordering its agent from Update, and holds its senses off
 * until it gets there. Start gathers the parts and silences them; nothing moves until one of the
 * SET_AI methods raises `enemyStartRunning`. Update or the trigger then ends the run through
 * Arrive, which starts the delayed return of the senses.
 */
#include "npc/CustomRunEnemyToPoint.h"

#include <glm/glm.hpp>

#include "npc/AI.h"
#include "npc/MachineGunInstantiate.h"
#include "npc/MachineGunLogic.h"
#include "platform/animation/Animation.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fs {

CharacterDamage* CustomRunEnemyToPoint::characterDamage() const { return parts.damage.get(); }

void CustomRunEnemyToPoint::Start() {
  navMeshAgent = GetComponent<NavAgent>();
  // The run clip sits on the model (child 0); a soldier whose clips play on its root uses those.
  if (transform().childCount() > 0) animation_Child = transform().GetChild(0).gameObject().GetComponent<Animation>();
  if (!animation_Child) animation_Child = GetComponent<Animation>();
  parts = ScriptedSenses::Of(gameObject());
  DisableEnemySenses();
  if (isMachineGunEnemy) {
    if (MachineGunInstantiate* nest = MachineGunInstantiate::instance.get()) destination = nest->destination;
  }
  if (autoRunAtStart) SET_AI_Custom_Behaviour_Start();
}

void CustomRunEnemyToPoint::DisableEnemySenses() { parts.Off(gameObject()); }

Routine CustomRunEnemyToPoint::EnableEnemySenses() {
  co_await Seconds(kSensesDelay);
  parts.On(gameObject());
}

void CustomRunEnemyToPoint::SET_AI_Custom_Behaviour_Start() { enemyStartRunning = true; }

void CustomRunEnemyToPoint::SET_AI_Custom_Behaviour_CustomePosition(glm::vec3 position) {
  if (AI* ai = parts.ai.get()) ai->GoToPosition(position, true);
  RunFade();
  enemyStartRunning = true;
}

void CustomRunEnemyToPoint::RunFade() {
  if (Animation* anim = animation_Child.get()) anim->CrossFade("run", 0.3f);
}

// The flag drops first, so Update stops steering and does not start the routine again on the next
// frames.
void CustomRunEnemyToPoint::Arrive() {
  enemyStartRunning = false;
  StartRoutine("EnableEnemySenses", EnableEnemySenses());
}

void CustomRunEnemyToPoint::Update() {
  // The nest may not have been there during Start, so the lookup repeats until a destination is
  // found.
  if (isMachineGunEnemy && !destination) {
    if (MachineGunInstantiate* nest = MachineGunInstantiate::instance.get()) destination = nest->destination;
  }
  // A run started before the destination is known stays pending and begins once it is set.
  if (!enemyStartRunning || !destination) return;
  const glm::vec3 to = destination->position();
  // Height counts too: 1 m away on the ground but 1 m above gives about 1.41, still running.
  const float d = glm::distance(transform().position(), to);
  if (d < kArriveDistance) {
    Arrive();
  } else {
    parts.RunTo(navMeshAgent.get(), to);
    RunFade();
  }
  if (showDebugLog) Log::Tracef("Base Update Distance: {}", d);
}

void CustomRunEnemyToPoint::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(kDestinationTag)) return;
  if (isMachineGunEnemy) {
    Log::Trace("Destination");
    if (MachineGunLogic* crew = MachineGunLogic::instance.get()) crew->DisableRunEnemy_Enable_RealMachineGun_Enemy(gameObject());
    return;
  }
  Arrive();
}

}  // namespace fs
