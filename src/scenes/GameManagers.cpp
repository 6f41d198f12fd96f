/*
 * Puts the data manager, the game manager and the constants on one object, in that order, and
 * returns it.
 */
#include "core/Constants.h"
#include "core/_DataManager.h"
#include "core/_GameManager.h"
#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace fs {

SceneObject& MakeGameManagers() {
  SceneObject& managers = CreateObject("GameManager");
  managers.AddComponent<_DataManager>();
  managers.AddComponent<_GameManager>();
  managers.AddComponent<Constants>();
  return managers;
}

}  // namespace fs
