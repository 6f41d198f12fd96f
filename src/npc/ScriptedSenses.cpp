/*
 * Switches a soldier between script control and his own behaviour through three parts, any of
 * which may be missing. Off and On both go through Enable and add the ranges, target and layer
 * that belong to each state, while RunTo moves him in between.
 */
#include "npc/ScriptedSenses.h"

#include "core/HitLayers.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/kit/NPCAttack.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"

namespace fs {

ScriptedSenses ScriptedSenses::Of(SceneObject& npc) {
  return {npc.GetComponent<AI>(), npc.GetComponent<CharacterDamage>(), npc.GetComponent<NPCAttack>()};
}

void ScriptedSenses::Enable(bool on) const {
  if (AI* a = ai.get()) {
    a->SetEnabled(on);
    // A disabled behaviour's routines would go on guarding and firing; the script steers now.
    if (!on) a->StopAllRoutines();
  }
  if (damage) damage->SetEnabled(on);
  if (NPCAttack* gun = attack.get()) {
    // A burst hides its flash only after its wait, so a gun disabled in mid-shot has it hidden
    // here.
    if (!on) gun->HideMuzzleFlash();
    gun->SetEnabled(on);
  }
}

void ScriptedSenses::Off(SceneObject& layerOwner) const {
  if (AI* a = ai.get()) {
    a->listenRange = 0;
    // On sets listenRange again but leaves this range and attackRange as they are here.
    a->shootRange = 50000;
    a->attackRange = 50000;
  }
  Enable(false);
  if (AI* a = ai.get()) {
    // Cleared after Enable has stopped the routines, so none of them is still working with the old
    // target.
    a->target.Reset();
    a->targetVisible = false;
  }
  layerOwner.SetLayer(kSensesOffLayer);
}

void ScriptedSenses::On(SceneObject& layerOwner) const {
  AI* a = ai.get();
  if (a) a->standWatch = true;
  Enable(true);
  if (a) {
    a->listenRange = 20000;
    a->targetVisible = true;
    // Guard from here on: the watch starts at the post he has reached.
    a->StopAllRoutines();
    a->SpawnNPC();
  }
  layerOwner.SetLayer(LayerIndex(HitLayer::Npc));
}

void ScriptedSenses::RunTo(NavAgent* agent, glm::vec3 to) const {
  if (AI* a = ai.get()) a->GoToPosition(to, true);
  if (!agent || !agent->isActiveAndEnabled()) return;
  if (agent->isStopped()) {
    agent->ResetPath();
    agent->Resume();
  }
  agent->SetDestination(to);
}

}  // namespace fs
