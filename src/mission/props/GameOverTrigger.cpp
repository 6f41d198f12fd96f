/*
 * Calls the mission controller's GameOver when a collider whose object is tagged Player enters;
 * others are ignored.
 */
#include "mission/props/GameOverTrigger.h"

#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fs {

void GameOverTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (SceneUIManager* ui = SceneUIManager::instance.get()) ui->GameOver();
}

}  // namespace fs
