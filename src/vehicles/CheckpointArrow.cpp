#include "vehicles/CheckpointArrow.h"

#include "platform/object/SceneObject.h"
#include "vehicles/CheckpointCourse.h"

namespace fs {

void CheckpointArrow::LateUpdate() {
  // After the chase camera has moved, so the arrow turns from where the view is this frame.
  const SceneObject* target = nullptr;
  if (const CheckpointCourse* course = CheckpointCourse::instance.get()) {
    target = course->NextGate();
    if (!target && course->parkingBay && course->parkingBay->activeInHierarchy()) target = course->parkingBay.get();
  }
  Transform& self = transform();
  for (size_t i = 0; i < self.childCount(); ++i) {
    SceneObject& part = self.GetChild(i).gameObject();
    if (part.activeSelf() != (target != nullptr)) part.SetActive(target != nullptr);
  }
  if (!target) return;
  glm::vec3 at = target->transform().position();
  at.y = self.position().y;
  self.LookAt(at);
}

}  // namespace fs
