/*
 * Builds the matrices that carry a world point to view, clip and screen space, and picks cameras
 * from the runtime's object list. Both lookups skip objects being destroyed, inactive objects and
 * disabled cameras.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Transform.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Runtime.h"

namespace fs {

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // Multiplying the shake on the right turns the view about the camera's own axes, after the
  // object's rotation.
  const glm::quat rotation = t.rotation() * glm::quat(glm::radians(shakeAngles));
  const glm::vec3 eye = t.position() + t.rotation() * shakeOffset;
  return glm::lookAtLH(eye, eye + rotation * glm::vec3(0, 0, 1), rotation * glm::vec3(0, 1, 0));
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
  const glm::vec4 clip = ProjectionMatrix(screenSize.x / screenSize.y) * view;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Maps -1..1 to pixels and flips y: on 1920 x 1080, (0, 0) lands at (960, 540) and y = 1 at the
  // top. Behind the camera w is negative and x, y come out mirrored, so check z first.
  return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (0.5f - ndc.y * 0.5f) * screenSize.y, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return WorldToScreenPoint(world, glm::vec2(Screen::size()));
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (const auto& object : Runtime::Get().objects()) {
    if (object->isDestroying() || !object->activeInHierarchy()) continue;
    Camera* camera = object->GetComponent<Camera>();
    if (!camera || !camera->enabled) continue;
    if (object->CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

void Camera::CollectDrawOrder(std::vector<Camera*>& out) {
  out.clear();
  for (const auto& object : Runtime::Get().objects()) {
    if (object->isDestroying() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      auto* camera = dynamic_cast<Camera*>(component.get());
      if (camera && camera->enabled) out.push_back(camera);
    }
  }
  // A stable sort keeps cameras of equal depth in object order.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace fs
