/*
 * Turns the kill count of the level into a completion request, made through the mission
 * controller's static instance.
 */
#include "mission/props/MissionRules.h"

#include "core/Constants.h"
#include "mission/SceneUIManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace fs {

void CountPropKill() {
  Constants::CountKills();
  CompleteIfAllDown();
}

void CompleteIfAllDown() {
  // Only an exact match asks: with a total of 5, a count of 4 or 6 returns here.
  if (Constants::killCounter != Constants::totalEnemies) return;
  if (SceneUIManager* ui = SceneUIManager::instance.get()) {
    ui->GameComplete();
  } else {
    Log::Trace("every enemy is down, but no mission controller is there to complete the level");
  }
}

const std::string& PlayingSceneName() { return Runtime::Get().scenes().GetActiveScene().name(); }

}  // namespace fs
