/*
 * Eases the crosshair's square size toward a firing or resting goal each frame.
 */
#include "hud/DynamicReticle.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace fs {

void DynamicReticle::Awake() {
  instance = this;
  if (!reticle) reticle = &RectTransform::Of(gameObject());
}

void DynamicReticle::OnDestroy() {
  // Only the current holder clears the shared pointer, so destroying an older reticle leaves a
  // newer one registered.
  if (instance.get() == this) instance = Ref<DynamicReticle>();
}

void DynamicReticle::Update() {
  const float goal = isFiring ? maxSize : relaxSize;
  // At speed 8 and a 0.02 s frame the share is 0.16, so 60 moves to 69.6 on the way to 120; the
  // clamp keeps a long frame from overshooting.
  currentSize = glm::mix(currentSize, goal, std::clamp(Time::DeltaTime() * static_cast<float>(speed), 0.0f, 1.0f));
  if (reticle) reticle->sizeDelta = {currentSize, currentSize};
}

}  // namespace fs
