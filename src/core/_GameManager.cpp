/*
 * Resets the time scale and the shared player health on waking and arms the intro video at start.
 */
#include "core/_GameManager.h"

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"

namespace fs {

void _GameManager::Awake() {
  Time::SetTimeScale(1);
  PlayerHealth = PLAYER_MAX_HEALTH;
  Instance = this;
}

void _GameManager::Start() {
  Log::Trace("_GameManager started");
  isVideo = true;
}

Routine _GameManager::Timer_To_Activate_Object(float time, Ref<SceneObject> go) {
  co_await Seconds(time);
  // Checked after the wait, since the object may be gone by then.
  if (go) go->SetActive(true);
}

}  // namespace fs
