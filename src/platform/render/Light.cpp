/*
 * Looks for the sun afresh on each call, in the runtime's object order, so switching one light off
 * lets the next suitable one take over.
 */
#include "platform/render/Light.h"

#include "platform/object/Transform.h"
#include "platform/runtime/Runtime.h"

namespace fs {

glm::vec3 Light::direction() const { return glm::normalize(transform().forward()); }

Light* Light::Sun() {
  for (const auto& object : Runtime::Get().objects()) {
    if (object->isDestroying() || !object->activeInHierarchy()) continue;
    if (Light* light = object->GetComponent<Light>(); light && light->enabled) return light;
  }
  return nullptr;
}

}  // namespace fs
