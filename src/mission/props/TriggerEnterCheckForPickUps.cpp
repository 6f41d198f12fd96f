/*
 * Turns the player's touch into a met objective for the current level, then switches the pickup
 * off.
 */
#include "mission/props/TriggerEnterCheckForPickUps.h"

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "mission/LevelHandler.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fs {

void TriggerEnterCheckForPickUps::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  LevelHandler* handler = LevelHandler::instance.get();
  const int level = Constants::levelSelected;
  // A failed check returns before anything changes, so the pickup stays active.
  if (!handler || level < 0 || level >= static_cast<int>(handler->levelObjectives.size())) return;
  Objectives& objective = handler->levelObjectives[level];
  if (!objective.haveObjective) return;
  // Listeners run before this touch marks the objective as completed.
  onPickUp.Invoke();
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play_PickUpAudioSource();
  objective.isObjectiveCompleted = true;
  gameObject().SetActive(false);
}

}  // namespace fs
