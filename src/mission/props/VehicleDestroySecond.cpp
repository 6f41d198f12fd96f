#include "mission/props/VehicleDestroySecond.h"

#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"
#include "platform/scene/Scene.h"

namespace fs {

void VehicleDestroySecond::OnDestroy() {
  // A scene being unloaded takes its vehicles with it; that destroys no target.
  if (!gameObject().scene().isLoaded()) return;
  for (const Ref<SceneObject>& arrow : {arrow1, arrow2, arrow3}) {
    if (!arrow) continue;
    arrow->transform().SetLocalScale(glm::vec3(0));
    arrow->SetActive(false);
  }
  SceneUIManager* ui = SceneUIManager::instance.get();
  if (!ui) return;
  ui->isVehicle2Destroyed = true;
  ui->AfterVehicleDestroyed();
}

}  // namespace fs
