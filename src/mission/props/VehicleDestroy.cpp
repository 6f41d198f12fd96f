#include "mission/props/VehicleDestroy.h"

#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"
#include "platform/scene/Scene.h"

namespace fs {

void VehicleDestroy::OnDestroy() {
  // A scene being unloaded takes its vehicles with it; that destroys no target.
  if (!gameObject().scene().isLoaded()) return;
  SceneUIManager* ui = SceneUIManager::instance.get();
  if (!ui) return;
  ui->isVehicle1Destroyed = true;
  ui->AfterVehicleDestroyed();
}

}  // namespace fs
