#include "scenes/prefabs/DestinationTrigger.h"

#include "core/HitLayers.h"
#include "npc/CustomRunEnemyToPoint.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Runtime.h"

namespace fs {

SceneObject& MakeDestinationTrigger(glm::vec3 position, glm::vec3 size) {
  SceneObject& trigger = CreateObject("Destination");
  trigger.SetTag(CustomRunEnemyToPoint::kDestinationTag);
  // The layer rays pass: shots and sight go through the volume.
  trigger.SetLayer(LayerIndex(HitLayer::Pickup));
  trigger.transform().SetPosition(position);
  trigger.AddComponent<BoxCollider>(size, glm::vec3(0, size.y / 2, 0)).SetTrigger(true);
  return trigger;
}

}  // namespace fs
