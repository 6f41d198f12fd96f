#include "mission/props/BarrelDestroy.h"

#include "core/Constants.h"
#include "mission/SceneUIManager.h"
#include "mission/props/MissionRules.h"
#include "platform/object/SceneObject.h"
#include "platform/scene/Scene.h"

namespace fs {

void BarrelDestroy::OnDestroy() {
  // A scene being unloaded destroys its barrels too; that blows no bridge.
  if (!gameObject().scene().isLoaded()) return;
  // 1. Level index 3 shows the broken road.
  if (Constants::levelSelected == 3 && breakedRoadPlan) {
    if (isEnemyCounter) CountPropKill();
    breakedRoadPlan->SetActive(true);
  }
  // 2. The bridge rule.
  SceneUIManager::isMainBridgeDestroyed = true;
  if (SceneUIManager* ui = SceneUIManager::instance.get()) ui->AfterBridgeDestroyed();
}

}  // namespace fs
