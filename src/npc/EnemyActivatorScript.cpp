/*
 * Switches off a marker's effect and its first child when the player enters the trigger; showing
 * the hint is a separate routine that the trigger does not start.
 */
#include "npc/EnemyActivatorScript.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fs {

void EnemyActivatorScript::Awake() { instance = this; }

void EnemyActivatorScript::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

void EnemyActivatorScript::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (particle) particle->SetActive(false);
  if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(false);
}

Routine EnemyActivatorScript::IndicatorDialogueActivationController() {
  if (TriggerIndicatorDialogue) TriggerIndicatorDialogue->SetActive(true);
  co_await Seconds(kHintSeconds);
  // Tested again because the hint may have been destroyed during the wait.
  if (TriggerIndicatorDialogue) TriggerIndicatorDialogue->SetActive(false);
}

}  // namespace fs
